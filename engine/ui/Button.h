#pragma once
// A clickable UI element: a press and a release over the same button runs its click action,
// unless it is not interactable. The button's image (on the same object) is dimmed while
// pressed and gets its colour back on release or when the button is disabled.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Image;

class Button : public Component, public PointerHandler {
public:
    // Colour multiplier of the image while the button is held down.
    static constexpr float kPressedTint = 0.78f;

    Button() = default;
    explicit Button(std::function<void()> click) : onClick(std::move(click)) {}
    std::function<void()> onClick;
    bool interactable = true;
    bool pressed() const { return presses_ > 0; }

    void onPointerDown(const PointerEventData&) override;
    void onPointerUp(const PointerEventData&) override;
    void onPointerClick(const PointerEventData&) override;

protected:
    void onDisable() override;

private:
    void restoreColour();
    int presses_ = 0;        // pointers holding the button down
    bool dimmed_ = false;
    Color savedColour_;
    Color dimmedColour_;
};

} // namespace eng
