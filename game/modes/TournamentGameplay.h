#pragma once
// Tournament play of the story levels: the round indicator of the fight scene and the round
// bookkeeping of a one-player round (the round end hands each decided round over to it).
// A level is best of three: two wins complete it, unlock the next level of the story order
// and move straight on to it; two losses play it again from round 1. The round counts live
// for the whole run, so a level left in the middle resumes there.
//
// Markers: element i of the won-round markers (_yellowCir, _redCir) shows that round i + 1
// was won, element i of the lost-round markers (_greenCir2, _redCir2) that it was lost.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "game/GameStatics.h"
#include "game/modes/Picture.h"

namespace game {

class TournamentGameplay : public eng::Component {
public:
    eng::SceneObject* roundScr = nullptr;   // the round indicator panel
    std::array<eng::SceneObject*, 3> _yellowCir{}, _redCir{};
    std::array<eng::SceneObject*, 3> _greenCir2{}, _redCir2{};
    static inline int roundsWin = 0;
    static inline int roundLose = 0;
    static inline TournamentGameplay* instance = nullptr;
    eng::SceneObject* roundText = nullptr;  // picture frame: the number of the round about to be played
    std::vector<Picture> roundSpr;          // element 0: round 1, 1: round 2, 2: round 3
    // The round (1 or 2) of the level's first win and first loss; 0 = none yet.
    static inline int CountRoundsWin = 0;
    static inline int CountRoundsLose = 0;
    eng::SceneObject* blackimg = nullptr;   // not read
    static inline const ResetBetweenRuns statics_{roundsWin, roundLose, instance, CountRoundsWin, CountRoundsLose};

    // The bookkeeping of a decided one-player round in tournament play.
    void CheckRound(bool playerWon);
    void homeBtn();
    static void resetRounds();

protected:
    void awake() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void showWon(int element);
    void showLost(int element);
    void levelWon();
    void levelLost();
};

} // namespace game
