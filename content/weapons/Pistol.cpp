// The pistol (row 4): a slide that shows the power's state (black while it cools, the side's
// colour when it may arm), a magazine of bullets with their impact puffs, the three pellets of
// the spread (shells that spin the fighter they hit), the muzzle flash and the reload smoke.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/shooters/Gun.h"
#include "game/weapons/shooters/GunShell.h"
#include "game/weapons/shooters/ball.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct PistolTuning {
    BodyTuning body{0.45f, 0.3f, 0.3f, 25};   // a heavy angular drag: the barrel settles on the aim
    HitTuning hit{0.03f, 2.0f, 1.8f, 1.4f, 1.4f};   // the pistol itself, swung into someone: a poor club
    float aim = -35;
    // Steering: strong enough that the barrel swings round to the aim within a few steps while
    // the fighter runs (a plain weapon's 260 leaves it trailing behind the hand).
    float maniment = 1500;
    // The pistol's kinematic moves go along the aim times this: negative, so each shot kicks
    // it back towards the hand (a bullet: half of it).
    float speed = -7;
    float Speed = 1.8f;              // a bullet's launch impulse: 36 units/s (pellets 1.5 times it)
    float bulletSpeedX = 0;          // sideways part of the launch impulse
    // The power may arm as soon as the fight allows (more than 100 steps in): black until then.
    int Cooldown = 100;

    // A magazine's worth of bullets, each living 1.5 s (at 36 units/s a bullet is across the
    // arena in under a second); straight, without gravity.
    int bullets = 4;
    int bulletLife = 75;
    float bulletMass = 0.05f;
    HitTuning bulletHit{0.08f, 1.0f, 1.4f, 1.0f, 1.0f};
    int puffLife = 15;               // the puff where a bullet retires

    // The pellets: heavier, slower (27 units/s), a little gravity, each a shell that spins the
    // fighter it hits.
    float pelletMass = 0.1f;
    float pelletGravity = 0.4f;
    int pelletLife = 90;
    float pelletDiameter = 0.56f;
    HitTuning pelletHit{0.12f, 1.5f, 1.8f, 1.4f, 1.4f};

    Vec2 muzzle{0, 1.9f};
    // A bright burst out of the muzzle at every shot; the smoke that rises while it reloads;
    // the puff where a bullet retires (fading to the side's light colour).
    ParticleLook flash{.maxParticles = 24, .speed = 7, .cone = 40, .lifetime = 0.09f, .size = 0.5f, .endSize = 0.1f,
                       .start = {1, 0.96f, 0.65f, 1}, .end = {1, 0.5f, 0.1f, 0}, .order = 4, .flash = true};
    ParticleLook smoke{.maxParticles = 48, .rate = 30, .speed = 0.9f, .cone = 50, .lifetime = 0.9f, .size = 0.2f,
                       .endSize = 0.7f, .gravity = -1.5f, .start = {0.78f, 0.78f, 0.82f, 0.75f}, .end = {0.5f, 0.5f, 0.55f, 0}};
    ParticleLook puff{.maxParticles = 16, .burst = 10, .speed = 3.5f, .speedRandomness = 0.6f, .lifetime = 0.25f,
                      .size = 0.28f, .gravity = 4, .start = {1, 0.9f, 0.5f, 1}};
};

// The slide comes first: it is the pistol's own sprite, the one the power's state tints. It is
// drawn white, so the tint is the colour the player sees.
PieceLook pistolLook() {
    PieceLook look;
    look.parts = {rounded({0.4f, 1.75f}, {0, 0.62f}, 0.08f, Ink::White, 1),
                  poly({{-0.02f, -0.12f}, {0.58f, -0.3f}, {0.66f, 0.04f}, {-0.02f, 0.22f}}, Ink::Dark, 0),
                  ring(0.32f, 0.06f, {0.24f, 0.36f}, Ink::Dark, 0),
                  glow(box({0.09f, 1.25f}, {-0.06f, 0.7f}, Ink::Side, 2)),
                  box({0.24f, 0.3f}, {0, 1.62f}, Ink::SteelDark, 2),
                  box({0.1f, 0.14f}, {-0.22f, 1.3f}, Ink::Dark, 2)};
    look.colliders = {boxCollider({0.42f, 1.8f}, {0, 0.62f}), boxCollider({0.6f, 0.3f}, {0.3f, -0.05f})};
    return look;
}

} // namespace

PieceLook pistolPicture() { return pistolLook(); }

void buildPistol(const WeaponBuild& b) {
    const PistolTuning t;
    const PieceLook look = pistolLook();
    Piece pistol = buildPiece(b, {"Shoot", false, &look, t.body, t.hit, Mount::Hands, t.aim});
    fillSlot(b, {&W::Shoot1, &W::Shoot2}, pistol.object);
    const Vec3 muzzle{b.red() ? -t.muzzle.x : t.muzzle.x, t.muzzle.y, 0};

    auto& gun = addDriver<game::Gun>(b, pistol, t.maniment);
    gun.gunsprite = pistol.object->getComponent<SpriteRenderer>();
    gun.speed = t.speed;
    gun.Speed = t.Speed;
    gun.BulletSpeed = {t.bulletSpeedX, t.Speed};
    gun.Cooldown = t.Cooldown;
    gun.PowerAbility = b.clip("gunshot");
    gun.PowerAbilityBigShot = b.clip("gunspread");

    Effect flash = buildEffect(b, "Muzzle Flash", pistol.object, 0, t.flash);
    flash.object->transform().setLocalPosition(muzzle);
    gun.muzzleFlash = flash.particles;

    Effect smoke = buildEffect(b, "Fumer", pistol.object, game::Gun::kReloadSteps, t.smoke);
    smoke.object->transform().setLocalPosition(muzzle);
    gun.Fumer = smoke.object;

    // The bullets, each with the puff it leaves where it retires.
    PowerObjectSpec bullet;
    bullet.name = "Balle";
    // A tracer: a bright head and a fading streak behind it, about one step of its flight long.
    bullet.look.parts = {streak({0.14f, 0.9f}, {0, -0.38f}, Ink::Gold, -2), capsule({0.2f, 0.34f}, {0, 0.05f}, Ink::Gold, -1),
                         glow(capsule({0.08f, 0.22f}, {0, 0.08f}, Ink::White, 0))};
    bullet.look.colliders = {circleCollider(0.2f, {0, 0.08f})};
    bullet.lifeSteps = t.bulletLife;
    bullet.mass = t.bulletMass;
    bullet.gravityScale = 0;
    bullet.hits = true;
    bullet.hit = t.bulletHit;
    bullet.stunsOwnArm = false;
    gun.arrow = buildPool(b, bullet, t.bullets);
    ParticleLook puff = t.puff;
    puff.end = inkColor(Ink::SideLight, b.red()).withAlpha(0);
    for (SceneObject* o : gun.arrow.objects())
        o->addComponent<game::ball>().shootExplosion = buildEffect(b, "Impact", nullptr, t.puffLife, puff).object;

    // The pellets of the spread: straight, +10 and -10 degrees.
    PowerObjectSpec pellet;
    pellet.look.parts = {streak({t.pelletDiameter * 0.7f, 1.1f}, {0, -0.55f}, Ink::SideLight, -2),
                         disc(t.pelletDiameter, {0, 0}, Ink::Side, -1), glow(disc(t.pelletDiameter * 0.55f, {0, 0.04f}, Ink::SideLight, 0)),
                         glow(disc(t.pelletDiameter * 0.22f, {-0.05f, 0.09f}, Ink::White, 1))};
    pellet.look.colliders = {circleCollider(t.pelletDiameter, {0, 0})};
    pellet.lifeSteps = t.pelletLife;
    pellet.mass = t.pelletMass;
    pellet.gravityScale = t.pelletGravity;
    pellet.hits = true;
    pellet.hit = t.pelletHit;
    pellet.stunsOwnArm = false;
    pellet.parent = poolRoot(b);
    SceneObject** pellets[] = {&gun.SuperBullet, &gun.SuperBullet1, &gun.SuperBullet2};
    const char* names[] = {"SuperBullet", "SuperBullet1", "SuperBullet2"};
    for (int i = 0; i < 3; ++i) {
        pellet.name = std::string(names[i]) + (b.red() ? " Rouge" : " Bleu");
        SceneObject* o = buildPowerObject(b, pellet);
        o->addComponent<game::GunShell>();
        *pellets[i] = o;
    }
}

} // namespace content::weapons
