#include "game/weapons/melee/EpeDoublePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "game/GameContext.h"
#include "game/Layers.h"

namespace game {

void EpeDoublePlayer::start() {
    frameStart(true);
    if (!active) return;
    runtime().scheduler().invokeRepeating(this, kRefillFirstDelay, kRefillPeriod, [this] { recupstate(); });
    if (SwordCharge) Base = SwordCharge->startColor;
}

void EpeDoublePlayer::showGauge() {
    if (SwordCharge) SwordCharge->setPosition(1, {0, Propulsion, 0});
}

void EpeDoublePlayer::recupstate() {
    if (!active) return;
    if (Propulsion > kGaugeFull) Propulsion -= kGaugeRefillStep;
    else Propulsion = kGaugeFull;
    showGauge();
}

void EpeDoublePlayer::fixedUpdate() {
    if (!active) return;

    // 1. Input, locked to the dash direction while the dash runs.
    const eng::Vec2 v = RecupHit > kDashLockedAbove ? Powerhit * 0.5f : readInput();

    // 2. Power vector and aim.
    if (!v.isZero()) Powerhit = v * 2.0f;
    direction = normalise(v);

    // 3. Arming; passing the stick through the centre releases too.
    if (direction.magnitude() > kArmLength && timeFirsAtt > kArmingSteps) PowerhitReady = true;
    if (direction.isZero() && PowerhitReady) {
        directionChosen = true;
        PowerhitReady = false;
    }

    // 4. Steps of fight.
    timeFirsAtt += 1;

    // 5. Refill end.
    if (Propulsion <= kGaugeFull && zeroAtteintGaz) {
        zeroAtteintGaz = false;
        if (SwordCharge) SwordCharge->startColor = Base;
    }

    // 6. The dash, only while RecupHit runs (as the sword's): run every step, it would drive the
    // blade along the last aim and drain the gauge faster than the timer fills it.
    if (RecupHit > 0) {
        RecupHit -= 1;
        if (Propulsion > 0) {
            Powerhit = {};
            Propulsion = 0;
            setActive(Gaz, false);
            zeroAtteintGaz = true;
        } else {
            Propulsion += kGaugeDashStep;
            showGauge();
            if (rb) rb->movePosition(rb->position() + Powerhit * (speed2 * stepLength()));
        }
    }

    // 7. Steering, unless a clash froze it; the dash's last steps give the stick back.
    if (choctime > 0) {
        choctime -= 1;
    } else if (RecupHit <= kSteersFrom && rb) {
        rb->movePosition(rb->position() + direction * (speed * stepLength()));
    }

    // 8. Release: a dash with the gauge at -3.1 or lower; a release above it is lost.
    if (directionChosen) {
        showGauge();
        if (Propulsion <= kDashFrom && timeFirsAtt > kArmingSteps) {
            RecupHit = kDashSteps;
            setActive(Gaz, true);
            if (SwordCharge) SwordCharge->startColor = eng::Color::black();
            playOneShot(source, PowerAbility);
            powerFired();
        }
        directionChosen = false;
    }
}

void EpeDoublePlayer::showHit(eng::Vec2 p) {
    if (!collision || collision->activeSelf()) return;
    // Moved first: the burst leaves from where the effect stands when it is switched on.
    collision->transform().setPosition({p.x, p.y, 0});
    collision->setActive(false);
    collision->setActive(true);
}

void EpeDoublePlayer::push(eng::RigidBody* other, eng::Vec2 force) {
    rbautre = other;
    if (other) other->addForce(force);
}

void EpeDoublePlayer::onCollisionEnter(const eng::Collision& c) {
    eng::SceneObject* other = c.gameObject;
    if (!other) return;
    const float rv = c.relativeVelocity.magnitude();
    const eng::Vec2 o = transform().position().xy();

    if (other->compareTag(tags::Weapon)) {
        // Halves to the even neighbour (the default rounding mode).
        choctime = std::min(int(std::nearbyint(rv / kSpeedPerFrozenStep)), kMaxFreeze);
        for (int i = 0; i < c.pointCount; ++i) {
            const eng::Vec2 p = c.points[i];
            if (rv > kSparkFromSpeed) showHit(p);
            push(c.rigidbody, (p - o).normalized() * (rv + chocpower));
        }
    } else if (other->compareTag(tags::WeakPoint)) {
        for (int i = 0; i < c.pointCount; ++i) {
            const eng::Vec2 p = c.points[i];
            const float a = rv / 7;
            if (a > kSparkFromStrength) showHit(p);
            push(c.rigidbody, (p - o) * (a * chocpower));
        }
    } else if (other->compareTag(tags::Limb) || other->compareTag(tags::Head)) {
        const bool head = other->compareTag(tags::Head);
        for (int i = 0; i < c.pointCount; ++i) {
            const eng::Vec2 p = c.points[i];
            float a = head ? rv / 10 + 6.5f : rv / 15 + 5.5f;
            // A part hit while the effect still shows is pushed half as hard.
            if (collision && collision->activeSelf()) a *= 0.5f;
            else showHit(p);
            push(c.rigidbody, (p - o) * (a * chocpower));
        }
    }
    choctime = std::min(choctime, kMaxFreeze);
}

} // namespace game
