#pragma once
// Trails a fighter's head and turns that head to face the way it moves.

#include "engine/core/Component.h"

namespace game {

class FollowerObjectManager : public eng::Component {
public:
    eng::SceneObject* Joueur = nullptr;
    float xpos = 0, ypos = 0;
    float delay = 0;
    float speed = 1;
    bool Player1 = false;   // false: the blue head "Tete"; true: the red head "Tete (3)"
    bool prefDev = false;   // keep the scene's Joueur
protected:
    void start() override;
    void fixedUpdate() override;
};

} // namespace game
