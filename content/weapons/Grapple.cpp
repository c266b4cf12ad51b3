// The grappling hook (row 3): the hook on its rope in the weapon hand, the reel in the other.
// The hook is the weapon's own body: it swings in the hand like any weapon, and its throw flies
// it free on the rope (GrappinHold lets go of the hand while the rope is out). Its resting claw
// (folded) and flying claw (open) are two looks on the hook's own body, each with its collider.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Joint.h"
#include "engine/render/LineRenderer.h"
#include "game/Layers.h"
#include "game/weapons/space/GrappinHold.h"
#include "game/weapons/space/grappin.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct GrappleTuning {
    BodyTuning body{0.45f, 0.3f, 0.3f, 1.5f};
    HitTuning hit{0.07f, 2.0f, 1.8f, 1.4f, 1.4f};   // a little under the common hits (DAMAGE 0.08)
    float maniment = 260;       // the resting hook's steering
    // The pull: the arm goes along the rope at -speed * ln(rope) units a second (some 27 units/s
    // from 6 units, 10 at 2), the hook is reeled in at 3.75 units/s while the rope is over 5.
    // The hook's own steering by `speed` is against the stick and a fortieth of maniment's.
    float speed = -15;
    float shoot = 11;           // the throw: 13.2 units of impulse, some 29 units/s
    int cooldown = 0;           // the hook may be thrown again as soon as it is stowed
    float aim = -35;
    float ropeWidth = 0.13f;
    Color rope{0.80f, 0.64f, 0.38f, 1};      // at the arm
    Color ropeEnd{0.98f, 0.88f, 0.60f, 1};   // at the hook
};

// The shaft with its rope eye, always on the hook.
PieceLook shaftLook() {
    PieceLook look;
    look.parts = {ring(0.34f, 0.08f, {0, 0.05f}, Ink::SteelDark, 1), rounded({0.14f, 1.05f}, {0, 0.65f}, 0.05f, Ink::Steel),
                  box({0.26f, 0.14f}, {0, 1.12f}, Ink::Side, 2)};
    look.colliders = {boxCollider({0.16f, 1.0f}, {0, 0.65f})};
    return look;
}

// The claw folded along the shaft: the hook at rest.
PieceLook restingClaw() {
    PieceLook look;
    look.parts = {poly({{-0.08f, 1.1f}, {-0.3f, 1.35f}, {-0.2f, 1.62f}, {-0.04f, 1.3f}}, Ink::Side, 3),
                  poly({{0.08f, 1.1f}, {0.3f, 1.35f}, {0.2f, 1.62f}, {0.04f, 1.3f}}, Ink::Side, 3),
                  poly({{-0.07f, 1.15f}, {0.07f, 1.15f}, {0, 1.75f}}, Ink::SteelDark, 4)};
    look.colliders = {boxCollider({0.6f, 0.6f}, {0, 1.4f})};
    return look;
}

// The claw spread wide: the hook in flight, ready to bite.
PieceLook flyingClaw() {
    PieceLook look;
    look.parts = {poly({{-0.06f, 1.1f}, {-0.62f, 1.3f}, {-0.72f, 1.72f}, {-0.5f, 1.5f}, {-0.05f, 1.3f}}, Ink::Side, 3),
                  poly({{0.06f, 1.1f}, {0.62f, 1.3f}, {0.72f, 1.72f}, {0.5f, 1.5f}, {0.05f, 1.3f}}, Ink::Side, 3),
                  poly({{-0.08f, 1.12f}, {0.08f, 1.12f}, {0, 1.85f}}, Ink::Gold, 4)};
    look.colliders = {boxCollider({1.3f, 0.7f}, {0, 1.45f})};
    return look;
}

// The reel the rope winds on, in the other hand.
PieceLook reelLook() {
    PieceLook look;
    look.parts = {rounded({0.14f, 0.5f}, {0, 0.25f}, 0.05f, Ink::Dark), disc(0.8f, {0, 0.8f}, Ink::SideDark, 1),
                  ring(0.56f, 0.1f, {0, 0.8f}, Ink::Wood, 2), disc(0.16f, {0, 0.8f}, Ink::Gold, 3),
                  box({0.08f, 0.36f}, {0.25f, 0.98f}, Ink::Steel, 3)};
    look.colliders = {circleCollider(0.8f, {0, 0.8f})};
    return look;
}

SceneObject* look(const WeaponBuild& b, SceneObject* hook, const char* name, const PieceLook& l) {
    SceneObject* o = b.scene.createObject(name, hook);
    o->setTag(game::tags::Weapon);
    o->setLayer(hook->layer());
    addLook(*o, l, b.red());
    return o;
}

PieceLook grappleLook() {
    PieceLook l = shaftLook();
    for (const Part& p : restingClaw().parts) l.parts.push_back(p);
    return l;
}

} // namespace

PieceLook grapplePicture() { return grappleLook(); }

void buildGrapple(const WeaponBuild& b) {
    const GrappleTuning t;
    const PieceLook shaft = shaftLook(), reel = reelLook();
    Piece hook = buildPiece(b, {"Grappin", false, &shaft, t.body, t.hit, Mount::Hands, t.aim});
    fillSlot(b, {&W::Grappin1, &W::Grappin2}, hook.object);
    Piece second = buildPiece(b, {"Grappin", true, &reel, t.body, t.hit, Mount::Hands, -t.aim * 0.5f});
    fillSlot(b, {&W::Grappin11, &W::Grappin22}, second.object);

    SceneObject* resting = look(b, hook.object, "Grab Static", restingClaw());
    SceneObject* flying = look(b, hook.object, "Grab Shoot", flyingClaw());

    // The rope, in world space from the hook to the arm.
    SceneObject* ropeObject = b.scene.createObject("Fil Du Grappin", hook.object);
    auto& rope = ropeObject->addComponent<LineRenderer>();
    rope.points = {{0, 0, 0}, {0, 0, 0}};
    rope.startWidth = rope.endWidth = t.ropeWidth;
    rope.startColor = t.ropeEnd;
    rope.endColor = t.rope;
    rope.sortingOrder = kWeaponOrder - 1;
    ropeObject->setActive(false);

    auto& g = addDriver<game::grappin>(b, hook, t.maniment);
    g.bras = b.side.own.armTip;
    g.filDuGrappin = &rope;
    g.speed = t.speed;
    g.shoot = t.shoot;
    g.Cooldown = t.cooldown;
    g.GrabStatic = resting;
    g.GrabShoot = flying;
    g.PowerAbility = b.clip("grapple");

    auto& hold = hook.object->addComponent<game::GrappinHold>();
    hold.hook = &g;
    hold.hold = hook.object->getComponent<HingeJoint>();
}

} // namespace content::weapons
