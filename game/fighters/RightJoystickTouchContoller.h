/*
 * Holds the images and finger id that the shared touch routing works on; until start has found the
 * stick, touches show nothing.
 */
#pragma once
// One-player layout with the right stick only.

#include "engine/core/Component.h"

namespace eng {
class Image;
}

namespace game {

class RightJoystick;

class RightJoystickTouchContoller : public eng::Component {
public:
    eng::Image* rightJoystickBackgroundImage = nullptr;
    bool rightJoyStickAlwaysVisible = true;
protected:
    void start() override;
    void fixedUpdate() override;
private:
    eng::Image* rightJoystickHandleImage = nullptr;
    RightJoystick* rightJoystick = nullptr;
    // Written through a pointer when a touch begins on the right half.
    int rightSideFingerID = -1;
};

} // namespace game
