#pragma once
// The electric axe's shock: a fighter whose body part enters it goes limp and non-solid (its
// colliders off, its bodies turning no more, its feet off the ground).
//
// Mended where the design had a fault: only a fighter's body parts set it off (any collider
// did: the floor touching it switched off every collider of the arena), and the fighter is
// given back after `restoreSteps`: each collider it switched off on again, each body's
// constraints and each foot's ground flag as they were (nothing restored them: the fighter fell
// through the ground, where no knock-out could end the round), and at the latest when the
// shock is switched off. One fighter, once, each time the shock is switched on.

#include <vector>

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class Collider;
class RigidBody;
struct AudioClip;
} // namespace eng

namespace game {

class Pied;

class electricity : public eng::Component {
public:
    eng::SceneObject* ParentStick = nullptr;   // the fighter made non-solid
    eng::AudioSource* source = nullptr;
    eng::AudioClip* PowerAbility1 = nullptr;
    int restoreSteps = 20;
    // Room for one fighter's colliders and bodies, reserved when the shock is built (it starts
    // in the middle of a fight, at its first strike).
    static constexpr size_t kRoom = 96;
    electricity();

    bool holding() const { return left_ > 0; }
    // Gives the fighter back now.
    void restore();

protected:
    void start() override;
    void fixedUpdate() override;
    // Switched off (its lifetime ran out, the round ended) it gives the fighter back at once.
    void onEnable() override { spent_ = false; }
    void onDisable() override {
        if (holding()) restore();
    }
    void onTriggerEnter(const eng::Collision& c) override;

private:
    struct Held {
        eng::RigidBody* body;
        unsigned constraints;
        Pied* foot;
        bool haut;
    };
    std::vector<eng::Collider*> colliders_;
    std::vector<Held> bodies_;
    int left_ = 0;
    bool spent_ = false;   // this shock has had its fighter
};

} // namespace game
