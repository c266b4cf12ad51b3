/*
 * Turns the menu's main panel on; nothing here hides it again.
 */
#include "game/match/Forpanel.h"

#include "game/GameContext.h"

namespace game {

void Forpanel::mainepanel() { setActive(mainPanel, true); }

} // namespace game
