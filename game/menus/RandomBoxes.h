#pragma once
// A reward box's picture: when it is shown, one of the menu's box pictures
// (SelectItemsScript::_boxsprite), each as likely, goes onto the image of its object.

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
