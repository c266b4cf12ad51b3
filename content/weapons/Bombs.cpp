// The bombs (row 15): the bomb in hand, the side's pool of bombs it throws (each with its fuse
// and its own blast) and the blasts.
#include <cmath>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Assert.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arenas/hazards/BlastWave.h"
#include "game/fighters/DestroyerManager.h"
#include "game/weapons/shooters/BlastFade.h"
#include "game/weapons/shooters/BombBlastManager.h"
#include "game/weapons/shooters/BombFuse.h"
#include "game/weapons/shooters/bomb.h"
#include "game/weapons/shooters/explosion.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct BombsTuning {
    BodyTuning body{0.6f, 0.4f, 0.3f, 1.5f};
    HitTuning hit{0.12f, 2.0f, 1.8f, 1.4f, 1.4f};   // the bomb in hand, swung
    float maniment = 260;
    float aim = -35;
    // The throw: Speed is the impulse along the aim (a bomb of 0.3 leaves at 10.7 units a
    // second) and half the spin's torque; speed moves the held bomb after the throw.
    float Speed = 3.2f;
    float speed = 20;
    int bombs = 3;                  // per side: a throw every 90 steps, each fuse 2.4 s or less
    float bombMass = 0.3f;
    float bombGravity = 1.0f;
    float bombDiameter = 0.8f;
    int fuse = 120;                 // DestroyerManager::timeToDesactive: 2.4 s, sooner after contacts
    int bombLifeMargin = 60;        // the pool's lifetime outlasts the fuse by this (a backstop)
    // The blast: a circle of `blastDiameter` at scale 1, growing from `taille` by one a step;
    // it lives `blastLife` steps and fades over the last `blastFade`.
    float blastDiameter = 0.45f;
    float fireBeyond = 1.5f;        // the fire's size over the collider's
    float taille = 2;
    int blastLife = 18;             // a blast that meets no one is 3.6 units across at its end
    int blastFade = 10;
    HitTuning blastHit{0.3f, 2.4f, 2.4f, 2.0f, 2.0f};
    float pushRadius = 3.5f;        // the push at the blast's start (BlastWave)
    float pushImpulse = 9;
    Color blastFlames{1.0f, 0.42f, 0.1f, 0.8f};
    Color blastGlow{1.0f, 0.62f, 0.18f, 0.55f};
    Color blastHeart{1.0f, 0.85f, 0.3f, 0.9f};
    Color blastCore{1.0f, 0.98f, 0.85f, 0.95f};
};

PieceLook heldLook() {
    PieceLook look;
    // The body first: it is the bomb's state (black when a throw is ready, white after one).
    look.parts = {disc(1.0f, {0, 0.95f}, Ink::Dark, 1), box({0.08f, 0.5f}, {0, 0.2f}, Ink::SteelDark),
                  glow(disc(0.28f, {-0.2f, 1.15f}, Ink::SideLight, 2)), box({0.3f, 0.22f}, {0.25f, 1.4f}, Ink::Side, 2),
                  glow(disc(0.18f, {0.38f, 1.6f}, Ink::Gold, 3))};
    look.colliders = {circleCollider(1.0f, {0, 0.95f})};
    return look;
}

PowerObjectSpec bombSpec(const BombsTuning& t) {
    PowerObjectSpec s;
    s.name = "Bombe";
    const float r = t.bombDiameter * 0.5f;
    s.look.parts = {disc(t.bombDiameter, {0, 0}, Ink::Dark), glow(disc(r * 0.55f, {-r * 0.35f, r * 0.3f}, Ink::SideLight, 1)),
                    box({0.24f, 0.18f}, {0.2f, r}, Ink::Side, 1),
                    // The fuse's glow: it blinks (BombFuse), the last sprite.
                    glow(disc(0.2f, {0.3f, r + 0.18f}, Ink::Gold, 2))};
    s.look.colliders = {circleCollider(t.bombDiameter, {0, 0})};
    s.lifeSteps = t.fuse + t.bombLifeMargin;
    s.mass = t.bombMass;
    s.gravityScale = t.bombGravity;
    return s;
}

// The fuse's sparks, at the fuse's end, while the bomb flies.
void fuseSparks(const WeaponBuild& b, SceneObject& bombObject, float radius) {
    SceneObject* o = b.scene.createObject("Meche", &bombObject);
    o->transform().setLocalPosition({b.red() ? -0.3f : 0.3f, radius + 0.18f, 0});
    auto& p = o->addComponent<ParticleSystem>();
    p.maxParticles = 24;
    p.loop = true;
    p.playOnEnable = true;
    p.rateOverTime = 40;
    p.startSpeed = 2.5f;
    p.startLifetime = 0.25f;
    p.startSize = 0.12f;
    p.endSize = 0.02f;
    p.gravity = 2;
    p.startColor = Color(1.0f, 0.9f, 0.4f);
    p.endColor = Color(1.0f, 0.35f, 0.1f, 0);
    p.sortingOrder = kWeaponOrder + 3;
}

// A jagged burst: `spikes` points around a circle of diameter 1, alternating with notches at
// `inner` of the radius, their lengths varied so the star does not look drawn with a compass.
std::vector<Vec2> burst(int spikes, float inner, float diameter) {
    std::vector<Vec2> pts;
    const float r = diameter * 0.5f;
    for (int i = 0; i < spikes * 2; ++i) {
        const float a = 3.14159265f * float(i) / float(spikes);
        const float vary = 0.85f + 0.15f * float((i * 7) % 5) / 4.0f;
        const float len = (i % 2 == 0 ? vary : inner) * r;
        pts.push_back({len * std::sin(a), len * std::cos(a)});
    }
    return pts;
}

// A bomb's blast: a kinematic circle that grows through what it meets, hits the other side's
// parts once (its hit component) and stops on the first fighter it touches; it pushes the
// fighters' parts around it as it starts, as the arenas' blasts do. Its fire is drawn a little
// beyond its collider, so a blast stopped at once on a fighter still reads as one.
SceneObject* blast(const WeaponBuild& b, const BombsTuning& t, const std::string& name) {
    PowerObjectSpec s;
    s.name = name;
    s.parent = poolRoot(b);
    const float d = t.blastDiameter * t.fireBeyond;
    s.look.parts = {glow(poly(burst(11, 0.62f, d), Ink::Gold, 4)), glow(disc(d * 0.78f, {0, 0}, Ink::Gold, 5)),
                    glow(poly(burst(9, 0.55f, d * 0.62f), Ink::Gold, 6)), glow(disc(d * 0.34f, {0, 0}, Ink::White, 7))};
    s.look.colliders = {circleCollider(t.blastDiameter, {0, 0})};
    s.lifeSteps = t.blastLife;
    s.gravityScale = 0;
    s.hits = true;
    s.hit = t.blastHit;
    SceneObject* o = buildPowerObject(b, s);
    o->getComponent<RigidBody>()->setType(BodyType::Kinematic);
    const std::vector<SpriteRenderer*> sprites = o->getComponents<SpriteRenderer>();
    DUEL_ASSERT(sprites.size() == 4, "a blast has its flames, its glow, its heart and its core");
    sprites[0]->color = t.blastFlames;
    sprites[1]->color = t.blastGlow;
    sprites[2]->color = t.blastHeart;
    sprites[3]->color = t.blastCore;
    auto& grow = o->addComponent<game::explosion>();
    grow.taille = t.taille;
    grow.collision = o->getComponent<CircleCollider>();
    auto& push = o->addComponent<game::BlastWave>();
    push.radius = t.pushRadius;
    push.impulse = t.pushImpulse;
    auto& fade = o->addComponent<game::BlastFade>();
    fade.fadeSteps = t.blastFade;
    for (SpriteRenderer* sprite : sprites) fade.add(sprite);
    auto& sparks = o->addComponent<ParticleSystem>();
    sparks.burstOnPlay = 36;
    sparks.maxParticles = 40;
    sparks.playOnEnable = true;
    sparks.startSpeed = 9;
    sparks.startSize = 0.35f;
    sparks.endSize = 0.05f;
    sparks.startLifetime = 0.34f;
    sparks.gravity = 6;
    sparks.startColor = Color(1, 0.8f, 0.3f);
    sparks.endColor = Color(0.9f, 0.25f, 0.05f, 0);
    sparks.sortingOrder = kWeaponOrder + 8;
    // Smoke rising from where it went off.
    SceneObject* smoke = b.scene.createObject(name + " Fumee", o);
    auto& puff = smoke->addComponent<ParticleSystem>();
    puff.burstOnPlay = 14;
    puff.maxParticles = 16;
    puff.playOnEnable = true;
    puff.startSpeed = 3.5f;
    puff.spawnRadius = 0.5f;
    puff.startSize = 0.7f;
    puff.endSize = 1.6f;
    puff.startLifetime = 0.36f;
    puff.gravity = -1.5f;
    puff.startColor = Color(0.35f, 0.33f, 0.32f, 0.6f);
    puff.endColor = Color(0.5f, 0.48f, 0.46f, 0);
    puff.sortingOrder = kWeaponOrder + 3;
    return o;
}

} // namespace

PieceLook bombsPicture() { return heldLook(); }

void buildBombs(const WeaponBuild& b) {
    const BombsTuning t;
    const PieceLook look = heldLook();
    Piece held = buildPiece(b, {"Bomb", false, &look, t.body, t.hit, Mount::Hands, t.aim});
    fillSlot(b, {&W::Bomb1, &W::Bomb2}, held.object);
    auto& thrower = addDriver<game::bomb>(b, held, t.maniment);
    thrower.gunsprite = held.object->getComponent<SpriteRenderer>();
    thrower.Speed = t.Speed;
    thrower.speed = t.speed;
    thrower.PowerAbility = b.clip("bombthrow");

    thrower.SuperBullet = buildPool(b, bombSpec(t), t.bombs, b.red() ? &b.manager.BombRouge : &b.manager.BombBleu);
    const std::string side = b.red() ? " Rouge " : " Bleu ";
    int k = 0;
    for (SceneObject* o : thrower.SuperBullet.objects()) {
        auto& timer = o->addComponent<game::DestroyerManager>();
        timer.timeToDesactive = t.fuse;
        auto& blasts = o->addComponent<game::BombBlastManager>();
        blasts.Explosion = blast(b, t, "Explosion" + side + std::to_string(++k));
        blasts.PowerAbilityEXPLOSE = b.clip("bombblast");
        auto& fuse = o->addComponent<game::BombFuse>();
        fuse.fuse = &timer;
        fuse.glow = o->getComponents<SpriteRenderer>().back();
        fuseSparks(b, *o, t.bombDiameter * 0.5f);
    }
}

} // namespace content::weapons
