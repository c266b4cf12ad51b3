// The spear (row 24): the spear in the throwing hand and its butt in the other, driven by the
// spear thrower; an arrowhead symbol on the shaft; the spear it throws, point first, with a
// streak behind it.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "game/weapons/melee/Lancier.h"
#include "game/weapons/melee/PointFirst.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct SpearTuning {
    BodyTuning body;
    HitTuning hit;
    float maniment = 260;     // drives the throwing arm forward
    float ReculLance = 130;   // and the other arm back
    float aim = -55;
    Vec2 symbolAt{0, 1.7f};
    // The thrown spear: the impulse of 25 throws it at about 30 units a second.
    float thrownMass = 0.8f;
    float thrownGravity = 0.5f;
    HitTuning thrownHit{0.1f, 2.0f, 2.2f, 1.6f, 1.6f};
    int thrownLife = 150;     // steps; the cool-down is 200
    int streakRate = 90;
};

PlainTuning spearLook() {
    PlainTuning t;
    t.base = "Spear";
    t.main = {&W::Spear1, &W::Spear2};
    t.second = {&W::Spear11, &W::Spear22};
    t.mainLook.parts = {rounded({0.13f, 2.9f}, {0, 1.1f}, 0.05f, Ink::Wood),
                        poly({{0, 2.45f}, {0.24f, 2.85f}, {0, 3.55f}, {-0.24f, 2.85f}}, Ink::Side, 1), box({0.2f, 0.16f}, {0, 2.45f}, Ink::Dark, 2)};
    t.mainLook.colliders = {boxCollider({0.45f, 1.1f}, {0, 3.0f}), boxCollider({0.13f, 2.5f}, {0, 1.1f})};
    t.secondLook.parts = {rounded({0.13f, 0.9f}, {0, 0}, 0.05f, Ink::Wood), box({0.2f, 0.18f}, {0, -0.45f}, Ink::SideDark, 1)};
    t.secondLook.colliders = {boxCollider({0.15f, 0.9f}, {0, 0})};
    return t;
}

PieceLook arrowSymbol() {
    PieceLook l;
    l.parts = {poly({{0, 0.2f}, {0.16f, -0.02f}, {0.07f, -0.02f}, {0.07f, -0.18f}, {-0.07f, -0.18f}, {-0.07f, -0.02f},
                     {-0.16f, -0.02f}},
                    Ink::Side)};
    return l;
}

SceneObject* buildThrownSpear(const WeaponBuild& b, const SpearTuning& t) {
    PowerObjectSpec spec;
    spec.name = objectName(b, "Lance Envoi", false);
    spec.look = spearLook().mainLook;
    spec.look.parts.push_back(glow(box({0.05f, 2.2f}, {0, 1.2f}, Ink::SideLight, 1)));
    spec.lifeSteps = t.thrownLife;
    spec.mass = t.thrownMass;
    spec.gravityScale = t.thrownGravity;
    spec.hits = true;
    spec.hit = t.thrownHit;
    SceneObject* spear = buildPowerObject(b, spec);
    spear->addComponent<game::PointFirst>();

    SceneObject* streak = b.scene.createObject("Trainee", spear);
    streak->transform().setLocalPosition({0, 0.4f, 0});
    addParticles(*streak, {.rate = float(t.streakRate), .speed = 0.3f, .lifetime = 0.3f, .endSize = 0.02f, .spawnRadius = 0.1f,
                           .from = inkColor(Ink::SideLight, b.red()), .to = inkColor(Ink::Side, b.red()).withAlpha(0),
                           .order = kWeaponOrder - 1});
    return spear;
}

} // namespace

PieceLook spearPicture() { return spearLook().mainLook; }

void buildSpear(const WeaponBuild& b) {
    const SpearTuning t;
    PlainTuning look = spearLook();
    look.body = t.body;
    look.hit = t.hit;
    look.aim = t.aim;
    PlainPieces pieces = buildPlainPieces(b, look);

    const FighterRefs& f = b.side.own;
    auto& l = addDriver<game::Lancier>(b, pieces.main, t.maniment);
    l.isBlue = !b.red();
    l.ReculLance = t.ReculLance;
    l.symboleUlt = buildSymbol(b, *pieces.main.object, t.symbolAt, arrowSymbol());
    l.Montagne = buildThrownSpear(b, t);
    l.Bras = f.forearm ? f.forearm->getComponent<RigidBody>() : nullptr;
    l.AutreBras = f.offForearm ? f.offForearm->getComponent<RigidBody>() : nullptr;
    l.Corps = f.torso;
    l.PowerAbility = b.clip("throw");
}

} // namespace content::weapons
