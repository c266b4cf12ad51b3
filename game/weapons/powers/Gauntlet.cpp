#include "game/weapons/powers/Gauntlet.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/fighters/PlayerDirection.h"
#include "game/weapons/KnockBack.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void Gauntlet::start() {
    frameStart(true);
    setKnockBack(KnockBack, KnockBackTaille, kKnockBackForce, kKnockBackRadius);
    if (BoomGrab) BoomGrab->setEnabled(true);
    if (!Directionplayer) Directionplayer = sideDriver();
    if (AutreMain) otherHand_ = AutreMain->getComponent<eng::RigidBody>();
    if (AutreGloves) otherGlove_ = AutreGloves->getComponent<eng::RigidBody>();
    for (eng::SceneObject* glove : {gameObject(), AutreGloves}) {
        if (!glove) continue;
        glove->forEachComponent<eng::SpriteRenderer>([this](eng::SpriteRenderer& s) { sprites_.push_back(&s); });
        glove->forEachComponent<eng::Collider>([this](eng::Collider& c) {
            if (!c.isTrigger()) colliders_.push_back(&c);
        });
    }
}

void Gauntlet::paintCuffs(eng::Color c) {
    ready::paint(imageGant, c);
    ready::paint(autreImageGant, c);
}

void Gauntlet::showGloves(bool on) {
    shown_ = on;
    for (eng::SpriteRenderer* s : sprites_) s->setEnabled(on);
    for (eng::Collider* c : colliders_) c->setEnabled(on);
}

void Gauntlet::fixedUpdate() {
    const float dt = stepLength();
    // 1.
    timeFirsAtt += 1;

    // 2. On the ground the other hand follows the stick too (with the last step's direction).
    if (Directionplayer && Directionplayer->ColTime > 0 && otherHand_)
        otherHand_->movePosition(otherHand_->position() + direction * (speedMain / kOtherHandDivisor * dt));

    // 3. The aim; the rocket's direction is kept from the release until the fists are off.
    readDirection();
    if (!direction.isZero() && UltTime < kAimLockedFrom) power = direction;

    // 4. Arming once the cool-down is (nearly) over; the release blackens the cuffs.
    const float d = direction.sqrMagnitude();
    if (d > kArmThreshold && timeFirsAtt > kArmingSteps && Cooldown <= kArmedFromCooldown) PowerhitReady = true;
    if (d == 0.0f && PowerhitReady && !JoystickOnZero) {
        directionChosen = true;
        PowerhitReady = false;
        paintCuffs(ready::Black);
    }

    // 5. The rocket punch fires; otherwise the cool-down runs and the cuffs whiten at its end.
    if (directionChosen) {
        playOneShot(source, PowerAbility);
        directionChosen = false;
        UltTime = kUltSteps;
        Cooldown = kPowerCooldown;
        powerFired();
    } else if (Cooldown > 0) {
        Cooldown -= 1;
        if (Cooldown == 1) paintCuffs(ready::White);
    }

    // 6. The rocket: 29 steps of both gloves driven along the aim, then the fists fly off.
    if (UltTime > 0) {
        const int before = UltTime;
        UltTime -= 1;
        if (before > kRocketAbove) {
            if (otherGlove_) otherGlove_->movePosition(otherGlove_->position() + power * (speed * dt));
            if (rb) rb->movePosition(rb->position() + power * (speed / kOwnGloveDivisor * dt));
            setActive(Propulse1, true);
            setActive(Propulse2, true);
        }
        if (UltTime == kLaunchAt) launchFists();
        else if (UltTime == kShowAt) showGloves(true);
    }
}

void Gauntlet::launchFists() {
    showGloves(false);
    setActive(Propulse1, false);
    setActive(Propulse2, false);
    setActive(PunchJet1, false);
    setActive(PunchJet2, false);
    const float angle = std::atan2(power.y, power.x) * eng::kRad2Deg + 90;
    auto fly = [&](eng::SceneObject* fist, eng::SceneObject* from) {
        if (!fist || !from) return;
        fist->transform().setPosition(from->transform().position());
        fist->transform().setAngle(angle);
        fist->setActive(true);
        launch(fist, power * kFistImpulse);
    };
    fly(PunchJet1, gameObject());
    fly(PunchJet2, AutreGloves);
}

} // namespace game
