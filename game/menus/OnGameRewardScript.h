#pragma once
// The fight's reward panel: a locked skin (the one the bootstrap drew, GameBeginManager::
// outfitnum) or a pair of locked wings, for a rewarded video, while the fighters wait. The
// panel's countdown (Revive) closes it when it runs out, its cross closes it at once, and its
// video button's reward closes it after the grant. While the video asked for plays (and a
// moment after, for a late reward) the countdown waits: the panel stays and the fighters stay
// still.
//
// Only an item that is still locked is offered: a skin panel without a skin of the offered
// range, or a wings panel whose pick is open, hides itself before its first frame (and lets
// the fighters go when it was holding them).

#include <vector>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class OnGameRewardScript : public eng::Component {
public:
    bool ischeckWings = false;
    std::vector<eng::SceneObject*> wings;   // previews, one per wings number
    static inline int wingsNum = 0;
    static inline const ResetBetweenRuns statics_{wingsNum};

    // Closes the panel and gives back the joystick of the layout in use.
    void cross();
    // The panel's video is on its way or on the screen: the countdown holds.
    bool videoPlaying() const;

protected:
    void start() override;

private:
    void nothingToOffer();
};

} // namespace game
