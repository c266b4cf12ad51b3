#include "engine/ui/Button.h"

#include "engine/ui/Image.h"

namespace eng {

void Button::onPointerDown(const PointerEventData&) {
    ++presses_;
    if (presses_ > 1 || !interactable) return;
    if (auto* img = getComponent<Image>()) {
        savedColour_ = img->color;
        dimmedColour_ = {img->color.r * kPressedTint, img->color.g * kPressedTint, img->color.b * kPressedTint,
                         img->color.a};
        img->color = dimmedColour_;
        dimmed_ = true;
    }
}

void Button::onPointerUp(const PointerEventData&) {
    if (presses_ > 0) --presses_;
    if (presses_ == 0) restoreColour();
}

void Button::onPointerClick(const PointerEventData&) {
    if (!interactable || !isActiveAndEnabled() || !onClick) return;
    // A copy: the action may replace the button's action or destroy the button.
    auto action = onClick;
    action();
}

void Button::onDisable() {
    presses_ = 0;
    restoreColour();
}

void Button::restoreColour() {
    if (!dimmed_) return;
    dimmed_ = false;
    // A colour that the game set while the button was held is the game's to keep.
    if (auto* img = getComponent<Image>(); img && img->color == dimmedColour_) img->color = savedColour_;
}

} // namespace eng
