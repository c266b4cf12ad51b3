#include "game/weapons/space/Boomerang.h"

#include <cmath>

#include "engine/core/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/Layers.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/PowerObjects.h"

namespace game {

bool Boomerang::held() const { return BoomGrab && BoomGrab->enabled(); }

void Boomerang::start() {
    BoomStat = getComponent<WeaponCollisionManager>();
    frameStart(true);
    InitialLayer = object().layer();
    if (BoomGrab) BoomGrab->setEnabled(true);
}

eng::Vec2 Boomerang::towardsArm() const {
    return bras ? (bras->transform().position() - transform().position()).xy() : eng::Vec2{};
}

void Boomerang::strength(float push, float damage) {
    if (!BoomStat) return;
    BoomStat->chocpowerWeapon = push;
    BoomStat->DAMAGE = damage;
}

void Boomerang::fixedUpdate() {
    // 1. Counter and distance.
    timeFirsAtt += 1;
    Distance = bras ? (bras->transform().position() - transform().position()).magnitude() : 0;

    // 2. The pull towards the arm, held or thrown: it grows with the square of the distance.
    if (rb) rb->addForce(towardsArm() * (retrunspeed * std::fabs(Distance / kPullDistance)));

    // 3. Aim.
    readDirection();
    keepPower();

    // 4. Arming, only in the hand.
    arm(held());

    // 5. The throw.
    if (directionChosen) {
        playOneShot(source, PowerAbility);
        if (held()) throwIt();
    }

    // 6. The catch: back within 5 units after 21 steps of flight (or, ours, after the longest).
    if (!held()) {
        timeToRetakeBoomerang += 1;
        if (timeToRetakeBoomerang >= kCatchAfter && Distance < kCatchWithin) catchIt(false);
        else if (timeToRetakeBoomerang >= kLongestFlight) catchIt(true);
    }

    // 7. The speed limit, held or thrown.
    if (rb) {
        const eng::Vec2 v = rb->velocity();
        Veloce = v.magnitude();
        if (Veloce * Veloce > kTopSpeed * kTopSpeed) rb->setVelocity(v / (Veloce / kTopSpeed));
    }

    // 8. The layers back after a hit: 17 steps untouchable, restored in the three steps after.
    if (TimeRepear > 0) {
        if (TimeRepear <= kRestoreFrom) restoreLayers();
        TimeRepear -= 1;
        if (TimeRepear == 0) partnerLayer_ = -1;
    }

    // 9. The return kick, as its countdown goes from 3 to 2; another 38 steps later while thrown.
    if (timeRecoverBoomerang > 0) {
        timeRecoverBoomerang -= 1;
        if (timeRecoverBoomerang == kKickAt - 1) {
            if (rb) rb->addForce(towardsArm() * (retrunspeed * kKickFactor), eng::ForceMode::Impulse);
            if (!held()) timeRecoverBoomerang = kKickEvery;
        }
    }
}

void Boomerang::throwIt() {
    directionChosen = false;
    BoomGrab->setEnabled(false);
    if (rb) {
        rb->addForce(Power * (speed * kThrowFactor), eng::ForceMode::Impulse);
        rb->addTorque(speed * kSpinFactor);
    }
    timeRecoverBoomerang = 0;
    strength(kThrownPush, kThrownDamage);
    setActive(trail, true);
    powerFired();
}

void Boomerang::catchIt(bool putInTheHand) {
    // A flight that never came back is ended in the hand, moving as the hand moves.
    if (putInTheHand && BoomGrab && BoomGrab->connectedBody()) {
        const eng::Vec2 at = BoomGrab->worldConnectedAnchor();
        transform().setPosition({at.x, at.y, transform().position().z});
        if (rb) rb->setVelocity(BoomGrab->connectedBody()->velocity());
    }
    if (BoomGrab) BoomGrab->setEnabled(true);
    timeToRetakeBoomerang = 0;
    directionChosen = false;
    strength(kHeldPush, kHeldDamage);
    setActive(trail, false);
}

void Boomerang::untouchable(int kickIn) {
    object().setLayer(layers::Untouchable);
    if (AutreBoomerang && AutreBoomerang->layer() != layers::Untouchable) {
        partnerLayer_ = AutreBoomerang->layer();
        AutreBoomerang->setLayer(layers::Untouchable);
    }
    TimeRepear = kUntouchableSteps;
    timeRecoverBoomerang = kickIn;
}

void Boomerang::restoreLayers() {
    object().setLayer(InitialLayer);
    // The partner gets back its own layer, where it is still as this boomerang left it.
    if (AutreBoomerang && partnerLayer_ >= 0 && AutreBoomerang->layer() == layers::Untouchable)
        AutreBoomerang->setLayer(partnerLayer_);
}

void Boomerang::showHit(eng::Vec2 at) {
    if (!explosion) return;
    // Put where it bursts first: a burst leaves from where its object stands when switched on.
    explosion->transform().setPosition({at.x, at.y, 0});
    placePower(explosion, explosion->transform(), 0, Restart::Yes);
}

void Boomerang::onCollisionEnter(const eng::Collision& c) {
    if (held() || !c.gameObject) return;
    const eng::SceneObject& other = *c.gameObject;
    // 1. A fighter: untouchable for a while, the hit shown, the kick in 78 steps.
    if (other.layer() == layers::BlueParts || other.layer() == layers::RedParts) {
        untouchable(kKickAfterFighter);
        for (int i = 0; i < c.contactCount(); ++i) showHit(c.point(i));
    }
    // 2. A weapon: the same with the kick in 38 steps, and a push home for each contact point.
    if (other.compareTag(tags::Weapon)) {
        untouchable(kKickEvery);
        for (int i = 0; i < c.contactCount(); ++i) {
            showHit(c.point(i));
            if (rb)
                rb->addForce(towardsArm() * (retrunspeed / kPullDistance * std::fabs(Distance / kClashKickDistance)),
                             eng::ForceMode::Impulse);
        }
    }
}

} // namespace game
