/*
 * Runs the touch layout for one stick on the right half of the screen. Start finds the stick on
 * the background image and sets the images to their resting visibility; each fixed step then packs
 * them into one Half for the shared touch routing.
 */
#include "game/fighters/RightJoystickTouchContoller.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/fighters/StickBase.h"
#include "game/fighters/StickLayout.h"

namespace game {

void RightJoystickTouchContoller::start() {
    if (rightJoystickBackgroundImage) rightJoystick = rightJoystickBackgroundImage->getComponent<RightJoystick>();
    if (!rightJoystick) {
        eng::logError("joystick", "There is no RightJoystick script attached to Right Joystick game object.");
        return;
    }
    rightJoystickBackgroundImage->setEnabled(rightJoyStickAlwaysVisible);
    rightJoystickHandleImage = sticks::imageOfChild(rightJoystick->transform(), 0);
    if (!rightJoystickHandleImage) {
        eng::logError("joystick", "There is no right joystick handle attached to this script.");
        return;
    }
    rightJoystickHandleImage->setEnabled(rightJoyStickAlwaysVisible);
}

void RightJoystickTouchContoller::fixedUpdate() {
    // Without a stick the background goes in as null, so a touch on this half just stores its
    // finger id.
    const sticks::Half half{rightJoystick, rightJoystick ? rightJoystickBackgroundImage : nullptr, rightJoystickHandleImage,
                    rightJoyStickAlwaysVisible, &rightSideFingerID, true};
    sticks::runLayout(runtime(), &half, 1);
}

} // namespace game
