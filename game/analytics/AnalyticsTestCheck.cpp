/*
 * Picks the screen variant once, in awake(); any nonzero stored group counts as B.
 */
#include "game/analytics/AnalyticsTestCheck.h"

#include "game/GameContext.h"

namespace game {

void AnalyticsTestCheck::awake() {
    const bool b = storeOf(*this).get(keys::B) != 0;
    setActive(gb1, !b);
    setActive(gb2, b);
}

} // namespace game
