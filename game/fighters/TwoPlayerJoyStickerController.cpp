/*
 * Drives the touch layout with a stick on each screen half. Start resolves the sides separately,
 * so a missing left stick is logged and the right one is still set up. Each fixed step rebuilds
 * both halves from the current fields and passes them to the shared routing, which writes the
 * finger ids back through pointers.
 */
#include "game/fighters/TwoPlayerJoyStickerController.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/fighters/StickBase.h"
#include "game/fighters/StickLayout.h"

namespace game {

void TwoPlayerJoyStickerController::start() {
    if (leftJoystickBackgroundImage) leftJoystick = leftJoystickBackgroundImage->getComponent<LeftJoystick>();
    if (!leftJoystick) {
        eng::logError("joystick", "There is no LeftJoystick script attached to the Left Joystick game object.");
    } else {
        leftJoystickBackgroundImage->setEnabled(leftJoystickAlwaysVisible);
        // Child 0 is checked for an image, but child 1 is kept as the handle. If child 0 has none,
        // the handle stays null and the routing skips it.
        if (!sticks::imageOfChild(leftJoystick->transform(), 0)) {
            eng::logError("joystick", "There is no left joystick handle image attached to this script.");
        } else {
            leftJoystickHandleImage = sticks::imageOfChild(leftJoystick->transform(), 1);
            sticks::enableImage(leftJoystickHandleImage, leftJoystickAlwaysVisible);
        }
    }
    if (rightJoystickBackgroundImage) rightJoystick = rightJoystickBackgroundImage->getComponent<RightJoystick>();
    if (!rightJoystick) {
        eng::logError("joystick", "There is no RightJoystick script attached to Right Joystick game object.");
    } else {
        rightJoystickBackgroundImage->setEnabled(rightJoystickAlwaysVisible);
        if (!sticks::imageOfChild(rightJoystick->transform(), 0)) {
            eng::logError("joystick", "There is no right joystick handle attached to this script.");
        } else {
            rightJoystickHandleImage = sticks::imageOfChild(rightJoystick->transform(), 1);
            sticks::enableImage(rightJoystickHandleImage, rightJoystickAlwaysVisible);
        }
    }
}

void TwoPlayerJoyStickerController::fixedUpdate() {
    // The visibility flags are copied on every step, so a change at run time takes effect when the
    // next matching touch ends.
    const sticks::Half halves[2] = {
        {leftJoystick, leftJoystick ? leftJoystickBackgroundImage : nullptr, leftJoystickHandleImage,
         leftJoystickAlwaysVisible, &leftSideFingerID, false},
        {rightJoystick, rightJoystick ? rightJoystickBackgroundImage : nullptr, rightJoystickHandleImage,
         rightJoystickAlwaysVisible, &rightSideFingerID, true},
    };
    sticks::runLayout(runtime(), halves, 2);
}

} // namespace game
