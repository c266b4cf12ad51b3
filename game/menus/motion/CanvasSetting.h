#pragma once
// Picks how the menu canvas scales with the screen's shape: wide phones (an aspect above 1.9,
// such as 2160 x 1080) match the height, the others match the width.

#include "engine/core/Component.h"

namespace eng {
class CanvasScaler;
}

namespace game {

class CanvasSetting : public eng::Component {
public:
    eng::CanvasScaler* canvasRez = nullptr;

    static constexpr double kWideAspect = 1.9;
    // Width over height rounded to two decimals, halves to even (1.905 -> 1.9, 1.915 -> 1.92).
    static double aspect(int width, int height);

protected:
    void awake() override;
};

} // namespace game
