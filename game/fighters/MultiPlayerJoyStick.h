#pragma once
// On "Main Camera": glides towards a point between the fighters (weighted towards player 1
// in a one-player match) and zooms out as they move apart; in survival it follows player 1,
// or both players in a two-player run.
//
// In a duel it also keeps every knock-out zone of the arena at least partly in view (a
// player must see the spikes that end the round): where the framing would leave a zone out,
// it zooms out until KnockoutMargin units of the zone show. Zones off the stage (a train far
// down its track) are not held in view, nor anything beyond MaxKnockoutSize.

#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Camera;
class Collider;
} // namespace eng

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

    bool KeepKnockoutsInView = true;
    float KnockoutMargin = 1.0f;        // world units of a zone that must show
    eng::Vec2 StageMin{-26, -30}, StageMax{26, 40};
    float MaxKnockoutSize = 32;

    // The size for fighters `d` apart in the configuration's mode, or a negative value when
    // the mode keeps the size (one-player survival).
    float sizeFor(float d) const;
    // The smallest size that shows every knock-out zone of the stage from `centre` at the
    // screen's aspect (0 when there is none to show).
    float sizeToShowKnockouts(eng::Vec2 centre) const;

protected:
    void start() override;
    void update() override;

private:
    void findKnockouts();
    GameManager* SkinChoose = nullptr;
    std::vector<eng::Collider*> knockouts_;
    bool knockoutsFound_ = false;
};

} // namespace game
