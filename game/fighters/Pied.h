#pragma once
// Holds the body up for a while after the foot touches the ground, and refreshes the
// driver's grounded timer.

#include "engine/core/Component.h"

namespace eng {
class RigidBody;
} // namespace eng

namespace game {

class PlayerDirection;

class Pied : public eng::Component {
public:
    eng::RigidBody* rg = nullptr;
    eng::Vec2 jump{0, 0};
    bool haut = false;
    float puissanceJump = 0;
    bool IsPlayer = true;
    PlayerDirection* DirectionJoueur = nullptr;
    int TimeControll = 0;
    void onCollisionEnter(const eng::Collision& c) override;
    void onCollisionExit(const eng::Collision& c) override;
protected:
    void start() override;
    void fixedUpdate() override;
private:
    eng::RigidBody* rgPied = nullptr;
};

} // namespace game
