/*
 * Maps the pointer's x to a fraction of the bar's width, from press through drag to release.
 */
#include "app/SeekBar.h"

#include "engine/ui/RectTransform.h"

namespace app {

float SeekBar::fractionAt(eng::Vec2 screen) const {
    const auto* rect = getComponent<eng::RectTransform>();
    if (!rect) return 0;
    const eng::Rect r = rect->worldRect();
    // With r.x 100 and width 200, x 150 gives 0.25.
    return r.width > 0 ? eng::clamp01((screen.x - r.x) / r.width) : 0.0f;
}

void SeekBar::onPointerDown(const eng::PointerEventData& e) {
    dragging_ = true;
    picked_ = fractionAt(e.position);
}

void SeekBar::onDrag(const eng::PointerEventData& e) {
    if (dragging_) picked_ = fractionAt(e.position);
}

void SeekBar::onPointerUp(const eng::PointerEventData& e) {
    // Disabling the bar mid-drag clears dragging_, so a release that follows does not seek.
    if (!dragging_) return;
    dragging_ = false;
    picked_ = fractionAt(e.position);
    if (onSeek) onSeek(picked_);
}

} // namespace app
