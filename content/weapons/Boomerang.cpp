// The boomerang (no catalogue row; a practice fight takes it by name): a bent wooden blade in
// the side's colours held in the hand by its hinge, the trail it leaves while it flies, and the
// burst shown where a thrown boomerang hits.
#include <vector>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Joint.h"
#include "game/weapons/space/Boomerang.h"

namespace content::weapons {
namespace {

using namespace eng;

struct BoomerangTuning {
    // Light and hardly slowed by the air: thrown with 15.6 of impulse it leaves at 39 units/s
    // and spins at some 1400 degrees a second.
    BodyTuning body{0.4f, 0.2f, 0.05f, 0.15f};
    // Held: the design's held strength (thrown: 13 and 0.15, set by the boomerang itself).
    HitTuning hit{game::Boomerang::kHeldDamage, game::Boomerang::kHeldPush, 1.8f, 1.4f, 1.4f};
    float speed = 12;
    // The pull home, retrunspeed * distance squared / 7: thrown at full speed the boomerang turns
    // back some 12 units out and is caught on its way back, a second after the throw.
    float retrunspeed = 3.7f;
    float aim = -35;
    // The trail while it flies, and the burst where it hits.
    Particles trail{0, 90, 0.4f, 0.3f, 0.3f, 0.42f, 0.05f, 0.1f, 0, {1, 1, 1, 0.75f}, {1, 1, 1, 0}, kWeaponOrder - 1};
    Particles burst{18, 0, 7, 0.5f, 0.3f, 0.3f, 0.04f, 0.1f, 0, {1, 0.95f, 0.75f, 1}, {1, 0.6f, 0.2f, 0}, kWeaponOrder + 4};
    int burstSteps = 18;
};

PieceLook boomerangLook() {
    PieceLook look;
    // A V bent at its elbow, the grip at the lower end of one arm.
    look.parts = {poly({{-0.13f, -0.1f}, {0.13f, -0.1f}, {0.16f, 0.95f}, {0.9f, 1.4f}, {0.82f, 1.62f}, {-0.12f, 1.15f}}, Ink::Wood),
                  poly({{-0.06f, 0.3f}, {0.06f, 0.3f}, {0.08f, 0.95f}, {-0.05f, 1.05f}}, Ink::Side, 1),
                  poly({{0.2f, 1.12f}, {0.78f, 1.44f}, {0.74f, 1.52f}, {0.14f, 1.22f}}, Ink::Side, 1),
                  disc(0.16f, {0.02f, 1.08f}, Ink::Gold, 2)};
    look.colliders = {boxCollider({0.28f, 1.25f}, {0.01f, 0.5f}), boxCollider({0.85f, 0.3f}, {0.48f, 1.32f})};
    return look;
}

} // namespace

std::vector<SceneObject*> buildBoomerang(const WeaponBuild& b) {
    const BoomerangTuning t;
    const PieceLook look = boomerangLook();
    PieceSpec spec;
    spec.base = "Boomerang";
    spec.look = &look;
    spec.body = t.body;
    spec.hit = t.hit;
    spec.aim = t.aim;
    Piece piece = buildPiece(b, spec);
    SceneObject* o = piece.object;

    SceneObject* trail = buildEffect(b, *o, "Trail", {0.3f, 0.9f});
    Particles stream = t.trail;
    stream.from = lerp(inkColor(Ink::SideLight, b.red()), Color::white(), 0.3f).withAlpha(0.75f);
    stream.to = inkColor(Ink::Side, b.red()).withAlpha(0);
    addParticles(*trail, stream);

    SceneObject* burst = b.scene.createObject(objectName(b, "Boomerang Impact", false));
    addParticles(*burst, t.burst);
    burst->addComponent<Lifetime>(t.burstSteps);
    burst->setActive(false);

    auto& boomerang = o->addComponent<game::Boomerang>();
    wireDriver(b, boomerang);
    boomerang.bras = b.side.own.armTip;
    boomerang.speed = t.speed;
    boomerang.retrunspeed = t.retrunspeed;
    boomerang.BoomGrab = o->getComponent<HingeJoint>();
    boomerang.explosion = burst;
    boomerang.trail = trail;
    boomerang.PowerAbility = b.clip("boomerang");
    return {o};
}

} // namespace content::weapons
