#pragma once
// Which mode the fight in progress belongs to, as the round report names it. Read from the
// configuration and the modes' own flags, so that every start (the menus, a story level
// button, the command line) reports alike.

namespace game {

enum class MatchMode { Duel, Survival, Story, Tournament, Online, Practice };

// "duel", "survival", "story", "tournament", "online", "practice".
const char* modeName(MatchMode mode);
MatchMode currentMode();
// A practice fight: nobody's match (no coins, progress, analytics or ads; nothing stored).
inline bool practising() { return currentMode() == MatchMode::Practice; }
// The story level being played in story and tournament play (its number), else 0.
int currentLevel();

} // namespace game
