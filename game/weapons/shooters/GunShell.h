#pragma once
// A shell that spins the fighter it hits: on touching a fighter's body part it takes the two
// weak-point bodies of that fighter (its torso parts), switches their balance off, brakes them
// with a heavy drag and gives them an angular impulse every physics step for 39 steps; then it
// gives the fighter back what it changed and switches itself off. Switched off early (its
// lifetime, the pistol taking it back to fire it again), it gives the fighter back at once.
//
// It gives back exactly what it changed, and only where it is still as it left it (the drag it
// set, the balance it switched off): two shells on one fighter end in either order with the
// fighter as it was before the first.

#include "engine/core/Component.h"

namespace eng {
class AudioSource;
class RigidBody;
} // namespace eng

namespace game {

class Equilibre;

class GunShell : public eng::Component {
public:
    static constexpr int kSpinSteps = 40;     // timeDisapear at the hit; restored when it reaches 1
    static constexpr float kSpin = 500;       // rotationSide, either way
    static constexpr float kSpinDrag = 100;   // linear drag of the spun bodies

    bool Etat = false;                      // a fighter is being spun
    int timeDisapear = 0;                   // steps left
    eng::AudioSource* source = nullptr;
    eng::SceneObject* Parentstick = nullptr;   // the fighter hit
    eng::RigidBody* Corps1 = nullptr;          // its weak-point bodies
    eng::RigidBody* Corps2 = nullptr;
    float rotationSide = kSpin;

    void onCollisionEnter(const eng::Collision& c) override;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

private:
    // What the spin changed on one body, to give it back.
    struct Held {
        float drag = 0;
        Equilibre* balance = nullptr;   // its balance, if the spin switched it off
    };
    void take(eng::RigidBody& body, Held& held);
    static void giveBack(eng::RigidBody*& body, Held& held);
    void restore();

    Held held1_, held2_;
};

} // namespace game
