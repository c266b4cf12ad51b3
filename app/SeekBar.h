#pragma once
// The replay viewer's progress bar as a control: a press on it or a drag along it picks a
// place in the run (a fraction from its left end to its right end), and the release seeks
// there. While the pointer is down the bar shows the place picked, not yet the run's.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace app {

class SeekBar : public eng::Component, public eng::PointerHandler {
public:
    std::function<void(float fraction)> onSeek;   // at the release

    bool dragging() const { return dragging_; }
    float picked() const { return picked_; }      // while dragging

    void onPointerDown(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onPointerUp(const eng::PointerEventData& e) override;

protected:
    void onDisable() override { dragging_ = false; }

private:
    float fractionAt(eng::Vec2 screen) const;
    bool dragging_ = false;
    float picked_ = 0;
};

} // namespace app
