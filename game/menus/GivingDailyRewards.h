#pragma once
// The grants of the seven daily boxes. A claim is refused unless it is for the box due
// ("SetReward") on a day the timer says a reward is due, and that box was never granted;
// the box's mark ("ClaimReward"+n), the next box, the timer's record of the claim and the
// grant itself are one change of the store. A double tap, a tap on another box, or a kill
// and a restart at any moment gives each box once at most.
//
//   box 0: 1,000 coins     box 1: 2,000 coins    box 2: skin 24 (chosen)   box 3: wings 1 (chosen)
//   box 4: weapon 22 (chosen)   box 5: 5,000 coins   box 6: skin 20 (not chosen)

#include <vector>

#include "engine/core/Component.h"
#include "game/menus/RewardGrant.h"

namespace game {

class DailyRewardsInterface;

class GivingDailyRewards : public eng::Component {
public:
    DailyRewardsInterface* _dailyRewardinter = nullptr;
    eng::SceneObject* rewardPanel = nullptr;
    eng::SceneObject* dailyRewardPanel = nullptr;
    std::vector<eng::SceneObject*> gifts;   // one picture per box

    static RewardGrant grantOf(int box);
    // The claim button of box `num`: true when this call granted it.
    bool claim(int num);

protected:
    void onEnable() override;
};

} // namespace game
