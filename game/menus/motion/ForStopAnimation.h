#pragma once
// Starts the animation of its object when shown; stopAnima() (an animation event or a button)
// stops it where it is.

#include "engine/core/Component.h"

namespace game {

class ForStopAnimation : public eng::Component {
public:
    void stopAnima();

protected:
    void onEnable() override;
};

} // namespace game
