#pragma once
// The story order: entry k is the number of the level at position k (the main menu's
// storyModelevelnum). A level's number is also its arena: level n is played on arena index
// n - 1. The builder installs the table when the game's content is built; a table that could
// not be played (too short, a level whose arena does not exist or builds nothing) is refused
// with the reason and the one installed before stays.

#include <string>
#include <vector>

#include "game/GameStatics.h"

namespace game {

class StoryLevels {
public:
    static constexpr int kMinLevels = 17;   // positions 0 to 16

    static bool check(const std::vector<int>& order, std::string& error);
    static bool install(std::vector<int> order, std::string& error);
    static const std::vector<int>& order() { return order_; }
    static bool installed() { return !order_.empty(); }

    // The position of level `level` in the order, or -1.
    static int positionOf(int level);
    // The position after `position`: the last one wraps to the first.
    static int next(int position);
    // The level number at `position` (0 when there is none).
    static int levelAt(int position);

private:
    static inline std::vector<int> order_;
    static inline const ResetBetweenRuns statics_{order_};
};

} // namespace game
