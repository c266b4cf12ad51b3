// The punch (row 9): a glove on each hand, both driven by the gauntlets' one driver on the
// main glove; their cuffs show whether the rocket punch is ready, jets light up at the wrists
// while the gloves rocket, and two fists fly off along the aim.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Effector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/ReadyColours.h"
#include "game/weapons/powers/Gauntlet.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct PunchTuning {
    BodyTuning body{0.55f, 0.3f, 0.4f, 2.0f};
    HitTuning hit{0.065f, 2.0f, 2.0f, 1.6f, 1.6f};
    int readyAfter = 100;      // Cooldown at the start: ready when the fight's weapons may arm
    // The rocket: both gloves driven at 30 units/s for 29 steps (the own glove at 25), then the
    // fists thrown at 50 units/s.
    float speed = 30;
    float speedMain = FighterTuning{}.speed;   // the other hand follows the stick at 13 / 1.7
    float fistMass = 0.5f;
    float fistGravity = 0.1f;
    int fistLife = 60;
    HitTuning fistHit{0.12f, 2.4f, 2.4f, 2.0f, 2.0f};
    Vec2 cuff{0, 0.05f};
    Color jetColor{1.0f, 0.6f, 0.2f};
};

PieceLook gloveLook() {
    PieceLook g;
    g.parts = {rounded({0.8f, 0.75f}, {0, 0.55f}, 0.3f, Ink::Side, 1), rounded({0.3f, 0.4f}, {-0.33f, 0.45f}, 0.14f, Ink::Side, 2),
               glow(box({0.35f, 0.05f}, {0.05f, 0.75f}, Ink::SideLight, 3))};
    g.colliders = {circleCollider(0.8f, {0, 0.55f})};
    return g;
}

PlainTuning punchTuning() {
    const PunchTuning p;
    PlainTuning t;
    t.base = "Punch";
    t.main = {&W::Punch1, &W::Punch2};
    t.second = {&W::Punch11, &W::Punch22};
    t.body = p.body;
    t.hit = p.hit;
    t.mainLook = gloveLook();
    t.secondLook = t.mainLook;
    return t;
}

// The cuff, which the gauntlets paint: black while the punch recovers, white when it is ready.
SpriteRenderer& addCuff(SceneObject& glove, const PunchTuning& t, bool red) {
    return addPart(glove, rounded({0.5f, 0.35f}, t.cuff, 0.08f, Ink::White, 0), game::ready::Black, red);
}

ParticleSystem& jetStream(SceneObject& o, Color c, int rate) {
    auto& ps = o.addComponent<ParticleSystem>();
    ps.maxParticles = 48;
    ps.loop = true;
    ps.playOnEnable = true;
    ps.rateOverTime = float(rate);
    ps.startSpeed = 8;
    ps.speedRandomness = 0.4f;
    ps.coneAngle = 24;
    ps.startLifetime = 0.25f;
    ps.startSize = 0.42f;
    ps.endSize = 0.06f;
    ps.startColor = Color(1, 0.9f, 0.5f, 1);
    ps.endColor = c.withAlpha(0);
    ps.sortingOrder = kWeaponOrder - 1;
    return ps;
}

// A jet at the wrist, blowing back along the glove's -y.
SceneObject* buildJet(const WeaponBuild& b, const PunchTuning& t, SceneObject& glove, const char* name) {
    SceneObject* o = b.scene.createObject(name, &glove);
    o->transform().setLocalPosition({0, -0.15f, 0});
    o->transform().setLocalAngle(180);
    addPart(*o, glow(poly({{-0.22f, 0}, {0, 1.1f}, {0.22f, 0}}, Ink::Gold, -2)), t.jetColor.withAlpha(0.85f), b.red());
    jetStream(*o, t.jetColor, 90);
    o->setActive(false);
    return o;
}

// A flying fist: its knuckles lead along -y (the gauntlets turn it to the aim + 90 degrees),
// its jet trails along +y.
SceneObject* buildFist(const WeaponBuild& b, const PunchTuning& t, const char* base) {
    PowerObjectSpec s;
    s.name = objectName(b, base, false);
    s.parent = poolRoot(b);
    s.lifeSteps = t.fistLife;
    s.mass = t.fistMass;
    s.gravityScale = t.fistGravity;
    s.hits = true;
    s.hit = t.fistHit;
    s.look.parts = {rounded({0.8f, 0.75f}, {0, -0.3f}, 0.3f, Ink::Side, 1), rounded({0.4f, 0.3f}, {-0.33f, -0.22f}, 0.14f, Ink::Side, 2),
                    glow(box({0.5f, 0.06f}, {0, -0.58f}, Ink::SideLight, 3)), rounded({0.5f, 0.35f}, {0, 0.2f}, 0.08f, Ink::Steel, 1)};
    s.look.colliders = {circleCollider(0.8f, {0, -0.3f})};
    SceneObject* o = buildPowerObject(b, s);
    SceneObject* jet = b.scene.createObject("Fist Jet", o);
    jet->transform().setLocalPosition({0, 0.4f, 0});
    addPart(*jet, glow(poly({{-0.2f, 0}, {0, 0.9f}, {0.2f, 0}}, Ink::Gold, -2)), t.jetColor.withAlpha(0.85f), b.red());
    jetStream(*jet, t.jetColor, 110);
    return o;
}

} // namespace

PieceLook punchPicture() {
    PieceLook look = gloveLook();
    look.parts.insert(look.parts.begin(), rounded({0.5f, 0.35f}, {0, 0.05f}, 0.08f, Ink::White));
    return look;
}

void buildPunch(const WeaponBuild& b) {
    const PunchTuning t;
    const bool red = b.red();
    PlainPieces pieces = buildPlainPieces(b, punchTuning());
    SceneObject& glove = *pieces.main.object;
    SceneObject& other = *pieces.second.object;
    auto& gauntlet = addDriver<game::Gauntlet>(b, pieces.main, 0);
    gauntlet.Cooldown = t.readyAfter;
    gauntlet.speed = t.speed;
    gauntlet.speedMain = t.speedMain;
    gauntlet.BoomGrab = glove.getComponent<HingeJoint>();
    gauntlet.AutreMain = b.side.own.offHand;
    gauntlet.AutreGloves = &other;
    gauntlet.Directionplayer = b.side.own.driver;
    gauntlet.imageGant = &addCuff(glove, t, red);
    gauntlet.autreImageGant = &addCuff(other, t, red);
    gauntlet.Propulse1 = buildJet(b, t, glove, "Propulse1");
    gauntlet.Propulse2 = buildJet(b, t, other, "Propulse2");
    gauntlet.PunchJet1 = buildFist(b, t, "PunchJet1");
    gauntlet.PunchJet2 = buildFist(b, t, "PunchJet2");
    // The field the gauntlets set at their start has no blast to ride on: a push of 1060 round
    // the glove at all times would throw whatever comes near it, so it stays switched off.
    KnockBackField field = buildKnockBackField(b, glove, {0, 0.55f});
    field.effector->gameObject()->setActive(false);
    gauntlet.KnockBack = field.effector;
    gauntlet.KnockBackTaille = field.area;
    gauntlet.PowerAbility = b.clip("rocketpunch");
}

} // namespace content::weapons
