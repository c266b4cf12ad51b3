// The portal gun (row 16) and its two portals. The portals hover where their launch runs out
// (no gravity, a steady drag) and stop against the ground and walls: a small solid core on
// the untouchable layer meets only the ground, while the ring is a trigger that meets
// everything, fighters of both sides included. Open, a portal is a glowing ring in its side's
// colour with sparks drifting in it; with its partner not out, an iris of dark steel closes it.
#include <cmath>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/weapons/space/PortalController.h"
#include "game/weapons/space/PortalGun.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct PortalGunTuning {
    BodyTuning body{0.45f, 0.3f, 0.3f, 1.5f};
    HitTuning hit{0.16f, 2.0f, 1.8f, 1.4f, 1.4f};
    float aim = -35;
    // The steering force acts 5 units ahead of the grip and is not scaled by the step's
    // length: about the push a plain weapon gets (260 x 0.02).
    float maniment = 5.2f;
    float speed = 0;          // the drive of a gun that starts with a high Cooldown (it does not)
    int initialCooldown = 0;
    int initialTimePortal = 0;
    // A portal of 0.3 leaves at 15 units/s and glides some 9 units on its drag.
    float Speed = 4.5f;
    float bulletSpeedY = 0;
    float portalMass = 0.3f;
    float portalDrag = 1.6f;
    float portalDiameter = 2.4f;   // the ring; the trigger fills it
    float coreDiameter = 0.5f;     // what stops against the ground
    int timeToDesactive = 600;     // 12 s
};

PieceLook gunLook() {
    PieceLook look;
    look.parts = {rounded({0.34f, 0.6f}, {0, 0.05f}, 0.1f, Ink::White), rounded({0.7f, 1.2f}, {0, 0.9f}, 0.3f, Ink::White, 1),
                  glow(capsule({0.3f, 0.8f}, {0, 0.95f}, Ink::Side, 2)), ring(0.6f, 0.12f, {0, 1.6f}, Ink::Side, 3),
                  glow(disc(0.3f, {0, 1.6f}, Ink::SideLight, 4))};
    look.colliders = {boxCollider({0.7f, 1.5f}, {0, 1.0f})};
    return look;
}

// One portal; `second` is drawn lighter, so the pair reads as two ends.
game::PortalController& buildPortal(const WeaponBuild& b, const PortalGunTuning& t, int number) {
    Scene& scene = b.scene;
    const bool red = b.red();
    const bool second = number == 2;
    SceneObject* o = scene.createObject(std::string("Portal ") + (red ? "Rouge " : "Bleu ") + std::to_string(number),
                                        poolRoot(b));
    RigidBody::Def def{BodyType::Dynamic, t.portalMass};
    def.gravityScale = 0;
    def.linearDrag = t.portalDrag;
    def.angularDrag = 0;
    def.continuous = true;
    o->addComponent<RigidBody>(def);
    auto& ring = o->addComponent<CircleCollider>(t.portalDiameter * 0.45f);
    ring.setTrigger(true);

    SceneObject* core = scene.createObject("Portal Core", o);
    core->setLayer(game::layers::Untouchable);
    core->addComponent<CircleCollider>(t.coreDiameter * 0.5f).setBounciness(0);

    const Color side = inkColor(second ? Ink::SideLight : Ink::Side, red);
    const Color deep = inkColor(Ink::SideDark, red);
    auto sprite = [&](SceneObject* on, Shape s, Color c, int order) -> SpriteRenderer& {
        return on->addComponent<SpriteRenderer>(s, c, kWeaponOrder + order);
    };
    const float r = t.portalDiameter * 0.5f;
    sprite(o, Shape::circle(t.portalDiameter * 1.3f), side.withAlpha(0.2f), -4);   // halo
    sprite(o, Shape::circle(t.portalDiameter * 0.94f), deep.withAlpha(0.9f), -3);  // the depth
    sprite(o, Shape::circle(t.portalDiameter * 0.6f), side.withAlpha(0.45f), -2);  // the glow inside
    // Three arms of light winding in to the middle.
    for (int arm = 0; arm < 3; ++arm) {
        std::vector<Vec2> edge, back;
        constexpr int kPoints = 8;
        for (int i = 0; i <= kPoints; ++i) {
            const float u = float(i) / float(kPoints);
            const float a = float(arm) * 2 * kPi / 3 + 2.4f * u;
            const float rr = r * (0.12f + 0.74f * u);
            const float w = 0.05f + 0.13f * u;
            const Vec2 dir{std::cos(a), std::sin(a)}, across{-dir.y, dir.x};
            edge.push_back(dir * rr + across * w);
            back.push_back(dir * rr - across * w);
        }
        edge.insert(edge.end(), back.rbegin(), back.rend());
        sprite(o, Shape::polygon(edge), Color::white().withAlpha(0.55f), -1);
    }
    Shape rim = Shape::ring(t.portalDiameter, 0.24f);
    rim.outlineWidth = 0.05f;
    rim.outlineColor = Color(0.07f, 0.08f, 0.11f);
    sprite(o, rim, side, 1);
    sprite(o, Shape::ring(t.portalDiameter * 0.8f, 0.05f), Color::white().withAlpha(0.6f), 0);

    SceneObject* sparks = scene.createObject("Portal Sparks", o);
    auto& p = sparks->addComponent<ParticleSystem>();
    p.maxParticles = 24;
    p.loop = true;
    p.playOnEnable = true;
    p.rateOverTime = 18;
    p.startSpeed = 0.7f;
    p.spawnRadius = t.portalDiameter * 0.3f;
    p.startLifetime = 0.6f;
    p.startSize = 0.16f;
    p.endSize = 0.02f;
    p.startColor = Color::white();
    p.endColor = side.withAlpha(0);
    p.sortingOrder = kWeaponOrder;

    // The closed look: an iris of dark steel over the opening, with a bar across.
    SceneObject* closed = scene.createObject("Portal Fermer", o);
    sprite(closed, Shape::circle(t.portalDiameter * 0.9f), Color(0.22f, 0.24f, 0.30f), 2);
    sprite(closed, Shape::ring(t.portalDiameter * 0.62f, 0.08f), Color(0.42f, 0.45f, 0.54f), 3);
    Shape bar = Shape::rounded({t.portalDiameter * 0.72f, 0.16f}, 0.08f);
    sprite(closed, bar, Color(0.55f, 0.58f, 0.66f), 4);

    auto& c = o->addComponent<game::PortalController>();
    c.timeToDesactive = t.timeToDesactive;
    c.PortalFermer = closed;
    c.PowerAbility1 = b.clip("portalwarp");
    c.prepare();
    o->setActive(false);
    return c;
}

} // namespace

PieceLook portalGunPicture() { return gunLook(); }

void buildPortalGun(const WeaponBuild& b) {
    const PortalGunTuning t;
    const PieceLook look = gunLook();
    Piece gun = buildPiece(b, {"PortalGun", false, &look, t.body, t.hit, Mount::Hands, t.aim});
    fillSlot(b, {&W::PortalGun1, &W::PortalGun2}, gun.object);

    game::PortalController& one = buildPortal(b, t, 1);
    game::PortalController& two = buildPortal(b, t, 2);
    one.AutrePortal = &two.object();
    two.AutrePortal = &one.object();
    std::vector<SceneObject*>& pool = b.red() ? b.manager.PortalRouge : b.manager.PortalBleu;
    pool.push_back(&one.object());
    pool.push_back(&two.object());

    auto& d = addDriver<game::PortalGun>(b, gun, t.maniment);
    d.SuperBullet1 = &one.object();
    d.SuperBullet2 = &two.object();
    d.Speed = t.Speed;
    d.BulletSpeed = {-t.Speed, t.bulletSpeedY};
    d.speed = t.speed;
    d.Cooldown = t.initialCooldown;
    d.TimePortal = t.initialTimePortal;
    d.PowerAbility1 = b.clip("portalshot1");
    d.PowerAbility2 = b.clip("portalshot2");
}

} // namespace content::weapons
