// The shuriken (row 28): a star on a short handle, the star it throws, the ring that shows a
// throw is ready, the flame that shows the fire dash is ready, and the fire of the dash.
#include <cmath>
#include <string>
#include <vector>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/shooters/Shuriken.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct ShurikenTuning {
    BodyTuning body{0.3f, 0.3f, 0.3f, 1.0f};
    HitTuning hit;                 // the star on its handle
    float aim = -35;
    // Twenty times this during the fire dash: a light star steers hard, so that the dash carries
    // the unseen fighter across the arena in about a second.
    float maniment = 500;
    // The ready signs first show when Cooldown reaches exactly 0: 101 steps in, as the fight
    // lets the power arm.
    int Cooldown = 101;
    float starAt = 0.8f;           // the star's centre on the handle
    float starRadius = 0.75f;

    // The thrown star: heavy enough to fly 30 units/s from its impulse, a little gravity,
    // spinning; it lives 2 s.
    float thrownMass = 0.7f;
    float thrownGravity = 0.5f;
    float thrownRadius = 0.6f;
    int thrownLife = 100;
    HitTuning thrownHit{0.12f, 1.8f, 2.2f, 1.6f, 1.6f};

    // The fire of the dash, round the star: flames that rise as it goes.
    ParticleLook fire{.maxParticles = 64, .rate = 120, .speed = 2.5f, .speedRandomness = 0.6f, .spawnRadius = 0.8f,
                      .lifetime = 0.5f, .lifetimeRandomness = 0.4f, .size = 1.3f, .endSize = 0.05f, .gravity = -4,
                      .start = {1, 0.85f, 0.3f, 1}, .end = {0.9f, 0.15f, 0.05f, 0}, .order = 5};
};

std::vector<Vec2> star(float radius, Vec2 at) {
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * kPi / 4;
        float r = i % 2 == 0 ? radius : radius * 0.27f;
        points.push_back({at.x + std::cos(a) * r, at.y + std::sin(a) * r});
    }
    return points;
}

PieceLook shurikenLook(const ShurikenTuning& t) {
    PieceLook look;
    look.parts = {box({0.1f, 0.4f}, {0, 0.1f}, Ink::Dark), poly(star(t.starRadius, {0, t.starAt}), Ink::SteelDark, 1),
                  ring(0.42f, 0.08f, {0, t.starAt}, Ink::Side, 2), disc(0.14f, {0, t.starAt}, Ink::Dark, 3)};
    look.colliders = {circleCollider(t.starRadius * 1.6f, {0, t.starAt})};
    return look;
}

} // namespace

PieceLook shurikenPicture() { return shurikenLook(ShurikenTuning{}); }

void buildShuriken(const WeaponBuild& b) {
    const ShurikenTuning t;
    const bool red = b.red();
    Scene& scene = b.scene;
    const PieceLook look = shurikenLook(t);
    Piece piece = buildPiece(b, {"Shuriken", false, &look, t.body, t.hit, Mount::Hands, t.aim});
    SceneObject* o = piece.object;
    fillSlot(b, {&W::Shuriken1, &W::Shuriken2}, o);
    const Vec3 starAt{0, t.starAt, 0};

    auto& shuriken = addDriver<game::Shuriken>(b, piece, t.maniment);
    shuriken.Cooldown = t.Cooldown;
    shuriken.PlayerParent = b.side.own.root;
    shuriken.PowerAbility = b.clip("shurikenthrow");
    shuriken.PowerAbilityUltime = b.clip("firedash");

    // A throw is ready: a glowing ring round the star, in the side's colour.
    SceneObject* sign = scene.createObject("symboleUlt", o);
    sign->transform().setLocalPosition(starAt);
    auto& readySign = sign->addComponent<SpriteRenderer>(Shape::ring(t.starRadius * 2.3f, 0.12f), inkColor(Ink::SideLight, red),
                                                    kWeaponOrder + 4);
    readySign.setEnabled(false);
    shuriken.symboleUlt = &readySign;

    // The fire dash is ready: a flame over the star.
    SceneObject* flame = scene.createObject("FireCooldownIndic", o);
    flame->transform().setLocalPosition({0, t.starAt + t.starRadius + 0.45f, 0});
    flame->addComponent<SpriteRenderer>(Shape::polygon({{0, 0.55f}, {0.26f, 0.05f}, {0.18f, -0.25f}, {0, -0.32f}, {-0.18f, -0.25f}, {-0.26f, 0.05f}}),
                                        Color{1, 0.45f, 0.1f, 1}, kWeaponOrder + 4);
    flame->addComponent<SpriteRenderer>(Shape::polygon({{0, 0.22f}, {0.12f, -0.08f}, {0, -0.22f}, {-0.12f, -0.08f}}),
                                        Color{1, 0.9f, 0.4f, 1}, kWeaponOrder + 5);
    flame->setActive(false);
    shuriken.FireCooldownIndic = flame;

    SceneObject* fire = buildEffect(b, "fire", o, 0, t.fire).object;
    fire->transform().setLocalPosition(starAt);
    fire->setActive(false);
    shuriken.fire = fire;

    PowerObjectSpec thrown;
    thrown.name = std::string("Montagne") + (red ? " Rouge" : " Bleu");
    thrown.look.parts = {poly(star(t.thrownRadius, {0, 0}), Ink::Steel, -1), ring(0.34f, 0.07f, {0, 0}, Ink::Side, 0),
                         disc(0.12f, {0, 0}, Ink::Dark, 1)};
    thrown.look.colliders = {circleCollider(t.thrownRadius * 1.5f, {0, 0})};
    thrown.lifeSteps = t.thrownLife;
    thrown.mass = t.thrownMass;
    thrown.gravityScale = t.thrownGravity;
    thrown.hits = true;
    thrown.hit = t.thrownHit;
    thrown.stunsOwnArm = false;
    thrown.parent = poolRoot(b);
    shuriken.Montagne = buildPowerObject(b, thrown);
}

} // namespace content::weapons
