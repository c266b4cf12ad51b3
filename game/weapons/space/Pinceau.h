#pragma once
// The brush. It is steered like the yoyo-template weapons (with the direction of the step
// before); its power hit flings its ink blob (Encre) from the brush along the last aim, and the
// blob becomes a rope, a steel bar or a loose bar by what it meets (see Encre). Cool-down 225
// steps; its bristles are white while it recharges and take the side's ready colour when the
// brush may fire again.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class Pinceau : public WeaponFrame {
public:
    static constexpr int kCooldown = 225;
    static constexpr int kYoyoPower = 30;
    static constexpr float kFling = 140;         // the blob's impulse: YoyoPower * 140
    static constexpr float kFlingVolume = 0.5f;

    float speed = 0;                      // steering force factor
    eng::Vec2& YoyoMoove = direction;     // this step's direction
    eng::Vec2& YoyoPower = Power;         // the power vector
    int yoyoPower = 0;
    bool IsBlue = true;
    eng::SpriteRenderer* ImageIsReady = nullptr;   // the bristles
    eng::SceneObject* Encre = nullptr;    // the ink blob

protected:
    void start() override { frameStart(true); }
    void fixedUpdate() override;
    void steerWeapon() override { steer(rb, speed); }

private:
    void fire();
};

} // namespace game
