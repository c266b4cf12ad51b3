#pragma once
// A camera that follows one object with the glide.

#include "engine/core/Component.h"

namespace game {

class MainCameraFollower : public eng::Component {
public:
    eng::SceneObject* Joueur = nullptr;
    float xpos = 0, ypos = 0;
    float delay = 0;
protected:
    void fixedUpdate() override;
};

} // namespace game
