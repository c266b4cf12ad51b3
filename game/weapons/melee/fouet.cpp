#include "game/weapons/melee/fouet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Layers.h"
#include "game/weapons/KnockBack.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void fouet::start() {
    // A rope of fewer than 4 points could not hold its tip, middle and arm.
    if (filDuYoyo && filDuYoyo->positionCount() < kRopePoints) filDuYoyo->setPositionCount(kRopePoints);
    nbFilCoin = filDuYoyo ? filDuYoyo->positionCount() : 0;
    setKnockBack(KnockBack, KnockBackTaille, kKnockBackForce, kKnockBackRadius);
    frameStart(true);
}

eng::Vec2 fouet::springForce(eng::Vec3 d) const {
    // The offset's length is measured on the offset scaled down by its largest component, so
    // that no square overflows however far out the tip is.
    const float scale = std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
    if (!(scale > 0) || !std::isfinite(scale)) return {};
    const eng::Vec3 u = d / scale;
    const float length = u.magnitude();
    // d * |d|^2 within the reach; beyond it the pull at the reach, along d.
    const float held = std::min(scale * length, springReach);
    return eng::Vec2{u.x, u.y} * (held * held * held / length * stepLength());
}

void fouet::fixedUpdate() {
    // 1. Counters.
    timeFirsAtt += 1;
    yoyoPower -= 1;
    Cooldown -= 1;

    // 2. The raw stick vector, not normalised.
    YoyoMoove = readInput();

    // 3. The target: the arm plus the stick's reach.
    const eng::Vec3 arm = Bras ? Bras->transform().position() : transform().position();
    if (PositionCible) PositionCible->setPosition({arm.x + YoyoMoove.x * kReach, arm.y + YoyoMoove.y * kReach, 0});

    if (!rb) return;
    // 4. The tip's constraints, once its hold is over.
    if (yoyoPower <= 0) rb->setConstraints(eng::ConstraintNone);

    // 5. The direct push along the stick.
    rb->addForce(YoyoMoove * (speed * stepLength()));

    // 6. The spring towards the target.
    if (PositionCible) rb->addForce(springForce(PositionCible->position() - transform().position()));

    // 7. Ready colours.
    if (Cooldown <= 0) paintReady();

    // 8. Braking after a clash.
    if (stopCounter > 0) {
        stopCounter -= 1;
        rb->setVelocity(rb->velocity() / kStepBrake);
    }
}

void fouet::paintReady() {
    if (YOYO) TrailYOYO = YOYO->getComponent<eng::ParticleSystem>();
    const bool red = !IsBlue;
    if (TrailYOYO) {
        TrailYOYO->startColor = ready::of(red);
        TrailYOYO->endColor = ready::of(red).withAlpha(0);
    }
    ready::paint(ImageIsReady, red ? kReadySignRed : kReadySignBlue);
}

// The rope follows the tip and the arm where the frame's physics left them: the tip, twice the
// middle, the arm. Points past the fourth lie on the arm too (at the world's origin they would
// draw a line across the arena to it).
void fouet::lateUpdate() {
    if (!filDuYoyo) return;
    if (filDuYoyo->positionCount() != nbFilCoin) filDuYoyo->setPositionCount(nbFilCoin);
    const eng::Vec3 tip = transform().position();
    const eng::Vec3 arm = Bras ? Bras->transform().position() : tip;
    const eng::Vec3 middle = (tip + arm) * 0.5f;
    filDuYoyo->setPosition(0, tip);
    filDuYoyo->setPosition(1, middle);
    filDuYoyo->setPosition(2, middle);
    for (int i = 3; i < nbFilCoin; ++i) filDuYoyo->setPosition(i, arm);
}

void fouet::onCollisionEnter(const eng::Collision& c) {
    if (!c.gameObject || !c.gameObject->compareTag(tags::Weapon) || !rb) return;
    rb->setVelocity(rb->velocity() / kClashBrake);
    stopCounter = kBrakeSteps;
}

} // namespace game
