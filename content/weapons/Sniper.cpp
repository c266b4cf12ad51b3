// The sniper rifle (row 21): a receiver that shows the power's state (black while it cools,
// the side's colour when it may arm), its bullets with their impact puffs, the heavy bullet of
// the power hit with its trail, and the muzzle flash.
#include <string>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/shooters/Sniper.h"
#include "game/weapons/shooters/ball.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct SniperTuning {
    BodyTuning body{0.7f, 0.3f, 0.3f, 25};   // a heavy angular drag: the barrel settles on the aim
    HitTuning hit;                 // the rifle itself, swung into someone
    float aim = -35;
    float maniment = 2200;         // swings round to the aim within a few steps
    // Kinematic moves go along the aim times this: negative, a kick back at every shot.
    float speed = -10;
    float Speed = 2.5f;            // a bullet's launch impulse: 50 units/s
    // The heavy bullet is turned half a turn as it leaves, so its launch impulse is negative in
    // its own axes: it flies out of the muzzle at 45 units/s.
    float SpeedUltime = -9;
    float bulletSpeedX = 0;
    int Cooldown = 100;            // may arm as soon as the fight allows

    int bullets = 3;               // one every 55 steps, each living 1.2 s
    int bulletLife = 60;
    float bulletMass = 0.05f;
    HitTuning bulletHit{game::Sniper::kShotDamage, 1.0f, 1.6f, 1.2f, 1.2f};
    int puffLife = 15;

    float heavyMass = 0.2f;        // it throws what it hits back hard
    float heavyGravity = 0.1f;
    int heavyLife = 80;
    HitTuning heavyHit{0.3f, 3.0f, 3.2f, 2.6f, 2.6f};
    int heavyPuffLife = 20;
    int trailRate = 200;           // trail particles per second

    Vec2 muzzle{0, 3.4f};
};

// The receiver comes first: it is the rifle's own sprite, the one the power's state tints,
// drawn white so the tint is the colour the player sees.
PieceLook sniperLook() {
    PieceLook look;
    look.parts = {rounded({0.36f, 1.5f}, {0, 0.85f}, 0.08f, Ink::White, 1),
                  poly({{-0.25f, -0.6f}, {0.25f, -0.6f}, {0.2f, 0.2f}, {-0.15f, 0.3f}}, Ink::Wood),
                  glow(box({0.08f, 1.1f}, {0.07f, 0.85f}, Ink::Side, 2)),
                  box({0.12f, 1.75f}, {0, 2.45f}, Ink::Dark, 1),
                  box({0.22f, 0.24f}, {0, 3.25f}, Ink::SteelDark, 2),
                  rounded({0.2f, 0.75f}, {-0.3f, 1.05f}, 0.09f, Ink::Dark, 2),
                  glow(disc(0.14f, {-0.3f, 1.42f}, Ink::SideLight, 3))};
    look.colliders = {boxCollider({0.36f, 3.4f}, {0, 1.2f})};
    return look;
}

void shapeFlash(ParticleSystem& p) {
    p.maxParticles = 24;
    p.startSpeed = 9;
    p.speedRandomness = 0.5f;
    p.coneAngle = 25;
    p.startLifetime = 0.1f;
    p.lifetimeRandomness = 0.3f;
    p.startSize = 0.55f;
    p.endSize = 0.1f;
    p.startColor = {1, 0.97f, 0.7f, 1};
    p.endColor = {1, 0.55f, 0.15f, 0};
    p.sortingOrder = kWeaponOrder + 4;
}

void shapePuff(ParticleSystem& p, bool red, int burst, float size) {
    p.maxParticles = burst + 6;
    p.burstOnPlay = burst;
    p.duration = 0.05f;
    p.startSpeed = 4;
    p.speedRandomness = 0.6f;
    p.startLifetime = 0.3f;
    p.startSize = size;
    p.endSize = 0;
    p.gravity = 4;
    p.startColor = {1, 0.92f, 0.55f, 1};
    p.endColor = inkColor(Ink::SideLight, red).withAlpha(0);
}

void shapeTrail(ParticleSystem& p, bool red, int rate) {
    p.maxParticles = 160;
    p.loop = true;
    p.duration = 1;
    p.playOnEnable = true;
    p.rateOverTime = float(rate);
    p.startSpeed = 0.4f;
    p.startLifetime = 0.3f;
    p.lifetimeRandomness = 0.3f;
    // The bullet moves almost a unit between frames: blobs this big overlap into one streak.
    p.startSize = 0.85f;
    p.endSize = 0.02f;
    p.startColor = inkColor(Ink::SideLight, red);
    p.endColor = inkColor(Ink::Side, red).withAlpha(0);
    p.sortingOrder = kWeaponOrder - 2;
}

} // namespace

PieceLook sniperPicture() { return sniperLook(); }

void buildSniper(const WeaponBuild& b) {
    const SniperTuning t;
    const PieceLook look = sniperLook();
    Piece rifle = buildPiece(b, {"Sniper", false, &look, t.body, t.hit, Mount::Hands, t.aim});
    fillSlot(b, {&W::Sniper1, &W::Sniper2}, rifle.object);
    const Vec3 muzzle{b.red() ? -t.muzzle.x : t.muzzle.x, t.muzzle.y, 0};

    auto& sniper = addDriver<game::Sniper>(b, rifle, t.maniment);
    sniper.gunsprite = rifle.object->getComponent<SpriteRenderer>();
    sniper.speed = t.speed;
    sniper.Speed = t.Speed;
    sniper.SpeedUltime = t.SpeedUltime;
    sniper.BulletSpeed = {t.bulletSpeedX, t.Speed};
    sniper.Cooldown = t.Cooldown;
    sniper.PowerAbility = b.clip("snipershot");
    sniper.PowerAbilityBigShot = b.clip("sniperbig");

    Effect flash = buildEffect(b, "Muzzle Flash", rifle.object, 0);
    flash.object->transform().setLocalPosition(muzzle);
    shapeFlash(*flash.particles);
    sniper.muzzleFlash = flash.particles;

    PowerObjectSpec bullet;
    bullet.name = "Balle";
    bullet.look.parts = {streak({0.12f, 1.3f}, {0, -0.6f}, Ink::Gold, -2, true), capsule({0.18f, 0.36f}, {0, 0.05f}, Ink::Gold, -1),
                         glow(capsule({0.07f, 0.24f}, {0, 0.08f}, Ink::White, 0))};
    bullet.look.colliders = {circleCollider(0.18f, {0, 0.08f})};
    bullet.lifeSteps = t.bulletLife;
    bullet.mass = t.bulletMass;
    bullet.gravityScale = 0;
    bullet.hits = true;
    bullet.hit = t.bulletHit;
    bullet.stunsOwnArm = false;
    sniper.arrow = buildPool(b, bullet, t.bullets);
    int n = 0;
    for (SceneObject* o : sniper.arrow.objects()) {
        Effect puff = buildEffect(b, "Impact " + std::to_string(++n), nullptr, t.puffLife);
        shapePuff(*puff.particles, b.red(), 10, 0.28f);
        o->addComponent<game::ball>().shootExplosion = puff.object;
    }

    // The heavy bullet flies along its own -y: its streak and trail are above it.
    PowerObjectSpec heavy;
    heavy.name = std::string("SuperBullet") + (b.red() ? " Rouge" : " Bleu");
    heavy.look.parts = {streak({0.38f, 3.0f}, {0, 1.55f}, Ink::SideLight, -2, false), capsule({0.38f, 0.8f}, {0, 0}, Ink::Side, -1),
                        glow(capsule({0.18f, 0.5f}, {0, -0.08f}, Ink::White, 0))};
    heavy.look.colliders = {circleCollider(0.38f, {0, -0.16f})};
    heavy.lifeSteps = t.heavyLife;
    heavy.mass = t.heavyMass;
    heavy.gravityScale = t.heavyGravity;
    heavy.hits = true;
    heavy.hit = t.heavyHit;
    heavy.stunsOwnArm = false;
    heavy.parent = poolRoot(b);
    SceneObject* super = buildPowerObject(b, heavy);
    Effect trail = buildEffect(b, "Trail", super, 0);
    trail.object->transform().setLocalPosition({0, 0.2f, 0});
    shapeTrail(*trail.particles, b.red(), t.trailRate);
    Effect puff = buildEffect(b, "Impact Super", nullptr, t.heavyPuffLife);
    shapePuff(*puff.particles, b.red(), 24, 0.45f);
    super->addComponent<game::ball>().shootExplosion = puff.object;
    sniper.SuperBullet = super;
}

} // namespace content::weapons
