#pragma once
// On "Main Camera": glides towards a point between the fighters (weighted towards player 1
// in a one-player match) and zooms out as they move apart; in survival it follows player 1,
// or both players in a two-player run.

#include "engine/core/Component.h"

namespace eng {
class Camera;
}

namespace game {

class GameManager;

class MultiPlayerJoyStick : public eng::Component {
public:
    static constexpr float kBaseSize = 13.69f;     // size with the fighters kBaseDistance apart
    static constexpr float kBaseDistance = 16.9f;
    static constexpr float kGain = 3;
    static constexpr float kTwoPlayerSurvivalGain = 10;

    eng::Vec3 Zoom;                     // camera position minus player 1's
    eng::SceneObject* Joueur = nullptr;
    eng::SceneObject* Joueur2 = nullptr;
    float xpos = 0, ypos = 0;
    float delay = 0;
    float tailleCamera = kBaseSize;     // current size; the scene value is the size at start
    float SmouthCamera = 0;
    eng::Camera* cam = nullptr;
    float TwoPlayerFocusValue = 0;

    // The size for fighters `d` apart in the configuration's mode, or a negative value when
    // the mode keeps the size (one-player survival).
    float sizeFor(float d) const;

protected:
    void start() override;
    void update() override;

private:
    GameManager* SkinChoose = nullptr;
};

} // namespace game
