#pragma once
// Constraints a power move puts on bodies it does not own for the rest of the fight (the
// fighter's arm and torso held still during a charge, a weapon's rotation held for the step a
// shot leaves), taken off again exactly: only the bits the hold itself added, and only where
// they are still set. Clearing a body's constraints wholesale instead would cancel what others
// froze meanwhile: the opening freeze of the torso, a round end's freeze, survival's game over.
//
// Fixed room, no allocation: a hold is made with its owner and used during the fight.

#include <array>

namespace eng {
class RigidBody;
}

namespace game {

class ConstraintHold {
public:
    static constexpr int kMaxBodies = 6;

    // Sets `bits` on `body` and remembers the ones it lacked (a bit already set, by the hold
    // or by anyone else, is not the hold's to take off). A null body is skipped.
    void add(eng::RigidBody* body, unsigned bits);
    // Takes off what add() set, once, where the body still has the constraints the hold left
    // it with: a body that something else froze or freed meanwhile keeps what it was given
    // (as does one destroyed meanwhile).
    void release();

    bool holding() const { return count_ > 0; }

private:
    struct Held {
        eng::RigidBody* body;
        unsigned added;   // the bits the hold set
        unsigned left;    // the body's constraints as the hold left them
    };
    std::array<Held, kMaxBodies> held_{};
    int count_ = 0;
};

} // namespace game
