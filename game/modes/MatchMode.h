#pragma once
// Which mode the fight in progress belongs to, as the round report names it. Read from the
// configuration and the modes' own flags, so that every start (the menus, a story level
// button, the command line) reports alike.

namespace game {

enum class MatchMode { Duel, Survival, Story, Tournament, Online };

// "duel", "survival", "story", "tournament", "online".
const char* modeName(MatchMode mode);
MatchMode currentMode();
// The story level being played in story and tournament play (its number), else 0.
int currentLevel();

} // namespace game
