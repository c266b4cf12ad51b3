#pragma once
// The countdown of the in-fight reward panel: once a second after it is shown.

#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

namespace game {

class Revive : public eng::Component {
public:
    int TimeCount = 5;
    eng::Text* counterText = nullptr;
    eng::SceneObject* panel = nullptr;   // the reward panel hidden at the end (own object if unset)
    void decrease();
protected:
    void onEnable() override;
private:
    uint64_t timer_ = 0;
};

} // namespace game
