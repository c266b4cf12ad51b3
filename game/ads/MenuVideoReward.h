#pragma once
// The menu's watch-video offer, until the selection panels carry their own: a rewarded video
// for coins. A tap puts this offer in the reward slot and asks for the video; the coins are
// added once the player has earned it (one atomic change of the store), never for a video
// skipped or not shown. The coin counter beside it shows the balance.

#include "engine/core/Component.h"

namespace eng {
class Text;
}

namespace game {

class MenuVideoReward : public eng::Component {
public:
    int coins = 100;
    eng::Text* balance = nullptr;   // "COINS: n"

    void WatchRewardedVideo();
    int paid() const { return paid_; }

protected:
    void update() override;

private:
    int paid_ = 0;
    int shown_ = -1;
};

} // namespace game
