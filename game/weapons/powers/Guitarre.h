#pragma once
// The guitar (catalogue row 13). One of three powers is drawn in advance and shown by the
// indicator's colour (red laser, green updraft, magenta notes); a release fires it, draws the
// next and turns the indicator white for the cool-down of 150 steps:
//   0 laser: a beam out of the guitar's side; the guitar's rotation is frozen for 79 steps so the
//     beam holds its line while the fighter carries it;
//   1 updraft: a column of wind at the guitar that lifts the other fighter;
//   2 notes: a burst of notes thrown from the guitar.
// The laser and the updraft follow the guitar for the first 90 steps of the cool-down.

#include <array>

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class Guitarre : public WeaponFrame {
public:
    static constexpr int kLaser = 0, kUpdraft = 1, kNotes = 2, kPowerCount = 3;
    static constexpr int kPowerCooldown = 150;
    static constexpr int kFollowAbove = 60;      // the laser and updraft follow while Cooldown > 60
    static constexpr int kLaserBlockSteps = 80;
    static constexpr float kLaserTurn = -90;
    // The indicator for each power, then after a power hit.
    static constexpr std::array<eng::Color, kPowerCount> kIndicator{{{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}}};
    static constexpr eng::Color kSpent{1, 1, 1, 1};

    eng::SceneObject* Laser = nullptr;
    eng::SceneObject* UpSouffle = nullptr;         // the updraft
    eng::SceneObject* RandomAttackNote = nullptr;  // the notes
    int StatePower = 0;
    float speed = 0;
    eng::SceneObject* Baguet = nullptr;
    eng::SpriteRenderer* symboleUlt = nullptr;     // the indicator
    eng::AudioClip* PowerAbilityMONTE = nullptr;   // updraft
    eng::AudioClip* PowerAbilitySTAGNE = nullptr;  // notes
    eng::AudioClip* PowerAbilityATTACK = nullptr;  // laser
    int CountLaserBlock = 0;                       // steps left of the frozen rotation

protected:
    void start() override;
    void fixedUpdate() override;
    void paintReady() override;

private:
    void firePower();
    void placeLaser();
    void drawPower();
};

} // namespace game
