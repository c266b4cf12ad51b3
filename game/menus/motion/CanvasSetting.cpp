/*
 * Decides once, on waking, which side of the screen the canvas scaler follows.
 */
#include "game/menus/motion/CanvasSetting.h"

#include <cfenv>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace game {

double CanvasSetting::aspect(int width, int height) {
    // A height of 0 or less gives 0, which is not above kWideAspect, so the canvas matches the
    // width.
    if (height <= 0) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    DUEL_ASSERT(std::fegetround() == FE_TONEAREST, "the default rounding mode");
    // Rounded before the comparison: 1.904 becomes 190 / 100 = 1.9, which is not wide.
    return std::nearbyint(double(width) / double(height) * 100.0) / 100.0;
}

void CanvasSetting::awake() {
    canvasRez = getComponent<eng::CanvasScaler>();
    double a = aspect(runtime().screenWidth(), runtime().screenHeight());
    if (canvasRez) canvasRez->matchWidthOrHeight = a > kWideAspect ? 1.0f : 0.0f;
}

} // namespace game
