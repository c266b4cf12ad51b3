#include "game/weapons/WeaponFrame.h"

#include "engine/Runtime.h"
#include "engine/physics/RigidBody.h"
#include "game/GameContext.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/StickBase.h"
#include "game/fighters/StickInput.h"
#include "game/match/GameManager.h"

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
    if (r.fromStick) JoystickOnZero = r.touching;
    return r.input;
}

void WeaponFrame::steer() {
    if (rb) rb->addForce(direction * (maniment * stepLength()));
}

void WeaponFrame::arm(bool gateOpen) {
    if (!gateOpen) return;
    float d = direction.sqrMagnitude();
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
