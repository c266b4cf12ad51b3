#pragma once
// A popup that goes away by itself 1.5 s after it is shown (DA() also hides it at once). The
// timer belongs to one showing: hiding the popup cancels it, so a popup shown again soon after
// stays its full time.

#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class Deactive : public eng::Component {
public:
    static constexpr double kShowTime = 1.5;
    void DA();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    uint64_t timer_ = 0;
};

} // namespace game
