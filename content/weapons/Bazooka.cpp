// The bazooka (row 26): a tube that shows the power's state (its colours when it may arm,
// black while it cools), its shells with their impact puffs, the rocket with its flame trail
// and its blast, the muzzle flash and the back-blast of the launch.
//
// It fires along its own -y: the grip is at the back of the tube and the mouth points away
// from the hand along -y, so the recoil impulses of the design, along its own +y, push it
// back towards the fighter.
#include <string>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/Joint.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/shooters/Bazouka.h"
#include "game/weapons/shooters/ball.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct BazookaTuning {
    BodyTuning body{0.9f, 0.3f, 0.3f, 25};   // a heavy angular drag: the tube settles on the aim
    HitTuning hit{0.025f, 2.0f, 1.8f, 1.4f, 1.4f};   // the tube itself, swung into someone
    float aim = 100;               // the mouth a little below straight ahead
    float maniment = 2600;         // swings round to the aim within a few steps
    // Kinematic moves go along the aim (and, for the rocket jump, up) times this.
    float speed = 6;
    float SpeedBull = 12;          // a shell's launch impulse: 30 units/s; the rocket gets a fifth
    float bulletSpeedX = 0;
    int Cooldown = 100;            // may arm as soon as the fight allows
    int PowerRecul = game::Bazouka::kRecoil;

    int shells = 3;                // one every 60 steps, each living 1.5 s
    int shellLife = 75;
    float shellMass = 0.4f;
    float shellGravity = 0.5f;     // shells fall in an arc
    HitTuning shellHit{game::Bazouka::kShotDamage, 1.5f, 2.0f, 1.6f, 1.6f};
    int puffLife = 18;

    float rocketMass = 0.12f;      // 20 units/s from its fifth of the impulse
    float rocketDiameter = 0.8f;
    float rocketGravity = 0.25f;
    int rocketLife = 120;
    HitTuning rocketHit{0.25f, 2.5f, 3.0f, 2.4f, 2.4f};

    // The blast where the rocket bursts: its fire, and a field that throws the other fighter's
    // parts away from it for a few steps.
    int blastLife = 8;
    float blastRadius = 2.2f;
    float blastForce = 80;
    int launchLife = 25;           // the back-blast of the launch lasts half a second

    Vec2 mouth{0, -2.3f};
    Vec2 back{0, 0.75f};
    ParticleLook flash{.maxParticles = 32, .speed = 6, .cone = 50, .lifetime = 0.14f, .size = 0.7f, .endSize = 0.15f,
                       .start = {1, 0.95f, 0.6f, 1}, .end = {0.9f, 0.35f, 0.1f, 0}, .order = 4, .flash = true};
    int flashParticles = 16;
    // Smoke blown out of the back of the tube as the rocket leaves.
    ParticleLook backBlast{.maxParticles = 48, .burst = 26, .speed = 5, .speedRandomness = 0.6f, .cone = 60,
                           .lifetime = 0.45f, .size = 0.5f, .endSize = 1.1f, .gravity = -1,
                           .start = {0.95f, 0.9f, 0.85f, 0.85f}, .end = {0.45f, 0.45f, 0.5f, 0}};
    ParticleLook puff{.maxParticles = 20, .burst = 14, .speedRandomness = 0.6f, .size = 0.4f, .gravity = 4,
                      .start = {1, 0.85f, 0.45f, 1}};
    ParticleLook flame{.maxParticles = 64, .rate = 120, .speed = 1.5f, .cone = 30, .lifetime = 0.4f, .lifetimeRandomness = 0.4f,
                       .size = 0.45f, .endSize = 0.9f, .gravity = -1.5f, .start = {1, 0.8f, 0.3f, 1},
                       .end = {0.4f, 0.4f, 0.45f, 0}, .order = -2};
    ParticleLook fire{.maxParticles = 64, .burst = 60, .speed = 8, .speedRandomness = 0.7f, .lifetime = 0.55f,
                      .lifetimeRandomness = 0.4f, .size = 1.5f, .endSize = 0.3f, .gravity = -2, .start = {1, 0.9f, 0.4f, 1},
                      .end = {0.85f, 0.25f, 0.08f, 0}, .order = 25};   // over both fighters
};

// The tube comes first: it is the bazooka's own sprite, the one the power's state tints.
PieceLook bazookaLook() {
    PieceLook look;
    look.parts = {rounded({0.6f, 2.7f}, {0, -0.75f}, 0.12f, Ink::Side, 0),
                  box({0.74f, 0.28f}, {0, 0.55f}, Ink::Dark, 1),
                  box({0.76f, 0.32f}, {0, -2.05f}, Ink::Dark, 1),
                  box({0.7f, 0.2f}, {0, -1.25f}, Ink::SideDark, 1),
                  rounded({0.5f, 0.22f}, {-0.42f, -0.2f}, 0.07f, Ink::Dark, 1),
                  box({0.16f, 0.3f}, {0.38f, -0.95f}, Ink::Dark, 1),
                  glow(box({0.1f, 2.0f}, {0.15f, -0.8f}, Ink::SideLight, 1))};
    look.colliders = {boxCollider({0.6f, 2.7f}, {0, -0.75f})};
    return look;
}

} // namespace

PieceLook bazookaPicture() { return bazookaLook(); }

void buildBazooka(const WeaponBuild& b) {
    const BazookaTuning t;
    const bool red = b.red();
    const PieceLook look = bazookaLook();
    Piece tube = buildPiece(b, {"Bazouka", false, &look, t.body, t.hit, Mount::Hands, t.aim});
    fillSlot(b, {&W::Bazouka1, &W::Bazouka2}, tube.object);
    auto local = [&](Vec2 p) { return Vec3{red ? -p.x : p.x, p.y, 0}; };

    auto& bazooka = addDriver<game::Bazouka>(b, tube, t.maniment);
    bazooka.gunsprite = tube.object->getComponent<SpriteRenderer>();
    bazooka.mainHing = tube.object->getComponent<HingeJoint>();
    bazooka.speed = t.speed;
    bazooka.SpeedBull = t.SpeedBull;
    bazooka.BulletSpeed = {t.bulletSpeedX, -t.SpeedBull};
    bazooka.Cooldown = t.Cooldown;
    bazooka.PowerRecul = t.PowerRecul;
    bazooka.PowerAbility = b.clip("bazookashot");
    bazooka.PowerAbilityBigShot = b.clip("rocketlaunch");

    // The muzzle flash bursts out of the mouth, along -y.
    Effect flash = buildEffect(b, "Muzzle Flash", tube.object, 0, t.flash);
    flash.object->transform().setLocalPosition(local(t.mouth));
    flash.object->transform().setLocalAngle(180);
    bazooka.muzzleFlash = flash.particles;
    bazooka.muzzleFlashParticles = t.flashParticles;

    // The launch's back-blast leaves the back of the tube.
    Effect launch = buildEffect(b, "SuperShootParticle", tube.object, t.launchLife, t.backBlast);
    launch.object->transform().setLocalPosition(local(t.back));
    bazooka.SuperShootParticle = launch.object;

    // The shells (enlarged by the bazooka at its start), each with the puff where it retires.
    PowerObjectSpec shell;
    shell.name = "Obus";
    shell.look.parts = {capsule({0.3f, 0.5f}, {0, 0}, Ink::SteelDark, -1), glow(disc(0.2f, {0, -0.1f}, Ink::Side, 0))};
    shell.look.colliders = {circleCollider(0.3f, {0, -0.08f})};
    shell.lifeSteps = t.shellLife;
    shell.mass = t.shellMass;
    shell.gravityScale = t.shellGravity;
    shell.hits = true;
    shell.hit = t.shellHit;
    shell.stunsOwnArm = false;
    bazooka.arrow = buildPool(b, shell, t.shells);
    ParticleLook puff = t.puff;
    puff.end = inkColor(Ink::SideLight, red).withAlpha(0);
    for (SceneObject* o : bazooka.arrow.objects())
        o->addComponent<game::ball>().shootExplosion = buildEffect(b, "Impact", nullptr, t.puffLife, puff).object;

    // The rocket: a round warhead (it flies unturned) with its flame, bursting at its first
    // contact into the blast.
    PowerObjectSpec rocket;
    rocket.name = std::string("Rocket") + (red ? " Rouge" : " Bleu");
    rocket.look.parts = {disc(t.rocketDiameter, {0, 0}, Ink::Side, -1), ring(t.rocketDiameter, 0.1f, {0, 0}, Ink::Dark, 0),
                         glow(disc(t.rocketDiameter * 0.5f, {0, 0}, Ink::Gold, 1)),
                         glow(disc(t.rocketDiameter * 0.2f, {-0.07f, 0.09f}, Ink::White, 2))};
    rocket.look.colliders = {circleCollider(t.rocketDiameter * 0.9f, {0, 0})};
    rocket.lifeSteps = t.rocketLife;
    rocket.mass = t.rocketMass;
    rocket.gravityScale = t.rocketGravity;
    rocket.hits = true;
    rocket.hit = t.rocketHit;
    rocket.stunsOwnArm = false;
    rocket.parent = poolRoot(b);
    SceneObject* warhead = buildPowerObject(b, rocket);
    buildEffect(b, "Flame", warhead, 0, t.flame);

    Effect blast = buildEffect(b, "Blast", nullptr, t.blastLife, t.fire);
    blast.object->setLayer(b.weaponLayer());
    auto& area = blast.object->addComponent<CircleCollider>(t.blastRadius);
    area.setTrigger(true);
    area.setUsedByEffector(true);
    auto& field = blast.object->addComponent<PointEffector>();
    field.forceMode = EffectorForceMode::Constant;
    field.forceMagnitude = t.blastForce;
    field.colliderMask = layerBit(b.enemyPartsLayer());
    auto& burst = warhead->addComponent<game::ball>();
    burst.shootExplosion = blast.object;
    burst.InstantDestroy = true;
    burst.impactSound = b.clip("explosion");
    bazooka.SuperBullet = warhead;
}

} // namespace content::weapons
