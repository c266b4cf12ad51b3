#pragma once
// Keeps a HUD object under the camera (health bars, end message) the same size on screen as
// the camera zooms: its local position and scale follow the camera size.

#include "engine/core/Component.h"
#include "game/fighters/MultiPlayerJoyStick.h"

namespace eng {
class Camera;
}

namespace game {

class ZoomScaledHud : public eng::Component {
public:
    float referenceSize = MultiPlayerJoyStick::kBaseSize;
protected:
    void start() override;
    void update() override;
private:
    eng::Camera* camera_ = nullptr;
    eng::Vec3 basePos_, baseScale_;
};

} // namespace game
