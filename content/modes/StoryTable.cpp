// The story order: position k holds the number of the level played there, which is also its
// arena (level n is played on arena index n - 1): seventeen levels over the first seventeen
// arenas, in an order that changes the arena's layout from one level to the next.
#include "content/modes/Modes.h"
#include "game/modes/StoryLevels.h"

namespace content {

const std::vector<int>& storyTable() {
    static const std::vector<int> order = {1, 4, 7, 5, 9, 2, 11, 8, 15, 3, 13, 10, 17, 6, 12, 16, 14};
    return order;
}

bool installStoryTable(std::string& error) { return game::StoryLevels::install(storyTable(), error); }

} // namespace content
