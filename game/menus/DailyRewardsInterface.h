#pragma once
// The daily rewards panel: seven boxes, one a day, on the daily-reward timer (the device
// clock). The box due is "SetReward"; it can be claimed when the timer says a reward is due.
// The panel shows per box its claim button (due now), its closed button (not yet), its
// countdown, its highlight and its opened mark, and over them the panel's countdown text.
// A claim itself is GivingDailyRewards::claim (the grant, marked, in one change of the
// store); this panel shows what became of it.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Text;
}

namespace services {
class DailyRewardTimer;
}

namespace game {

class DailyRewardsInterface : public eng::Component {
public:
    static constexpr int kBoxes = 7;
    static inline const char* const kCanClaim = "You can claim your reward!";
    static inline const char* const kAllClaimed = "Every reward is yours!";
    static inline const char* const kGotFormat = "You got {0}!";

    // ---- per box, 0 to 6
    std::vector<eng::SceneObject*> buttonsClaim, buttonsClose;
    std::vector<eng::Text*> textsTimeDue;
    std::vector<eng::SceneObject*> selectedBox, tick;
    std::vector<std::string> rewardNames;   // what each box gives, for the message
    // ---- the panel
    eng::Text* textTimeDue = nullptr;
    eng::Text* message = nullptr;           // "You got ...!" after a claim
    bool readyToClaim = false;

    DailyRewardsInterface();
    ~DailyRewardsInterface() override;

    enum class Day { NotYet, Available, Claimed };
    const std::vector<Day>& days() const { return days_; }
    services::DailyRewardTimer& dailyRewards();

    // Recomputes every box's look from the timer and the stored boxes.
    void UpdateUI();
    // Every frame: the countdown to the next box, or the box due.
    void CheckTimeDifference();
    // After box `box` was granted: its message, its mark, the click and the vibration.
    void onClaimed(int box);

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    std::unique_ptr<services::DailyRewardTimer> timer_;
    std::vector<Day> days_ = std::vector<Day>(kBoxes, Day::NotYet);
};

} // namespace game
