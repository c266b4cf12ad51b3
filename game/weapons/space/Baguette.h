#pragma once
// The magic wand (catalogue row 5). Steered by a force that lags the stick by one step; its
// power hit casts the spell that is charged, which the colour of the wand's trail shows while
// it may arm: red, an attack bolt; green, a crate thrown out beside the wand; magenta, a
// teleport orb that carries the wand's fighter to where it flew (its `teleport`). After each
// cast the next spell is drawn (the same may come again); the trail keeps its colour through
// the 100 steps of cool-down and shows the new spell from the first step the wand may arm.
// A cast whose pool has nothing free is lost, cool-down and new draw included.
//
// The wand points along its +y, as every weapon here does; a spell leaves it turned by
// kLaunchTurn, so that the design's impulses (-s, -s) in the spell's own frame throw it out
// along the wand.

#include <vector>

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class ParticleSystem;
} // namespace eng

namespace game {

class Baguette : public WeaponFrame {
public:
    enum Spell { Attack = 0, Crate = 1, Teleport = 2 };
    static constexpr int kCastCooldown = 100;
    static constexpr float kLaunchTurn = -135;
    static constexpr float kCrateTurn = 45;              // about z, in its own frame, after its impulse
    static constexpr eng::Vec2 kCrateShift{-1, 0};       // in its own frame, after its impulse
    static constexpr eng::Color kAttackColour{1, 0, 0, 1};
    static constexpr eng::Color kCrateColour{0, 1, 0, 1};
    static constexpr eng::Color kTeleportColour{1, 0, 1, 1};
    static eng::Color colourOf(int spell);

    std::vector<eng::SceneObject*> arrow;           // the attack bolts
    std::vector<eng::SceneObject*> caisse;          // the crates
    std::vector<eng::SceneObject*> Teleportation;   // the teleport orbs (with `teleport`)
    int StatePower = 0;                             // the charged spell
    float speed = 0;                                // launch impulse factor
    eng::SceneObject* Baguet = nullptr;             // the object with the wand's trail
    eng::ParticleSystem* TrailBaguette = nullptr;
    eng::AudioClip* PowerAbilityTeleport = nullptr;
    eng::AudioClip* PowerAbilityAttack = nullptr;
    eng::AudioClip* PowerAbilityShield = nullptr;

protected:
    void start() override;
    void fixedUpdate() override;
    void paintReady() override { showSpell(); }

private:
    void showSpell();
    void cast();
    std::vector<eng::SceneObject*>& poolOf(int spell);
};

} // namespace game
