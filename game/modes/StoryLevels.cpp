/*
 * Checks, stores and walks the table of story levels. A table replaces the stored one only after
 * passing the check, so lookups work on playable entries or on an empty table.
 */
#include "game/modes/StoryLevels.h"

#include "game/match/GameBeginManager.h"

namespace game {

bool StoryLevels::check(const std::vector<int>& order, std::string& error) {
    if (order.size() < size_t(kMinLevels)) {
        error = "the story has " + std::to_string(order.size()) + " levels; it needs at least " +
                std::to_string(kMinLevels);
        return false;
    }
    for (size_t k = 0; k < order.size(); ++k) {
        const int level = order[k];
        // Level 1 gives arena 0; level 0 gives -1 and is refused.
        const int arena = level - 1;
        if (arena < 0 || arena >= GameBeginManager::kArenaCount || arena == GameBeginManager::kNoArena) {
            error = "story position " + std::to_string(k) + ": level " + std::to_string(level) +
                    " would be played on arena " + std::to_string(arena) + ", which " +
                    (arena == GameBeginManager::kNoArena ? "builds nothing" : "does not exist (0 to 31)");
            return false;
        }
    }
    return true;
}

bool StoryLevels::install(std::vector<int> order, std::string& error) {
    if (!check(order, error)) return false;
    order_ = std::move(order);
    return true;
}

// Repeated levels pass the check, so a level listed twice is found at its first position.
int StoryLevels::positionOf(int level) {
    for (size_t k = 0; k < order_.size(); ++k)
        if (order_[k] == level) return int(k);
    return -1;
}

int StoryLevels::next(int position) {
    if (order_.empty()) return 0;
    // With 17 levels, 15 leads to 16 and 16 to 0; the -1 of positionOf() also leads to 0.
    return position >= int(order_.size()) - 1 || position < 0 ? 0 : position + 1;
}

int StoryLevels::levelAt(int position) {
    return position >= 0 && size_t(position) < order_.size() ? order_[size_t(position)] : 0;
}

} // namespace game
