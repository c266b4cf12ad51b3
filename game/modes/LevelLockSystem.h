#pragma once
// A story level's button: playable once its stored unlock flag ("StorMode" + its number) is
// set, and then a click starts the level: a one-player match against the AI, best of three,
// on the level's arena, with the tournament's round indicator. Two wins unlock the next level
// of the story order and move straight on to it (TournamentGameplay).

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class Store;

class LevelLockSystem : public eng::Component {
public:
    eng::SceneObject* lockGb = nullptr;      // the lock picture: the button's second child
    eng::SceneObject* selectedImg = nullptr; // not read
    int leveNumber = 1;                      // the level on this button; also its arena number
    // Arena number of the story level being played; the fight builds arena mapValue - 1.
    static inline int mapValue = 0;
    // A level was started from its button (else the tournament continues the story).
    static inline bool ischeckStoryMode = false;
    int getNum = 0;                          // this level's position in the story order
    // Position of the level being played in the story order.
    static inline int getNums = 0;
    static inline const ResetBetweenRuns statics_{mapValue, ischeckStoryMode, getNums};

    void selLevel(int num);

    // Starts level `num` at story position `position`, as its button does. A level other
    // than the one whose rounds are counted starts at round 1.
    static void playLevel(int num, int position);
    // Tournament play from the command line or a "continue" button: the furthest level of
    // the story order the player has unlocked (the first one on a fresh install).
    static void continueStory(const Store& store);

protected:
    void onEnable() override;
};

} // namespace game
