#pragma once
// A conveyor belt: every physics step each part of either fighter whose centre lies over the
// belt (a box of `size` centred on the object) is pushed along the belt with `force`
// (negative: towards -x). The fighters' roots are walked in place, so the belt allocates
// nothing while it runs.

#include "engine/core/Component.h"

namespace game {

class Conveyor : public eng::Component {
public:
    eng::Vec2 size{8, 1};
    float force = 10;
    int carried = 0;   // parts pushed in the last step
protected:
    void fixedUpdate() override;
};

} // namespace game
