// The axe (row 19): a wooden haft with a broad head in the side's colour and a steel edge;
// three diamond symbols along the haft; the shock of its landing: rock shards bursting out
// around the head in a ring of dust, solid, so that it throws off what it comes out under.
#include <cmath>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/weapons/melee/Hache.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct AxeTuning {
    BodyTuning body{0.7f, 0.35f, 0.3f, 1.2f};
    HitTuning hit{0.12f, 2.4f, 2.4f, 1.8f, 1.8f};
    float maniment = 380;      // steers the arm that holds the axe
    Vec2 head{0.42f, 2.15f};   // the head's centre, the axe's own units
    Vec2 headTrigger{1.0f, 1.3f};   // the head's feel for the ground
    float symbolsFrom = 0.4f, symbolsStep = 0.5f;
    // The leap and the slam, per step (the design's values).
    float leapForward = 150, leapUp = 1000, slamForward = 150, slamDown = -300, axeSlamDown = -500;
    // The shock: around the head where it lands.
    float shockDiameter = 2.6f;
    HitTuning shockHit{0.12f, 2.4f, 2.4f, 1.8f, 1.8f};
    int shockLife = 30;        // steps
    int dust = 40;
};

PlainTuning axeLook() {
    PlainTuning t;
    t.base = "Hache";
    t.main = {&W::Hache1, &W::Hache2};
    t.mainLook.parts = {rounded({0.17f, 2.4f}, {0, 0.95f}, 0.07f, Ink::Wood),
                        poly({{0.05f, 1.75f}, {0.55f, 1.55f}, {0.85f, 1.85f}, {0.85f, 2.55f}, {0.55f, 2.8f}, {0.05f, 2.55f}}, Ink::Side, 1),
                        glow(poly({{0.72f, 1.75f}, {0.85f, 1.85f}, {0.85f, 2.55f}, {0.72f, 2.65f}}, Ink::Steel, 2)),
                        box({0.26f, 0.7f}, {0, 2.15f}, Ink::Dark, 2)};
    t.mainLook.colliders = {boxCollider({0.85f, 1.1f}, {0.42f, 2.15f}), boxCollider({0.17f, 1.9f}, {0, 0.9f})};
    return t;
}

PieceLook diamondSymbol() {
    PieceLook l;
    l.parts = {poly({{0, 0.15f}, {0.11f, 0}, {0, -0.15f}, {-0.11f, 0}}, Ink::Side)};
    return l;
}

// Rock shards in a star around the head, a dust disc under them.
PieceLook shockLook(const AxeTuning& t) {
    PieceLook l;
    const Vec2 c = t.head;
    l.parts.push_back(glow(disc(t.shockDiameter, c, Ink::SideLight, -1)));
    const int shards = 7;
    for (int i = 0; i < shards; ++i) {
        const float a = 2 * kPi * float(i) / float(shards) + 0.3f;
        const float len = (i % 2 ? 1.0f : 1.35f) * t.shockDiameter * 0.5f;
        const Vec2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
        l.parts.push_back(poly({c + side * 0.22f, c + dir * len, c - side * 0.22f}, i % 2 ? Ink::SteelDark : Ink::Wood, 0));
    }
    l.parts.push_back(disc(0.5f, c, Ink::Side, 1));
    l.colliders = {circleCollider(t.shockDiameter, c)};
    return l;
}

SceneObject* buildShock(const WeaponBuild& b, const AxeTuning& t) {
    PowerObjectSpec spec;
    spec.name = objectName(b, "Montagne", false);
    spec.look = shockLook(t);
    spec.lifeSteps = t.shockLife;
    spec.kinematic = true;
    spec.hits = true;
    spec.hit = t.shockHit;
    SceneObject* shock = buildPowerObject(b, spec);

    SceneObject* at = b.scene.createObject("Poussiere", shock);
    at->transform().setLocalPosition({b.red() ? -t.head.x : t.head.x, t.head.y, 0});
    addParticles(*at, {.burst = t.dust, .speed = 8, .speedRandomness = 0.6f, .lifetime = 0.6f, .size = 0.3f, .endSize = 0.08f,
                       .gravity = 14, .from = inkColor(Ink::Wood, b.red()), .to = inkColor(Ink::SteelDark, b.red()).withAlpha(0),
                       .order = kWeaponOrder + 3});
    return shock;
}

} // namespace

PieceLook axePicture() { return axeLook().mainLook; }

void buildAxe(const WeaponBuild& b) {
    const AxeTuning t;
    PlainTuning look = axeLook();
    look.body = t.body;
    look.hit = t.hit;
    Piece axe = buildPlainPieces(b, look).main;
    SceneObject& o = *axe.object;
    // The head feels the ground (the landing shock), without pushing anything.
    auto& feel = o.addComponent<BoxCollider>(t.headTrigger);
    feel.setOffset({b.red() ? -t.head.x : t.head.x, t.head.y});
    feel.setTrigger(true);

    const FighterRefs& f = b.side.own;
    auto& h = addDriver<game::Hache>(b, axe, t.maniment);
    h.isBlue = !b.red();
    h.symboleUlt = buildSymbol(b, o, {0, t.symbolsFrom}, diamondSymbol());
    h.symboleUlt1 = buildSymbol(b, o, {0, t.symbolsFrom + t.symbolsStep}, diamondSymbol());
    h.symboleUlt2 = buildSymbol(b, o, {0, t.symbolsFrom + 2 * t.symbolsStep}, diamondSymbol());
    h.Montagne = buildShock(b, t);
    h.Bras = f.forearm ? f.forearm->getComponent<RigidBody>() : nullptr;
    h.AutreBras = f.offForearm ? f.offForearm->getComponent<RigidBody>() : nullptr;
    h.Corps = f.torso;
    h.leapForward = t.leapForward;
    h.leapUp = t.leapUp;
    h.slamForward = t.slamForward;
    h.slamDown = t.slamDown;
    h.axeSlamDown = t.axeSlamDown;
    h.PowerAbility = b.clip("slam");
}

} // namespace content::weapons
