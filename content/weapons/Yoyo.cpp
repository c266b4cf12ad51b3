// The yoyo (row 6): a weight on a string from the hand, with a trail. Its cap shows whether the
// power is ready; the power blows up at the yoyo.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/melee/Yoyo.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct YoyoTuning {
    BodyTuning body{0.4f, 0.5f, 0.4f, 0.5f};
    HitTuning hit{0.1f, 2.0f, 1.8f, 1.4f, 1.4f};
    float speed = 1000;          // steering: a force of YoyoMoove * speed * 1.2 * step length
    float string = 1.8f;         // the string's length from the hand (it goes slack when shorter)
    float aim = -35;             // where it starts, from straight up
    float diameter = 0.95f;
    float capDiameter = 0.36f;   // the ready indicator in the middle
    float stringWidth = 0.05f;
    // The trail left behind the flying yoyo.
    StreamSpec trail{.rate = 45, .seconds = 0.3f, .size = 0.5f, .fromAlpha = 0.6f};
    // The blast: a flash wider than the knock-back field's reach, sparks, and the disc that hurts
    // for 4 steps (the field with it).
    BlastSpec blast{.name = "Explosion Yoyo", .flashDiameter = 3.2f, .sparks = 30, .lookSteps = 30,
                    .hitDiameter = 1.5f, .hitSteps = 4, .hit = {0.15f, 2.0f, 2.0f, 1.6f, 1.6f}};
    const char* sound = "yoyo";
};

// Centred on the yoyo (the string is a line from the hand).
PieceLook yoyoLook(const YoyoTuning& t) {
    PieceLook look;
    look.parts = {disc(t.diameter, {0, 0}, Ink::Side, 1), ring(t.diameter * 0.66f, 0.09f, {0, 0}, Ink::SideLight, 2)};
    look.colliders = {circleCollider(t.diameter, {0, 0})};
    return look;
}

} // namespace

// The menus' picture: the yoyo hanging at the end of its string from the grip.
PieceLook yoyoPicture() {
    const YoyoTuning t;
    PieceLook look;
    look.parts = {glow(box({0.04f, 1.35f}, {0, 0.65f}, Ink::White)), disc(t.diameter, {0, 1.6f}, Ink::Side, 1),
                  ring(t.diameter * 0.66f, 0.09f, {0, 1.6f}, Ink::SideLight, 2), disc(t.capDiameter, {0, 1.6f}, Ink::Dark, 3)};
    return look;
}

void buildYoyo(const WeaponBuild& b) {
    const YoyoTuning t;
    Scene& scene = b.scene;
    const bool red = b.red();
    const PieceLook look = yoyoLook(t);
    PieceSpec spec{"Yoyo", false, &look, t.body, t.hit, Mount::Hands, t.aim};
    spec.hinged = false;
    Piece piece = buildPiece(b, spec);
    SceneObject* o = piece.object;
    fillSlot(b, {&W::Yoyo1, &W::Yoyo2}, o);

    // On its string, out along its aim.
    const Vec2 hand = holdingPoint(b, Mount::Hands, 0);
    const Vec2 out = hand + rotate({0, t.string}, red ? -t.aim : t.aim);
    o->transform().setPosition({out.x, out.y, 0});
    auto& string = o->addComponent<DistanceJoint>();
    string.setConnectedBody(holderOf(b, Mount::Hands, 0));
    string.distance = t.string;
    string.autoConfigureDistance = false;
    string.maxDistanceOnly = true;

    SceneObject* cap = scene.createObject("Yoyo Cap", o);
    auto& indicator = cap->addComponent<SpriteRenderer>(Shape::circle(t.capDiameter), game::Yoyo::kCapBlue, kWeaponOrder + 3);
    auto& fil = o->addComponent<LineRenderer>();
    fil.points = {{hand.x, hand.y, 0}, {out.x, out.y, 0}};
    fil.startWidth = fil.endWidth = t.stringWidth;
    fil.startColor = fil.endColor = inkColor(Ink::White, red).withAlpha(0.9f);
    fil.sortingOrder = kWeaponOrder - 1;

    ParticleSystem& trail = addStream(b, *o, t.trail);
    // The looks go off on the yoyo, which stands frozen while they last.
    Blast boom = buildBlast(b, t.blast, o);

    auto& yoyo = addDriver<game::Yoyo>(b, piece, 0);
    yoyo.Bras = b.side.own.armTip;
    yoyo.speed = t.speed;
    yoyo.YOYO = o;
    yoyo.TrailYOYO = &trail;
    yoyo.ExplosionYoyo = boom.looks;
    yoyo.ExplosionYoyoCollider = boom.hits;
    yoyo.IsBlue = !red;
    yoyo.filDuYoyo = &fil;
    yoyo.ImageIsReady = &indicator;
    yoyo.KnockBack = boom.field.effector;
    yoyo.KnockBackTaille = boom.field.area;
    yoyo.PowerAbility = b.clip(t.sound);
}

} // namespace content::weapons
