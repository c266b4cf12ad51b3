// The iron hand (row 29): an armoured glove with a lens in its palm lit in the colour of the
// power it holds; its powers: a flame out of the palm that throws fireballs, the palm's jet
// that carries the fighter, and a laser bolt.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/powers/IronHand.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct IronHandTuning {
    BodyTuning body{0.8f, 0.3f, 0.4f, 2.0f};
    HitTuning hit;
    float maniment = 260;
    int readyAfter = 100;          // Cooldown at the start: ready when the fight's weapons may arm
    Vec2 palm{0, 0.62f};
    float lensDiameter = 0.3f;
    // The flame: 3.2 long out of the palm; it burns until the cool-down is down to 30 (110
    // steps), its own life a little longer.
    float flameLength = 3.2f;
    int flameLife = 120;
    Color flameColor{1.0f, 0.55f, 0.12f};
    // A fireball every 15 steps: the impulse of 40 throws it at 25 units/s; it burns out in
    // 16 steps.
    float fireballMass = 1.6f;
    float fireballDrag = 1.5f;
    int fireballLife = 16;
    HitTuning fireballHit{0.07f, 1.8f, 1.8f, 1.4f, 1.4f};
    // The flight's jet: it lasts the 80 steps of the flight and a little more.
    int jetLife = 90;
    Color jetColor{0.55f, 0.85f, 1.0f};
    // The laser bolt: the impulse of 140 sends it at 50 units/s.
    float laserMass = 2.8f;
    int laserLife = 50;
    float laserDiameter = 0.55f;
    HitTuning laserHit{0.1f, 2.2f, 2.0f, 1.6f, 1.6f};
    Color laserColor{1.0f, 0.3f, 1.0f};
};

PlainTuning ironHandTuning() {
    const IronHandTuning h;
    PlainTuning t;
    t.base = "IronHand";
    t.main = {&W::IronHand1, &W::IronHand2};
    t.body = h.body;
    t.hit = h.hit;
    t.maniment = h.maniment;
    t.mainLook.parts = {rounded({0.55f, 0.55f}, {0, -0.05f}, 0.12f, Ink::SteelDark), rounded({0.95f, 0.8f}, h.palm, 0.16f, Ink::Side, 1),
                    rounded({0.17f, 0.55f}, {-0.32f, 1.2f}, 0.08f, Ink::Side, 2), rounded({0.17f, 0.65f}, {-0.1f, 1.25f}, 0.08f, Ink::Side, 2),
                    rounded({0.17f, 0.62f}, {0.12f, 1.24f}, 0.08f, Ink::Side, 2), rounded({0.17f, 0.5f}, {0.34f, 1.16f}, 0.08f, Ink::Side, 2),
                    ring(0.44f, 0.08f, h.palm, Ink::Gold, 3)};
    t.mainLook.colliders = {boxCollider({0.95f, 1.5f}, {0, 0.75f})};
    return t;
}

ParticleSystem& stream(SceneObject& o, int rate, float speed, float cone, float life, float size, Color start, Color end) {
    auto& ps = o.addComponent<ParticleSystem>();
    ps.maxParticles = 64;
    ps.loop = true;
    ps.playOnEnable = true;
    ps.rateOverTime = float(rate);
    ps.startSpeed = speed;
    ps.speedRandomness = 0.35f;
    ps.coneAngle = cone;
    ps.startLifetime = life;
    ps.startSize = size;
    ps.endSize = size * 0.2f;
    ps.startColor = start;
    ps.endColor = end;
    ps.sortingOrder = kWeaponOrder + 4;
    return ps;
}

// An effect that rides on the hand: placed at the hand turned to its palm, it follows it. In
// its own axes the palm is at (-0.62, 0) and the effect points along +y.
SceneObject* palmEffect(const WeaponBuild& b, SceneObject& hand, const char* base, int life) {
    SceneObject* o = b.scene.createObject(objectName(b, base, false), &hand);
    o->addComponent<Lifetime>(life);
    o->setActive(false);
    return o;
}

SceneObject* buildFlame(const WeaponBuild& b, const IronHandTuning& t, SceneObject& hand) {
    const bool red = b.red();
    SceneObject* o = palmEffect(b, hand, "IronHand Flamme", t.flameLife);
    const float x = -t.palm.y, len = t.flameLength;
    addPart(*o, glow(poly({{x - 0.3f, 0.45f}, {x - 0.75f, len * 0.7f}, {x, len}, {x + 0.75f, len * 0.7f}, {x + 0.3f, 0.45f}}, Ink::Gold, 5)),
            t.flameColor.withAlpha(0.75f), red);
    addPart(*o, glow(poly({{x - 0.15f, 0.5f}, {x - 0.35f, len * 0.55f}, {x, len * 0.8f}, {x + 0.35f, len * 0.55f}, {x + 0.15f, 0.5f}}, Ink::White, 6)),
            Color(1, 0.92f, 0.55f, 0.9f), red);
    SceneObject* smoke = b.scene.createObject("Flamme Tongues", o);
    smoke->transform().setLocalPosition({red ? -x : x, 0.5f, 0});
    stream(*smoke, 90, 9, 28, 0.32f, 0.5f, Color(1, 0.85f, 0.3f, 1), t.flameColor.withAlpha(0));
    return o;
}

SceneObject* buildJet(const WeaponBuild& b, const IronHandTuning& t, SceneObject& hand) {
    const bool red = b.red();
    SceneObject* o = palmEffect(b, hand, "IronHand Propulsion", t.jetLife);
    const float x = -t.palm.y;
    addPart(*o, glow(poly({{x - 0.28f, 0.4f}, {x, 1.9f}, {x + 0.28f, 0.4f}}, Ink::White, 5)), t.jetColor.withAlpha(0.8f), red);
    addPart(*o, glow(disc(0.6f, {x, 0.4f}, Ink::White, 6)), Color(0.9f, 0.97f, 1, 0.9f), red);
    SceneObject* exhaust = b.scene.createObject("Propulsion Exhaust", o);
    exhaust->transform().setLocalPosition({red ? -x : x, 0.5f, 0});
    stream(*exhaust, 80, 10, 16, 0.3f, 0.35f, Color(0.85f, 0.95f, 1, 1), t.jetColor.withAlpha(0));
    return o;
}

SceneObject* buildFireball(const WeaponBuild& b, const IronHandTuning& t) {
    PowerObjectSpec s;
    s.name = objectName(b, "IronHand FlammeEffect", false);
    s.parent = poolRoot(b);
    s.lifeSteps = t.fireballLife;
    s.mass = t.fireballMass;
    s.gravityScale = 0;
    s.linearDrag = t.fireballDrag;
    s.hits = true;
    s.hit = t.fireballHit;
    s.look.colliders = {circleCollider(0.7f, {0, 0})};
    SceneObject* o = buildPowerObject(b, s);
    const bool red = b.red();
    addPart(*o, glow(disc(1.3f, {0, 0}, Ink::Gold, 4)), t.flameColor.withAlpha(0.45f), red);
    addPart(*o, glow(disc(0.75f, {0, 0}, Ink::Gold, 5)), t.flameColor, red);
    addPart(*o, glow(disc(0.35f, {0, 0}, Ink::White, 6)), Color(1, 0.95f, 0.7f, 1), red);
    SceneObject* trail = b.scene.createObject("FlammeEffect Trail", o);
    stream(*trail, 60, 1.5f, 360, 0.25f, 0.45f, Color(1, 0.7f, 0.2f, 0.9f), Color(0.4f, 0.3f, 0.3f, 0));
    return o;
}

SceneObject* buildLaser(const WeaponBuild& b, const IronHandTuning& t) {
    PowerObjectSpec s;
    s.name = objectName(b, "IronHand Laser", false);
    s.parent = poolRoot(b);
    s.lifeSteps = t.laserLife;
    s.mass = t.laserMass;
    s.gravityScale = 0;
    s.hits = true;
    s.hit = t.laserHit;
    s.look.colliders = {circleCollider(t.laserDiameter, {0, 0})};
    SceneObject* o = buildPowerObject(b, s);
    const bool red = b.red();
    addPart(*o, glow(disc(t.laserDiameter * 2.4f, {0, 0}, Ink::White, 4)), t.laserColor.withAlpha(0.3f), red);
    addPart(*o, glow(disc(t.laserDiameter, {0, 0}, Ink::White, 5)), t.laserColor, red);
    addPart(*o, glow(disc(t.laserDiameter * 0.45f, {0, 0}, Ink::White, 6)), Color(1, 0.9f, 1, 1), red);
    SceneObject* trail = b.scene.createObject("Laser Trail", o);
    stream(*trail, 90, 0.5f, 360, 0.22f, 0.4f, t.laserColor.withAlpha(0.8f), t.laserColor.withAlpha(0));
    return o;
}

} // namespace

PieceLook ironHandPicture() { return ironHandTuning().mainLook; }

void buildIronHand(const WeaponBuild& b) {
    const IronHandTuning t;
    const bool red = b.red();
    PlainPieces pieces = buildPlainPieces(b, ironHandTuning());
    SceneObject& hand = *pieces.main.object;
    auto& iron = addDriver<game::IronHand>(b, pieces.main, t.maniment);
    iron.Cooldown = t.readyAfter;
    iron.Indic = &addPart(hand, glow(disc(t.lensDiameter, t.palm, Ink::White, 4)), game::IronHand::kIndicator[0], red);
    iron.DirIronHand = b.side.own.driver;
    iron.Corps = b.side.own.torso;
    iron.Flamme = buildFlame(b, t, hand);
    iron.Propulsion = buildJet(b, t, hand);
    iron.FlammeEffect = buildFireball(b, t);
    iron.Laser = buildLaser(b, t);
    iron.PowerAbilityFire = b.clip("ironflame");
    iron.PowerAbilityFly = b.clip("ironflight");
    iron.PowerAbilityLaser = b.clip("ironlaser");
}

} // namespace content::weapons
