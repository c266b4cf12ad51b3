// The knife (row 12): the blade that shows when it is ready, its slash, which carries the
// fighter along (a crescent of light that cuts what it meets), and the trace the slash leaves.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/SceneNames.h"
#include "game/weapons/space/Knife.h"
#include "game/weapons/space/teleportKnife.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct KnifeTuning {
    BodyTuning body{0.3f, 0.3f, 0.3f, 1.5f};
    HitTuning hit{0.06f, 1.8f, 2.0f, 1.5f, 1.5f};
    float aim = -35;
    // The slash: thrown at 50 x its unit aim, it leaves at 25 units/s and flies 7 steps
    // (3.5 units) before it carries the fighter; the torso lands half the slash's lead beyond
    // it, some 7 to 8 units from where it stood.
    float sliceMass = 2.0f;
    HitTuning sliceHit{0.09f, 2.0f, 2.2f, 1.6f, 1.6f};
    int sliceLife = 40;          // steps: the slash switches itself off at 15; this is the backstop
    float xVeloce = 0;           // the fighter comes out with a small hop: (0, 4.4) / 1.1
    float yVeloce = 4.4f;
    float traceAlpha = 0.75f;
};

PieceLook knifeLook() {
    PieceLook look;
    // The blade first: it is the knife's own sprite, the one its readiness is painted on. A
    // broad blade with a clipped point, an edge line, a guard and a wrapped grip.
    look.parts = {poly({{-0.17f, 0.44f}, {0.17f, 0.44f}, {0.17f, 1.45f}, {-0.02f, 2.0f}, {-0.17f, 1.62f}}, Ink::Steel, 0),
                  glow(poly({{0.07f, 0.5f}, {0.13f, 0.5f}, {0.13f, 1.44f}, {0.02f, 1.78f}}, Ink::White, 1)),
                  rounded({0.24f, 0.7f}, {0, 0.04f}, 0.09f, Ink::Side, 1), box({0.24f, 0.06f}, {0, -0.1f}, Ink::SideDark, 2),
                  box({0.24f, 0.06f}, {0, 0.12f}, Ink::SideDark, 2), rounded({0.6f, 0.13f}, {0, 0.4f}, 0.05f, Ink::Dark, 2)};
    look.colliders = {boxCollider({0.34f, 1.5f}, {0, 1.2f})};
    return look;
}

PowerObjectSpec sliceSpec(const KnifeTuning& t) {
    PowerObjectSpec s;
    s.name = game::names::SliceTeleportation;
    // A crescent of light, thickest in its middle.
    std::vector<Vec2> arc;
    constexpr int kPoints = 9;
    for (int i = 0; i < kPoints; ++i) {
        float u = float(i) / float(kPoints - 1) * 2 - 1;
        arc.push_back({u * 0.85f, 0.35f - 0.35f * u * u});
    }
    for (int i = kPoints - 1; i >= 0; --i) {
        float u = float(i) / float(kPoints - 1) * 2 - 1;
        arc.push_back({u * 0.75f, 0.05f - 0.2f * u * u});
    }
    s.look.parts = {glow(poly(arc, Ink::SideLight, 1)), glow(disc(0.5f, {0, 0.15f}, Ink::White, 2))};
    s.look.colliders = {boxCollider({1.5f, 0.4f}, {0, 0.15f})};
    s.lifeSteps = t.sliceLife;
    s.mass = t.sliceMass;
    s.gravityScale = 0;
    s.hits = true;
    s.hit = t.sliceHit;
    return s;
}

} // namespace

PieceLook knifePicture() { return knifeLook(); }

void buildKnife(const WeaponBuild& b) {
    const KnifeTuning t;
    Scene& scene = b.scene;
    const bool red = b.red();
    const PieceLook look = knifeLook();
    Piece knife = buildPiece(b, {"Knife", false, &look, t.body, t.hit, Mount::Hands, t.aim});
    fillSlot(b, {&W::Knife1, &W::Knife2}, knife.object);

    // The slash, with the teleport that carries the knife's own fighter along.
    SceneObject* slice = buildPowerObject(b, sliceSpec(t));
    SceneObject* sparks = scene.createObject("Slice Sparks", slice);
    auto& p = sparks->addComponent<ParticleSystem>();
    p.maxParticles = 32;
    p.loop = true;
    p.playOnEnable = true;
    p.rateOverTime = 90;
    p.startSpeed = 1.2f;
    p.spawnRadius = 0.5f;
    p.startLifetime = 0.25f;
    p.startSize = 0.22f;
    p.endSize = 0.02f;
    p.startColor = inkColor(Ink::SideLight, red);
    p.endColor = inkColor(Ink::Side, red).withAlpha(0);
    p.sortingOrder = kWeaponOrder - 1;
    auto& jump = slice->addComponent<game::teleportKnife>();
    jump.Corps = b.side.own.torso ? &b.side.own.torso->object() : nullptr;
    jump.PointToChange = b.side.own.root;
    jump.xVeloce = t.xVeloce;
    jump.yVeloce = t.yVeloce;
    jump.prepare();

    // The trace from where the slash left to the knife, in world space.
    SceneObject* traceObj = scene.createObject("Trace Knife", knife.object);
    auto& trace = traceObj->addComponent<LineRenderer>();
    trace.useWorldSpace = true;
    trace.points = {{0, 0, 0}, {0, 0, 0}};
    trace.startWidth = trace.endWidth = 0;
    trace.startColor = inkColor(Ink::SideLight, red).withAlpha(t.traceAlpha);
    trace.endColor = Color::white().withAlpha(t.traceAlpha);
    trace.sortingOrder = kWeaponOrder - 1;
    trace.setEnabled(false);

    KnockBackField field = buildKnockBackField(b, *knife.object, {0, 1.2f});
    auto& d = addDriver<game::Knife>(b, knife, 0);
    d.IsBlue = !red;
    d.TraceKnife = &trace;
    d.SliceKnife = slice;
    d.KnockBack = field.effector;
    d.KnockBackTaille = field.area;
    d.PowerAbility = b.clip("knifeslash");
}

} // namespace content::weapons
