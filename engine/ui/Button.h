#pragma once
// A clickable UI element: a press and a release on the same button runs its click action,
// unless it is not interactable. The button's image is dimmed while pressed.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Button : public Component, public PointerHandler {
public:
    Button() = default;
    explicit Button(std::function<void()> click) : onClick(std::move(click)) {}
    std::function<void()> onClick;
    bool interactable = true;
    bool pressed() const { return pressed_; }

    void onPointerDown(const PointerEventData&) override;
    void onPointerUp(const PointerEventData&) override;
    void onPointerClick(const PointerEventData&) override;

private:
    bool pressed_ = false;
};

} // namespace eng
