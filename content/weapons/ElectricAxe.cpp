// The electric axe (row 31): a dark handle in the hand ("electricAxe11"), the head on its top
// ("electricAxe1": two blades in the side's colour with gold lightning down them, the power
// indicator a gem in the middle). Its powers: the shock wave of the thrown axe (gold rings and
// sparks, binding and stunning the fighter it catches), the rage's punch (a burst star), the
// wind (a pale band along the aim, streaming towards the axe).
#include <cmath>
#include <vector>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/weapons/sabre/DoubleAxe.h"
#include "game/weapons/sabre/disemblr.h"
#include "game/weapons/sabre/electricity.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct ElectricAxeTuning {
    BodyTuning handleBody{0.3f, 0.35f, 0.3f, 1.2f};
    BodyTuning headBody{0.6f, 0.35f, 0.3f, 1.2f};
    HitTuning headHit{game::DoubleAxe::kHeldHead, 2.3f, 2.3f, 1.7f, 1.7f};
    HitTuning handleHit{game::DoubleAxe::kHeldHandle, 1.6f, 1.6f, 1.2f, 1.2f};
    float maniment = 400;
    float handleLength = 2.0f;     // the head sits on the handle's top
    float handleLimit = 120;       // the handle's play at the hand, degrees
    float headLimit = 20;          // the head's play on the handle
    // The shock wave of the thrown axe: its binding circle, and its look with the stun.
    float shockDiameter = 3.6f;
    int shockLife = 25;            // steps: the wave's look (its binding circle is on 0.3 s)
    int stunSteps = 20;            // the fighter it catches is limp this long
    // The rage's punch.
    float punchDiameter = 2.4f;
    HitTuning punchHit{0.12f, 6.0f, 12.0f, 12.0f, 14.0f};
    int punchLife = 12;
    // The wind zone: a band along the aim from the axe, pulling the other fighter in.
    Vec2 windSize{3.0f, 12.0f};
    int windLife = 260;            // longer than the wind; the axe switches it off
    int sparks = 40;
};

PieceLook handleLook(const ElectricAxeTuning& t) {
    PieceLook a;
    a.parts = {rounded({0.17f, t.handleLength + 0.2f}, {0, t.handleLength * 0.5f}, 0.07f, Ink::Dark),
               box({0.24f, 0.3f}, {0, 0.2f}, Ink::SteelDark, 1), box({0.22f, 0.12f}, {0, t.handleLength - 0.3f}, Ink::Gold, 1)};
    a.colliders = {boxCollider({0.17f, t.handleLength}, {0, t.handleLength * 0.5f})};
    return a;
}

// Two blades either side of the top, a gold bolt down each; `o` is where the head's centre is.
PieceLook headLook(Vec2 o = {}) {
    PieceLook a;
    auto shift = [o](std::vector<Vec2> pts, float s) {
        for (Vec2& p : pts) p = Vec2{p.x * s, p.y} + o;
        return pts;
    };
    auto blade = [&](float s) {
        return poly(shift({{0.1f, 0.35f}, {0.55f, 0.6f}, {0.95f, 0.75f}, {0.95f, -0.75f}, {0.55f, -0.6f}, {0.1f, -0.35f}}, s), Ink::Side, 1);
    };
    auto bolt = [&](float s) {
        return glow(poly(shift({{0.6f, 0.55f}, {0.4f, 0.05f}, {0.65f, 0.05f}, {0.45f, -0.55f}, {0.8f, 0.12f}, {0.55f, 0.12f}}, s), Ink::Gold, 2));
    };
    a.parts = {blade(1), blade(-1), bolt(1), bolt(-1), rounded({0.3f, 0.9f}, o, 0.08f, Ink::SteelDark, 2)};
    a.colliders = {boxCollider({1.9f, 1.2f}, o)};
    return a;
}

PieceLook gem() {
    PieceLook l;
    l.parts = {poly({{0, 0.22f}, {0.14f, 0}, {0, -0.22f}, {-0.14f, 0}}, Ink::White), glow(disc(0.12f, {0, 0}, Ink::White, 1))};
    return l;
}

SceneObject* buildShockWave(const WeaponBuild& b, const ElectricAxeTuning& t) {
    PowerObjectSpec spec;
    spec.name = objectName(b, "ElectricWave", false);
    spec.look.parts = {glow(disc(t.shockDiameter, {0, 0}, Ink::SideLight, -1)), ring(t.shockDiameter, 0.12f, {0, 0}, Ink::Gold, 0),
                       ring(t.shockDiameter * 0.6f, 0.1f, {0, 0}, Ink::Gold, 1)};
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * kPi * float(i) / 6 + 0.4f;
        const Vec2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
        const float r = t.shockDiameter * 0.5f;
        spec.look.parts.push_back(glow(poly({d * (r * 0.3f), d * (r * 0.6f) + n * 0.18f, d * (r * 0.6f) - n * 0.05f, d * r,
                                             d * (r * 0.65f) - n * 0.18f, d * (r * 0.65f) + n * 0.05f},
                                            Ink::Gold, 2)));
    }
    spec.look.colliders = {circleCollider(t.shockDiameter, {0, 0})};
    spec.lifeSteps = t.shockLife;
    spec.kinematic = true;
    SceneObject* o = buildPowerObject(b, spec);
    o->getComponent<CircleCollider>()->setTrigger(true);
    // The binding first, then the stun: a stunned fighter's colliders are off, and a binding
    // told after it would find nothing to bind.
    o->addComponent<game::disemblr>().PowerAbility = b.clip("axeshock");
    auto& stun = o->addComponent<game::electricity>();
    stun.restoreSteps = t.stunSteps;
    stun.PowerAbility1 = b.clip("axeshock");
    addParticles(*o, {.burst = t.sparks, .speed = 9, .speedRandomness = 0.6f, .lifetime = 0.3f, .size = 0.2f, .endSize = 0.03f,
                      .from = inkColor(Ink::Gold, b.red()), .to = inkColor(Ink::White, b.red()).withAlpha(0),
                      .order = kWeaponOrder + 8});
    return o;
}

SceneObject* buildPunch(const WeaponBuild& b, const ElectricAxeTuning& t) {
    PowerObjectSpec spec;
    spec.name = objectName(b, "axePunch", false);
    std::vector<Vec2> star;
    for (int i = 0; i < 16; ++i) {
        const float a = 2 * kPi * float(i) / 16;
        const float r = (i % 2 ? 0.5f : 1.0f) * t.punchDiameter * 0.5f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    spec.look.parts = {glow(poly(star, Ink::Side, 0)), glow(disc(t.punchDiameter * 0.4f, {0, 0}, Ink::White, 1))};
    spec.look.colliders = {circleCollider(t.punchDiameter, {0, 0})};
    spec.lifeSteps = t.punchLife;
    spec.kinematic = true;
    spec.hits = true;
    spec.hit = t.punchHit;
    return buildPowerObject(b, spec);
}

// The wind: a band from the axe out along the aim (the zone's local -y), pulling inwards.
SceneObject* buildWind(const WeaponBuild& b, const ElectricAxeTuning& t, game::DoubleAxe& axe) {
    PowerObjectSpec spec;
    spec.name = objectName(b, "Vent", false);
    const Vec2 c{0, -t.windSize.y * 0.5f};
    spec.look.parts = {glow(box(t.windSize, c, Ink::SideLight, -3))};
    for (int i = 1; i <= 5; ++i) {
        const float y = -t.windSize.y * float(i) / 6;
        spec.look.parts.push_back(glow(poly({{-0.8f, y - 0.5f}, {0, y}, {0.8f, y - 0.5f}, {0.8f, y - 0.25f}, {0, y + 0.25f}, {-0.8f, y - 0.25f}},
                                            Ink::White, -2)));
    }
    spec.look.colliders = {boxCollider(t.windSize, c)};
    spec.lifeSteps = t.windLife;
    spec.kinematic = true;
    SceneObject* o = buildPowerObject(b, spec);
    auto* zone = o->getComponent<BoxCollider>();
    zone->setTrigger(true);
    zone->setUsedByEffector(true);
    auto& wind = o->addComponent<AreaEffector>();
    wind.forceAngle = -90;   // along the aim; the design's magnitude is negative: a pull
    wind.colliderMask = layerBit(b.enemyPartsLayer());
    // Every sprite of the band translucent.
    o->forEachComponentInChildren<SpriteRenderer>([](SpriteRenderer& s) { s.color = s.color.withAlpha(s.color.a * 0.25f); }, true);
    axe.WindParam = &wind;
    SceneObject* streak = b.scene.createObject("Souffle", o);
    streak->transform().setLocalPosition({0, c.y, 0});
    addParticles(*streak, {.rate = 40, .speed = 3, .lifetime = 0.6f, .size = 0.18f, .endSize = 0.05f, .spawnRadius = t.windSize.x,
                           .from = inkColor(Ink::White, b.red()).withAlpha(0.7f), .to = inkColor(Ink::SideLight, b.red()).withAlpha(0),
                           .order = kWeaponOrder - 1});
    return o;
}

PowerObjectSpec boltSpec() {
    PowerObjectSpec s;
    s.name = "Thor";
    s.look.parts = {glow(poly({{0.2f, 1.2f}, {-0.3f, 0.1f}, {0.05f, 0.1f}, {-0.25f, -1.2f}, {0.35f, 0.25f}, {0.0f, 0.25f}},
                              Ink::Gold))};
    s.look.colliders = {boxCollider({0.4f, 2.2f}, {0, 0})};
    s.lifeSteps = 50;
    return s;
}

PieceLook pictureOf() {
    const ElectricAxeTuning t;
    PieceLook p = handleLook(t);
    for (const Part& part : headLook({0, t.handleLength}).parts) p.parts.push_back(part);
    return p;
}

} // namespace

PieceLook electricAxePicture() { return pictureOf(); }

void buildElectricAxe(const WeaponBuild& b) {
    const ElectricAxeTuning t;
    const PieceLook handleL = handleLook(t), headL = headLook();
    // The handle, in the hand.
    Piece handle = buildPiece(b, {"electricAxe", false, &handleL, t.handleBody, t.handleHit});
    handle.object->setName(objectName(b, "electricAxe", true));
    auto* jointArme = handle.object->getComponent<HingeJoint>();
    jointArme->setLimits({-t.handleLimit, t.handleLimit});
    jointArme->setUseLimits(true);
    // The head, on the handle's top.
    Piece head = buildPiece(b, {"electricAxe", true, &headL, t.headBody, t.headHit, Mount::Hands, -35, -1, false});
    head.object->setName(objectName(b, "electricAxe", false));
    Transform& ht = handle.object->transform();
    head.object->transform().setPosition(ht.transformPoint({0, t.handleLength, 0}));
    head.object->transform().setAngle(ht.angle());
    auto& jointLame = head.object->addComponent<HingeJoint>();
    jointLame.setConnectedBody(handle.body);
    jointLame.setAnchor({0, 0});
    jointLame.setLimits({-t.headLimit, t.headLimit});
    jointLame.setUseLimits(true);
    fillSlot(b, {&W::electricAxe11, &W::electricAxe22}, handle.object);
    fillSlot(b, {&W::electricAxe1, &W::electricAxe2}, head.object);

    auto& axe = addDriver<game::DoubleAxe>(b, head, t.maniment);
    axe.Manche = handle.object;
    axe.manche = handle.body;
    axe.jointArme = jointArme;
    axe.jointLame = &jointLame;
    axe.bras = b.side.own.armTip ? &b.side.own.armTip->transform() : nullptr;
    axe.headOnHandle = {0, t.handleLength};
    axe.IndicColor = buildSymbol(b, *head.object, {0, 0}, gem());
    const KnockBackField field = buildKnockBackField(b, *head.object, {0, 0});
    axe.KnockBack = field.effector;
    axe.KnockBackTaille = field.area;
    // The shock wave's circle on the head, on while the wave goes out.
    SceneObject* choc = b.scene.createObject("ChocWave", head.object);
    choc->setLayer(head.object->layer());
    choc->setTag(game::tags::Weapon);
    auto& wave = choc->addComponent<CircleCollider>(t.shockDiameter * 0.5f);
    wave.setTrigger(true);
    wave.setEnabled(false);
    axe.electricChocWave = &wave;
    axe.ElectricWaveEffect = buildShockWave(b, t);
    axe.axePunch = buildPunch(b, t);
    axe.Vent = buildWind(b, t, axe);
    axe.PowerAbility = b.clip("axethrow");
    axe.PowerPunch = b.clip("axepunch");
    axe.PowerWind = b.clip("axewind");
    buildPool(b, boltSpec(), 3, b.red() ? &b.manager.ThorRouge : &b.manager.ThorBleu);
}

} // namespace content::weapons
