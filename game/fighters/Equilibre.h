#pragma once
// Turns its part back towards upright every step, unless stunned by a hit.

#include "engine/core/Component.h"

namespace eng {
class RigidBody;
} // namespace eng

namespace game {

class Equilibre : public eng::Component {
public:
    eng::RigidBody* rb2D = nullptr;
    float revSpeed = 50;
    float stun = 0;
    eng::RigidBody* rg = nullptr;
    eng::Vec2 jump;
    eng::SceneObject* Epel = nullptr;
    float rot = 0;
protected:
    void start() override;
    void fixedUpdate() override;
private:
    Equilibre* equil = nullptr;
};

} // namespace game
