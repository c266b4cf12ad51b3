// The lance (row 20): a long spear with a guard, a band that shows the power ready, and a streak
// from its point while it thrusts.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Joint.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/ReadyColours.h"
#include "game/weapons/melee/Lance.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct LanceTuning {
    BodyTuning body{0.6f, 0.25f, 0.3f, 1.4f};
    HitTuning hit{0.09f, 2.0f, 1.8f, 1.4f, 1.4f};
    float speed = 450;            // steering: a force of YoyoMoove * speed * step length
    // The thrust: the grip slides 0.1 a step forward (0.067 back), a stroke of 0.75 about
    // every 19 steps, between 3 and 4 strokes in the 70 steps.
    float NewAnchorSpeed = 0.1f;
    float aim = -60;
    float pointY = 3.6f;          // the tip
    float bandY = 0.75f;          // the ready band, just above the guard
    // The streak from the point while the lance thrusts.
    StreamSpec streak{.rate = 70, .seconds = 0.18f, .size = 0.32f, .speed = 2, .cone = 20, .fromAlpha = 0.9f,
                      .to = Ink::SideLight, .order = kWeaponOrder - 1};
    const char* sound = "lance";
};

PieceLook lanceLook(const LanceTuning& t) {
    PieceLook look;
    look.parts = {rounded({0.2f, 0.8f}, {0, -0.1f}, 0.07f, Ink::Dark),
                  poly({{-0.6f, 0.45f}, {0.6f, 0.45f}, {0.14f, 1.1f}, {-0.14f, 1.1f}}, Ink::Side, 1),
                  poly({{-0.16f, 0.6f}, {0.16f, 0.6f}, {0, t.pointY}}, Ink::SideLight, 0),
                  glow(poly({{-0.05f, 1.1f}, {0.05f, 1.1f}, {0, t.pointY - 0.4f}}, Ink::White, 1))};
    look.colliders = {boxCollider({0.26f, 2.9f}, {0, 2.05f}), boxCollider({1.2f, 0.3f}, {0, 0.6f})};
    return look;
}

} // namespace

PieceLook lancePicture() { return lanceLook(LanceTuning{}); }

void buildLance(const WeaponBuild& b) {
    const LanceTuning t;
    const bool red = b.red();
    const PieceLook look = lanceLook(t);
    Piece piece = buildPiece(b, {"Lance", false, &look, t.body, t.hit, Mount::Hands, t.aim});
    SceneObject* o = piece.object;
    fillSlot(b, {&W::Lance1, &W::Lance2}, o);

    SceneObject* band = b.scene.createObject("Lance Ready", o);
    band->transform().setLocalPosition({0, t.bandY, 0});
    auto& indicator = band->addComponent<SpriteRenderer>(Shape::rounded({0.5f, 0.16f}, 0.06f), game::ready::of(red),
                                                         kWeaponOrder + 3);

    SceneObject* streak = b.scene.createObject("Lance Thrust", o);
    streak->transform().setLocalPosition({0, t.pointY - 0.2f, 0});
    streak->transform().setLocalAngle(180);
    addStream(b, *streak, t.streak);
    streak->setActive(false);

    auto& lance = addDriver<game::Lance>(b, piece, 0);
    lance.speed = t.speed;
    lance.JointManche = o->getComponent<HingeJoint>();
    lance.YOYO = o;
    lance.IsBlue = !red;
    lance.NewAnchorSpeed = t.NewAnchorSpeed;
    lance.ImageIsReady = &indicator;
    lance.thrustTrail = streak;
    lance.PowerAbility = b.clip(t.sound);
}

} // namespace content::weapons
