#pragma once
// A transparent catch area over a screen half, on top of its stick: a press anywhere on the
// half brings a floating stick under the finger before the stick takes the press, so the
// first input of a touch is measured from where the finger came down.

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class StickBase;

class StickTouchZone : public eng::Component, public eng::PointerHandler {
public:
    StickBase* stick = nullptr;

    void onPointerDown(const eng::PointerEventData& e) override;
    void onDrag(const eng::PointerEventData& e) override;
    void onPointerUp(const eng::PointerEventData& e) override;

private:
    bool live() const;
    bool pressed_ = false;   // this zone passed a press on to the stick
};

} // namespace game
