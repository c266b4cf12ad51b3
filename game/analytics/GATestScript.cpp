/*
 * Activates B or A by the stored group on every enable, leaving the other as it is.
 */
#include "game/analytics/GATestScript.h"

#include "game/GameContext.h"

namespace game {

void GATestScript::onEnable() {
    if (storeOf(*this).get(keys::B) != 0) setActive(B, true);
    else setActive(A, true);
}

} // namespace game
