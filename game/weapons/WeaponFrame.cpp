/*
 * Carries a weapon through its physics steps, from stick reading to steering force and power
 * release. State passes between steps through the fields: a push sets PowerhitReady, a later zero
 * reading turns it into directionChosen, and takeRelease() hands that to the caller once.
 * frameStart() has to run first, because readInput() yields zero until the configuration is found.
 */
#include "game/weapons/WeaponFrame.h"

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/fighters/StickInput.h"
#include "game/match/GameManager.h"
#include "game/match/RoundLog.h"

namespace game {

void WeaponFrame::frameStart(bool takeOwnBody) {
    eng::Scene& s = scene();
    if (!source) source = audioSourceOf(s, names::SoundEffect);
    Manager = s.find(names::GameManager);
    gManag = SkinChoose = findGameManager(s);
    // The red side's body driver; the blue one's too, which steers the weapon when the demo's
    // AI plays blue.
    if (eng::SceneObject* bout = s.find(names::side(PlayerOneOrTwo).armTip))
        DirPlayer = bout->getComponent<PlayerDirection>();
    if (!leftJoystick) leftJoystick = s.findObjectOfType<LeftJoystick>(true);
    if (!rightJoystick) rightJoystick = s.findObjectOfType<RightJoystick>(true);
    if (takeOwnBody && !rb) rb = getComponent<eng::RigidBody>();
}

eng::Vec2 WeaponFrame::readInput() {
    if (!SkinChoose) return {};
    StickReading r = readStick(PlayerOneOrTwo, *SkinChoose, leftJoystick, rightJoystick, DirPlayer);
    // Input that did not come from a stick leaves JoystickOnZero at its last value.
    if (r.fromStick) JoystickOnZero = r.touching;
    return r.input;
}

void WeaponFrame::steer() { steer(rb, maniment); }

void WeaponFrame::steer(eng::RigidBody* body, float factor) {
    if (body) body->addForce(direction * (factor * stepLength()));
}

void WeaponFrame::countSteps() {
    timeFirsAtt += 1;
    Cooldown -= 1;
}

bool WeaponFrame::frameStep(const FrameOrder& order) {
    countSteps();
    if (order.steering == Steering::BeforeReading) steerWeapon();
    readDirection();
    // A power that sets Cooldown to 200 meets the decrement first, so the skip covers the values
    // 199 down to 150, which is 50 steps.
    const bool skip = order.yoyoSkip && !direction.isZero() && Cooldown >= kYoyoSkipFrom;
    if (!skip) keepPower();
    if (order.steering == Steering::AfterReading) steerWeapon();
    const bool gateOpen = !order.cooldownGate || Cooldown <= 0;
    if (!skip) arm(gateOpen);
    if (gateOpen && order.paintReady) paintReady();
    return takeRelease();
}

void WeaponFrame::powerFired() { RoundLog::powerFired(PlayerOneOrTwo); }

void WeaponFrame::arm(bool gateOpen) {
    if (!gateOpen) return;
    float d = direction.sqrMagnitude();
    // In frameStep() the direction is unit length or zero, so a push gives about 1 and passes the
    // threshold; step 101 is the first that can arm.
    if (d > kArmThreshold && timeFirsAtt > kArmingSteps) PowerhitReady = true;
    if (d == 0.0f && PowerhitReady && !JoystickOnZero) {
        PowerhitReady = false;
        directionChosen = true;
    }
}

bool WeaponFrame::takeRelease() {
    bool fire = directionChosen;
    directionChosen = false;
    return fire;
}

float WeaponFrame::stepLength() const { return runtime().clock().fixedDeltaTime(); }

} // namespace game
