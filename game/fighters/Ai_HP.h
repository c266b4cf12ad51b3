#pragma once
// A survival minion's own component: its eyes, its knock-out timing, its speed-up at each
// reuse and its facing. On the minion's head (which has its own body); the whole minion goes
// inactive some 1.6 s after a knock-out and waits in the pool for its next appearance.

#include "engine/core/Component.h"

namespace eng {
class RigidBody;
}

namespace game {

class PlayerDirection;
class barre;

class Ai_HP : public eng::Component {
public:
    static constexpr float kSpeedCap = 7.5f;        // a reused minion stops getting faster here
    static constexpr float kSpeedUp = 0.5f;
    static constexpr float kTouchDamage = 0.15f;    // health a minion takes by touching the player
    static constexpr int kKnockoutTicks = 3;        // facing ticks (0.4 s) before it disappears

    PlayerDirection* MouvementAi = nullptr;
    bool HasTouch = false;
    eng::RigidBody* rb = nullptr;
    float angleRot = 0;
    int time = kKnockoutTicks;
    eng::SceneObject* yeuxNormal = nullptr;
    eng::SceneObject* yeuxMort = nullptr;
    barre* JoueurVIe = nullptr;
    // The object that goes inactive after a knock-out: the whole minion (scene value).
    eng::SceneObject* minion = nullptr;

    void fixeJoueur();
    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    void knockedOut();
};

} // namespace game
