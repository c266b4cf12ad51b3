// The light sabres (row 25): a sabre in each hand, each with its own `lightsab`; the first is the
// main sabre. Its looks: a dark hilt with a blade of light in the side's colour around a white
// core; beside it, in the single form, the other sabre's shorter blade; in the double form a
// second blade out of the pommel. The charged force powers show as a sign at the hilt (a gold
// bolt for the lightning, a pale ring for the force punch); unleashed, the lightning is a jagged
// gold strike out along the aim, the force punch a blast of rings flying out along it.
#include <vector>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "game/weapons/sabre/lightsab.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct LightsaberTuning {
    BodyTuning body{0.35f, 0.2f, 0.3f, 1.5f};
    HitTuning hit{0.09f, 2.0f, 2.0f, 1.6f, 1.6f};   // the single form's strengths replace these at start
    float maniment = 125;
    bool startDouble = false;      // the form a fight starts in
    float blade = 2.5f, secondBlade = 1.8f;
    // The forms' colliders are given in the sabre's design units: half a unit of ours each,
    // with the blade's tip where our blade's tip is.
    float formScale = 0.5f;
    float formShift = 1.636f;
    // The double form's second blade, out of the pommel.
    float lowerBlade = 0.84f;
    // The other sabre beside the main one in the single form (its own units).
    Vec2 besideAt{0.32f, 0.05f};
    // The lightning: a strike `boltLength` long out along the aim.
    float boltLength = 7.0f;
    HitTuning boltHit{0.1f, 2.0f, 2.0f, 1.6f, 1.6f};
    int boltLife = 15;             // steps; its collider is off after 9 (the sabre's Cooldown 1)
    // The force punch: a blast flying out along the aim that throws what it meets.
    HitTuning punchHit{0.03f, 8.0f, 20.0f, 20.0f, 25.0f};
    int punchLife = 14;            // steps; its collider is off after punchSteps
    int punchSteps = 9;
    float punchSpeed = 18;
    int sparks = 30;
};

PieceLook saberLook(float length) {
    PieceLook s;
    s.parts = {rounded({0.2f, 0.7f}, {0, 0}, 0.05f, Ink::SteelDark), box({0.26f, 0.1f}, {0, 0.3f}, Ink::Dark, 1),
               glow(capsule({0.3f, length}, {0, 0.35f + length * 0.5f}, Ink::Side, 0)),
               glow(capsule({0.12f, length - 0.12f}, {0, 0.35f + length * 0.5f}, Ink::White, 1))};
    s.colliders = {boxCollider({0.24f, length}, {0, 0.35f + length * 0.5f})};
    return s;
}

PieceLook lowerBladeLook(float length) {
    PieceLook s;
    s.parts = {glow(capsule({0.3f, length}, {0, -0.35f - length * 0.5f}, Ink::Side, -1)),
               glow(capsule({0.12f, length - 0.12f}, {0, -0.35f - length * 0.5f}, Ink::White, 0)),
               box({0.26f, 0.1f}, {0, -0.3f}, Ink::Dark, 2)};
    return s;
}

PieceLook besideLook(const LightsaberTuning& t) {
    PieceLook s = saberLook(t.secondBlade);
    s.colliders.clear();
    for (Part& p : s.parts) p.order -= 2;
    return s;
}

PieceLook boltSign() {
    PieceLook s;
    s.parts = {glow(poly({{0.1f, 0.35f}, {-0.12f, 0.02f}, {0.02f, 0.02f}, {-0.1f, -0.35f}, {0.14f, 0.06f}, {0.0f, 0.06f}},
                         Ink::Gold, 4))};
    return s;
}

PieceLook ringSign() {
    PieceLook s;
    s.parts = {ring(0.55f, 0.08f, {0, 0}, Ink::SideLight, 4), glow(disc(0.2f, {0, 0}, Ink::White, 5))};
    return s;
}

// A jagged strike along +y from the sabre.
PieceLook boltLook(const LightsaberTuning& t) {
    PieceLook s;
    std::vector<Vec2> left, right;
    const int kinks = 8;
    for (int i = 0; i <= kinks; ++i) {
        const float y = t.boltLength * float(i) / float(kinks);
        const float x = (i % 2 ? 0.28f : -0.22f) * (i == 0 ? 0.0f : 1.0f);
        left.push_back({x - 0.13f, y});
        right.push_back({x + 0.13f, y});
    }
    std::vector<Vec2> outline = left;
    for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back(*it);
    s.parts = {glow(poly(outline, Ink::Gold, 6))};
    std::vector<Vec2> core;
    for (const Vec2& p : left) core.push_back({p.x + 0.08f, p.y});
    for (auto it = right.rbegin(); it != right.rend(); ++it) core.push_back({it->x - 0.08f, it->y});
    s.parts.push_back(glow(poly(core, Ink::White, 7)));
    s.colliders = {boxCollider({0.6f, t.boltLength}, {0, t.boltLength * 0.5f})};
    return s;
}

// Three rings of pushed air, widening forwards.
PieceLook punchLook() {
    PieceLook s;
    s.parts = {glow(disc(1.5f, {0, 0.9f}, Ink::SideLight, 5)), ring(1.7f, 0.12f, {0, 0.9f}, Ink::White, 6),
               ring(1.2f, 0.1f, {0, 0.35f}, Ink::SideLight, 6), ring(0.7f, 0.08f, {0, -0.1f}, Ink::SideLight, 6)};
    s.colliders = {boxCollider({1.7f, 1.3f}, {0, 0.8f})};
    return s;
}

SceneObject* buildForce(const WeaponBuild& b, const char* base, PieceLook look, int life, HitTuning hit, Color spark,
                        int sparks) {
    PowerObjectSpec spec;
    spec.name = objectName(b, base, false);
    spec.look = std::move(look);
    spec.lifeSteps = life;
    spec.kinematic = true;
    spec.hits = true;
    spec.hit = hit;
    SceneObject* o = buildPowerObject(b, spec);
    addParticles(*o, {.burst = sparks, .speed = 6, .speedRandomness = 0.7f, .lifetime = 0.35f, .size = 0.22f,
                      .endSize = 0.03f, .spawnRadius = 0.4f, .from = spark, .to = spark.withAlpha(0),
                      .order = kWeaponOrder + 8});
    return o;
}

SceneObject* buildSign(const WeaponBuild& b, SceneObject& sabre, const char* name, const PieceLook& look) {
    SceneObject* o = buildEffect(b, sabre, name, {0, -0.05f});
    addLook(*o, look, b.red());
    return o;
}

game::lightsab::Form inOurUnits(game::lightsab::Form f, const LightsaberTuning& t) {
    f.offset = {f.offset.x * t.formScale, f.offset.y * t.formScale + t.formShift};
    f.size = f.size * t.formScale;
    return f;
}

PlainTuning lightsaberLooks() {
    const LightsaberTuning t;
    PlainTuning p;
    p.base = "Lightsaber";
    p.main = {&W::Lightsaber1, &W::Lightsaber2};
    p.second = {&W::Lightsaber11, &W::Lightsaber22};
    p.body = t.body;
    p.hit = t.hit;
    p.maniment = t.maniment;
    p.mainLook = saberLook(t.blade);
    p.secondLook = saberLook(t.secondBlade);
    return p;
}

// The sabres thrown.
PowerObjectSpec thrownSaberSpec() {
    PowerObjectSpec s;
    s.name = "LightSaber Lance";
    s.look = saberLook(2.0f);
    s.lifeSteps = 150;
    return s;
}

} // namespace

PieceLook lightsaberPicture() { return lightsaberLooks().mainLook; }

void buildLightsaber(const WeaponBuild& b) {
    const LightsaberTuning t;
    const PlainPieces pieces = buildPlainPieces(b, lightsaberLooks());
    SceneObject& o = *pieces.main.object;

    auto& main = addDriver<game::lightsab>(b, pieces.main, t.maniment);
    main.MainSabre = true;
    main.DoubleActive = t.startDouble;
    main.single = inOurUnits(main.single, t);
    main.doubled = inOurUnits(main.doubled, t);
    main.AutreSabre = buildEffect(b, o, "AutreSabre", t.besideAt);
    addLook(*main.AutreSabre, besideLook(t), b.red());
    main.doubleSabreApp = buildEffect(b, o, "doubleSabreApp", {0, 0});
    addLook(*main.doubleSabreApp, lowerBladeLook(t.lowerBlade), b.red());
    main.forceEclair = buildSign(b, o, "forceEclair", boltSign());
    main.forcePunch = buildSign(b, o, "forcePunch", ringSign());
    main.forceEclairPower = buildForce(b, "forceEclairPower", boltLook(t), t.boltLife, t.boltHit,
                                       inkColor(Ink::Gold, b.red()), t.sparks);
    main.forcePunchPower = buildForce(b, "forcePunchPower", punchLook(), t.punchLife, t.punchHit,
                                      inkColor(Ink::SideLight, b.red()), t.sparks);
    main.punchSteps = t.punchSteps;
    main.punchSpeed = t.punchSpeed;
    main.PowerAbility = b.clip("sabreswitch");
    main.PowerAbilityElectric = b.clip("forcebolt");
    main.PowerAbilityForcePunch = b.clip("forcepunch");

    if (pieces.second.object) {
        auto& other = addDriver<game::lightsab>(b, pieces.second, t.maniment);
        other.PowerAbility = main.PowerAbility;
    }
    buildPool(b, thrownSaberSpec(), 2, b.red() ? &b.manager.LightSaberRouge : &b.manager.LightSaberBleu);
}

} // namespace content::weapons
