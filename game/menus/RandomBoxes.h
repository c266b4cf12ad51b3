#pragma once
// A reward box's picture: when it is shown, one of the menu's box pictures
// (SelectItemsScript::_boxsprite), each as likely, is the one on show. The pictures are drawn
// under this object, one child per entry of _boxsprite in its order; the others hide.

#include "engine/core/Component.h"

namespace game {

class RandomBoxes : public eng::Component {
public:
    // The picture on show (-1: none yet, or the menu has no box pictures).
    int picked() const { return picked_; }

protected:
    void onEnable() override;

private:
    int picked_ = -1;
};

} // namespace game
