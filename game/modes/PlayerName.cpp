/*
 * Counts complete identities: lists of 25, 25 and 24 entries give 24.
 */
#include "game/modes/PlayerName.h"

#include <algorithm>

namespace game {

size_t PlayerName::size() const { return std::min({_PlayerName.size(), _FlagImages.size(), _PlayerImages.size()}); }

} // namespace game
