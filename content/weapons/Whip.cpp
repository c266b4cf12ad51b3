// The whip (no catalogue row; a practice fight takes it by name): a leather rope from the
// hand to a weighted tip that the stick flings out, its trail, the ready sign on the tip, and
// the crack's flash.
#include <cmath>
#include <vector>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/KnockBack.h"
#include "game/weapons/melee/WhipCrack.h"
#include "game/weapons/melee/fouet.h"

namespace content::weapons {
namespace {

using namespace eng;

struct WhipTuning {
    // A light tip with some drag: the cube-law spring flings it out and lets it swing past
    // the target and back, rather than orbiting it.
    BodyTuning body{0.3f, 0.15f, 1.4f, 1.5f};
    HitTuning hit{0.08f, 2.0f, 1.8f, 1.4f, 1.4f};
    float speed = 1200;          // direct push: 6 units of force at full reach
    float springReach = 14;      // the target is at most 10 from the arm; the tip may trail it by as much again
    int yoyoPower = 0;           // nothing holds the tip at the start
    int readyAfter = 100;        // Cooldown at the start: ready when the fight's weapons may arm
    float tipDiameter = 0.56f;
    // The rope: thin at the tip, thick at the hand, from the side's colour to the leather.
    int ropePoints = game::fouet::kRopePoints;
    float ropeTipWidth = 0.09f;
    float ropeHandWidth = 0.22f;
    Color leather{0.36f, 0.22f, 0.12f, 1};
    // The trail of the tip: pale until the whip is ready, then the side's colour.
    Color trailUnready{0.85f, 0.85f, 0.88f, 0.8f};
    int trailRate = 70;
    float trailLifetime = 0.28f;
    float trailSize = 0.42f;
    Color signUnready{0.42f, 0.43f, 0.48f, 1};
    float signDiameter = 0.18f;
    // The crack: a star burst along the tip's flight with a spray of sparks.
    float crackSpeed = 20;
    int crackRearm = 25;
    float flashSize = 1.7f;
    int flashSteps = 9;
    int flashSparks = 16;
};

PieceLook tipLook(const WhipTuning& t) {
    PieceLook look;
    look.parts = {disc(t.tipDiameter, {0, 0}, Ink::Side, 1), ring(t.tipDiameter * 0.72f, 0.06f, {0, 0}, Ink::SideLight, 2)};
    look.colliders = {circleCollider(t.tipDiameter, {0, 0})};
    return look;
}

// A five-pointed burst, its long point along the tip's flight, in a ring of the side's colour.
PieceLook flashLook(const WhipTuning& t) {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        const float r = t.flashSize * (i % 2 == 0 ? (i == 0 ? 1.0f : 0.6f) : 0.17f);
        const float a = float(i) * 36.0f * kDeg2Rad;
        star.push_back({-std::sin(a) * r * 0.75f, std::cos(a) * r});
    }
    PieceLook look;
    look.parts = {glow(ring(t.flashSize * 1.1f, 0.12f, {0, 0}, Ink::SideLight, 3)), glow(poly(star, Ink::White, 4)),
                  glow(disc(t.flashSize * 0.3f, {0, 0}, Ink::SideLight, 5))};
    return look;
}

SceneObject* buildFlash(const WeaponBuild& b, const WhipTuning& t) {
    SceneObject* o = b.scene.createObject(objectName(b, "Fouet Claque", false));
    addLook(*o, flashLook(t), b.red());
    auto& sparks = o->addComponent<ParticleSystem>();
    sparks.maxParticles = 32;
    sparks.playOnEnable = true;
    sparks.duration = 0.05f;
    sparks.burstOnPlay = t.flashSparks;
    sparks.coneAngle = 70;
    sparks.startSpeed = 9;
    sparks.speedRandomness = 0.5f;
    sparks.startLifetime = 0.25f;
    sparks.startSize = 0.18f;
    sparks.startColor = {1, 0.97f, 0.8f, 1};
    sparks.endColor = inkColor(Ink::Side, b.red()).withAlpha(0);
    sparks.sortingOrder = kWeaponOrder + 6;
    o->addComponent<Lifetime>(t.flashSteps);
    o->setActive(false);
    return o;
}

} // namespace

std::vector<SceneObject*> buildWhip(const WeaponBuild& b) {
    const WhipTuning t;
    const bool red = b.red();
    const PieceLook look = tipLook(t);
    PieceSpec spec;
    spec.base = "Fouet";
    spec.look = &look;
    spec.body = t.body;
    spec.hit = t.hit;
    spec.hinged = false;
    Piece tip = buildPiece(b, spec);
    SceneObject* o = tip.object;

    auto& sign = o->addComponent<SpriteRenderer>(Shape::circle(t.signDiameter), t.signUnready, kWeaponOrder + 3);

    auto& rope = o->addComponent<LineRenderer>();
    rope.useWorldSpace = true;
    rope.setPositionCount(t.ropePoints);
    for (int i = 0; i < t.ropePoints; ++i) rope.setPosition(i, o->transform().position());
    rope.startWidth = t.ropeTipWidth;
    rope.endWidth = t.ropeHandWidth;
    rope.startColor = inkColor(Ink::Side, red);
    rope.endColor = t.leather;
    rope.sortingOrder = kWeaponOrder - 1;

    SceneObject* trail = b.scene.createObject("Trail", o);
    auto& ps = trail->addComponent<ParticleSystem>();
    ps.maxParticles = 48;
    ps.loop = true;
    ps.playOnEnable = true;
    ps.rateOverTime = float(t.trailRate);
    ps.startSpeed = 0.3f;
    ps.startLifetime = t.trailLifetime;
    ps.startSize = t.trailSize;
    ps.endSize = 0;
    ps.startColor = t.trailUnready;
    ps.endColor = t.trailUnready.withAlpha(0);
    ps.sortingOrder = kWeaponOrder - 2;

    SceneObject* target = b.scene.createObject(objectName(b, "Fouet Cible", false), b.side.own.root);
    target->setActive(false);

    // The field the whip sets at its start has no blast to ride on: a push of 1030 around the
    // tip at all times would throw whatever comes near it, so it stays switched off.
    KnockBackField field = buildKnockBackField(b, *o, {0, 0});
    field.effector->gameObject()->setActive(false);

    auto& whip = o->addComponent<game::fouet>();
    wireDriver(b, whip);
    whip.Bras = b.side.own.armTip;
    whip.speed = t.speed;
    whip.springReach = t.springReach;
    whip.yoyoPower = t.yoyoPower;
    whip.Cooldown = t.readyAfter;
    whip.YOYO = trail;
    whip.TrailYOYO = &ps;
    whip.IsBlue = !red;
    whip.filDuYoyo = &rope;
    whip.ImageIsReady = &sign;
    whip.KnockBack = field.effector;
    whip.KnockBackTaille = field.area;
    whip.PositionCible = &target->transform();

    auto& crack = o->addComponent<game::WhipCrack>();
    crack.whip = &whip;
    crack.crackSpeed = t.crackSpeed;
    crack.rearmSteps = t.crackRearm;
    crack.flash = buildFlash(b, t);
    crack.sound = b.clip("whipcrack");
    return {o, target};
}

} // namespace content::weapons
