#pragma once
// How the grappling hook hangs in the hand: by its hinge while it is stowed, by nothing while its
// rope is out, so that the throw flies it free and the pull drags the arm after it. Every physics
// step, after the hook's own step: a hook thrown lets go of the hand and flies claw first, along
// its throw; a hook stowed comes back into it (put at the hand, moving with it, the hinge holding
// it again).
//
// It sits on the hook's object after the grappin component, so it reads the step's throw before
// the solver runs.

#include "engine/core/Component.h"

namespace eng {
class HingeJoint;
}

namespace game {

class grappin;

class GrappinHold : public eng::Component {
public:
    grappin* hook = nullptr;
    eng::HingeJoint* hold = nullptr;   // the hook's hinge to the hand

protected:
    void fixedUpdate() override;
};

} // namespace game
