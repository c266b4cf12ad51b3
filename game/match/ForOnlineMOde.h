#pragma once
// The online-style presentation's shared state that other parts of the match flow read.

namespace game {

class ForOnlineMOde {
public:
    static inline bool ischeckOnlinemode = false;
    // Index of the opponent's look and online identity.
    static inline int randNUmer = 0;
};

class LevelLockSystem {
public:
    // Arena number of the story level being played; the fight builds arena mapValue - 1.
    static inline int mapValue = 0;
};

} // namespace game
