#pragma once
// On the wings holder of a fighter or preview: when enabled, shows the chosen wings of its
// side and hides the others. The holder "Wings" is the blue side's, "Wings2" the red side's;
// child 0 is the no-wings slot and child n + 1 shows wings n, as the choices count them.

#include "engine/core/Component.h"

namespace game {

class WingsSelection : public eng::Component {
protected:
    void onEnable() override;
};

} // namespace game
