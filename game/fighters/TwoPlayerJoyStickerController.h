#pragma once
// Two-player layout: shows a stick's background where a finger comes down on its half.

#include "engine/core/Component.h"

namespace eng {
class Image;
}

namespace game {

class LeftJoystick;
class RightJoystick;

class TwoPlayerJoyStickerController : public eng::Component {
public:
    eng::Image* leftJoystickBackgroundImage = nullptr;
    eng::Image* rightJoystickBackgroundImage = nullptr;
    bool leftJoystickAlwaysVisible = true;
    bool rightJoystickAlwaysVisible = true;
protected:
    void start() override;
    void fixedUpdate() override;
private:
    eng::Image* leftJoystickHandleImage = nullptr;
    eng::Image* rightJoystickHandleImage = nullptr;
    LeftJoystick* leftJoystick = nullptr;
    RightJoystick* rightJoystick = nullptr;
    int leftSideFingerID = -1;
    int rightSideFingerID = -1;
};

} // namespace game
