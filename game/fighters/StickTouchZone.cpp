/*
 * Forwards pointer events to a stick, provided the press began while that stick was active and
 * enabled.
 */
#include "game/fighters/StickTouchZone.h"

#include "game/fighters/StickBase.h"

namespace game {

bool StickTouchZone::live() const { return stick && stick->isActiveAndEnabled(); }

void StickTouchZone::onPointerDown(const eng::PointerEventData& e) {
    pressed_ = live();
    if (!pressed_) return;
    stick->comeUnder(e.position);
    stick->onPointerDown(e);
}

void StickTouchZone::onDrag(const eng::PointerEventData& e) {
    if (pressed_ && live()) stick->onDrag(e);
}

void StickTouchZone::onPointerUp(const eng::PointerEventData& e) {
    if (pressed_ && live()) stick->onPointerUp(e);
    // Cleared even if the stick was disabled during the press, so later drags are not forwarded.
    pressed_ = false;
}

} // namespace game
