// The sniper rifle (row 21): a receiver that shows the power's state (black while it cools,
// the side's colour when it may arm), its bullets with their impact puffs, the heavy bullet of
// the power hit with its trail, and the muzzle flash.
#include <string>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/shooters/Sniper.h"
#include "game/weapons/shooters/ball.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct SniperTuning {
    BodyTuning body{0.7f, 0.3f, 0.3f, 25};   // a heavy angular drag: the barrel settles on the aim
    HitTuning hit{0.04f, 2.0f, 1.8f, 1.4f, 1.4f};   // the rifle itself, swung into someone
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

    Vec2 muzzle{0, 3.4f};
    ParticleLook flash{.maxParticles = 24, .speed = 9, .cone = 25, .lifetime = 0.1f, .size = 0.55f, .endSize = 0.1f,
                       .start = {1, 0.97f, 0.7f, 1}, .end = {1, 0.55f, 0.15f, 0}, .order = 4, .flash = true};
    ParticleLook puff{.maxParticles = 16, .burst = 10, .speedRandomness = 0.6f, .size = 0.28f, .gravity = 4,
                      .start = {1, 0.92f, 0.55f, 1}};
    ParticleLook heavyPuff{.maxParticles = 30, .burst = 24, .speedRandomness = 0.6f, .size = 0.45f, .gravity = 4,
                           .start = {1, 0.92f, 0.55f, 1}};
    // The heavy bullet's trail in the side's colours; it moves almost a unit between frames,
    // and blobs this big overlap into one streak.
    ParticleLook trail{.maxParticles = 64, .rate = 200, .speed = 0.4f, .lifetime = 0.3f, .size = 0.85f, .endSize = 0.02f,
                       .order = -2};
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

    Effect flash = buildEffect(b, "Muzzle Flash", rifle.object, 0, t.flash);
    flash.object->transform().setLocalPosition(muzzle);
    sniper.muzzleFlash = flash.particles;
    const Color sideFade = inkColor(Ink::SideLight, b.red()).withAlpha(0);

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
    ParticleLook puff = t.puff;
    puff.end = sideFade;
    for (SceneObject* o : sniper.arrow.objects())
        o->addComponent<game::ball>().shootExplosion = buildEffect(b, "Impact", nullptr, t.puffLife, puff).object;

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
    ParticleLook trail = t.trail;
    trail.start = inkColor(Ink::SideLight, b.red());
    trail.end = inkColor(Ink::Side, b.red()).withAlpha(0);
    buildEffect(b, "Trail", super, 0, trail).object->transform().setLocalPosition({0, 0.2f, 0});
    ParticleLook heavyPuff = t.heavyPuff;
    heavyPuff.end = sideFade;
    super->addComponent<game::ball>().shootExplosion = buildEffect(b, "Impact Super", nullptr, t.heavyPuffLife, heavyPuff).object;
    sniper.SuperBullet = super;
}

} // namespace content::weapons
