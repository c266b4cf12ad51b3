#pragma once
// The pickaxe (catalogue row 27). One of three powers is drawn in advance and shown by its logo
// over the pick; a release fires it and the next is drawn when the cool-down of 150 steps ends:
//   0 TNT: thrown from the pick along the last aim (it blows up on the other side, or when its
//     fuse has burnt down);
//   1 rock: a boulder put down two units beside the pick, upright, to fall on what is below;
//   2 piston: a ram put down two units beside the pick, turned to strike along it.
// The power objects are the side's pool of pickaxe powers. The symbol shows while the pick
// recovers and hides once it is ready.
//
// The badge shows one logo at a time: drawing a power hides the logo of the one drawn before.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class CircleCollider;
class PointEffector;
class SpriteRenderer;
} // namespace eng

namespace game {

class Pioche : public WeaponFrame {
public:
    static constexpr int kTnt = 0, kRock = 1, kPiston = 2, kPowerCount = 3;
    static constexpr int kPowerCooldown = 150;
    static constexpr float kTntImpulse = 4;              // times the last aim
    static constexpr eng::Vec2 kBeside{-2, 0};           // the rock's and piston's place, in the pick's axes
    static constexpr float kPistonTurn = 180;

    eng::SceneObject* Tnt = nullptr;
    eng::SceneObject* Rock = nullptr;
    eng::SceneObject* Piston = nullptr;
    int StatePower = 0;                    // the drawn power
    float speed = 0;
    eng::SceneObject* fire = nullptr;
    eng::SpriteRenderer* symboleUlt = nullptr;   // shown while the pick recovers
    bool isBlue = true;
    int FireCooldown = 0;
    eng::PointEffector* KnockBack = nullptr;
    eng::CircleCollider* KnockBackTaille = nullptr;
    eng::SceneObject* Logo = nullptr;      // the frame of the power's logo
    eng::SceneObject* PistonLogo = nullptr;
    eng::SceneObject* RockLogo = nullptr;
    eng::SceneObject* TntLogo = nullptr;

protected:
    void start() override;
    void fixedUpdate() override;

private:
    void drawPower();
    void showLogo();
    void firePower();
    void putBeside(eng::SceneObject* power, bool upright, float turn);
    eng::SceneObject* logoOf(int power) const;
};

} // namespace game
