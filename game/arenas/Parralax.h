#pragma once
// A background layer that drifts against the camera: every physics step it moves by the
// camera's last move times -Speed x the step's length. Under the camera (which carries it
// along) a Speed below 50 makes a layer that slides by less than the world does: the
// farther, the smaller. With AdaptColor it takes the arena's backdrop tint, 0.04 s in.
//
// The camera's position is taken before the first step, so the layer does not jump by the
// camera's whole distance from the origin on its first step.

#include "engine/core/Component.h"

namespace eng {
class LineRenderer;
}

namespace game {

class Parralax : public eng::Component {
public:
    eng::SceneObject* Camera = nullptr;       // "Main Camera" unless set
    eng::LineRenderer* Background = nullptr;  // the arena's backdrop line
    eng::Vec2 ActualCamPos, PastCamPos;
    float Speed = 10;
    bool AdaptColor = false;

    void Colorisation();
protected:
    void start() override;
    void fixedUpdate() override;
};

} // namespace game
