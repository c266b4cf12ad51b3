/*
 * Shows the daily reward boxes and the countdown to the next one. UpdateUI repaints from the store
 * and the timer when the panel is enabled, after a claim and when a reward falls due, while update
 * polls the timer for the running countdown. readyToClaim links the two: it is cleared during the
 * wait and set by the repaint, so a due reward is not repainted every frame. The stored SetReward
 * is the index of the box whose turn it is.
 */
#include "game/menus/DailyRewardsInterface.h"

#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/menus/SelectItemsScript.h"
#include "services/rewards/DailyRewardTimer.h"

namespace game {
namespace {

// An index outside the list gives null, so a panel may have fewer objects than boxes.
template <class T> T* at(const std::vector<T*>& v, int i) { return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : nullptr; }

// The countdown comes through here every frame, so an unchanged text is not written again.
void setText(eng::Text* t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}

} // namespace

// Defaulted here, where DailyRewardTimer.h is included, because deleting the timer needs the
// complete type.
DailyRewardsInterface::DailyRewardsInterface() = default;
DailyRewardsInterface::~DailyRewardsInterface() = default;

void DailyRewardsInterface::awake() {
    timer_ = std::make_unique<services::DailyRewardTimer>(runtime().prefs(), services::deviceClock(runtime().device()));
}

void DailyRewardsInterface::onDestroy() { timer_.reset(); }

// Builds the timer if awake has not run yet. Don't keep the reference: awake replaces the timer
// and onDestroy drops it.
services::DailyRewardTimer& DailyRewardsInterface::dailyRewards() {
    if (!timer_) awake();
    return *timer_;
}

void DailyRewardsInterface::onEnable() { UpdateUI(); }

void DailyRewardsInterface::update() { CheckTimeDifference(); }

void DailyRewardsInterface::UpdateUI() {
    const Store store = storeOf(*this);
    const bool available = dailyRewards().isDue();
    const int k = store.get(keys::SetReward);
    for (int d = 0; d < kBoxes; ++d) {
        // A stored claim wins over the turn. With k at 2 and a reward due, an unclaimed box 2 is
        // Available and an unclaimed box 3 is NotYet.
        if (store.isUnlocked(keys::ClaimReward, d)) days_[size_t(d)] = Day::Claimed;
        else days_[size_t(d)] = d == k && available ? Day::Available : Day::NotYet;
    }
    // The boxes of the days to come show closed.
    for (int d = k + 1; d < kBoxes; ++d) setActive(at(buttonsClose, d), true);
    if (k < kBoxes) {
        setActive(at(buttonsClaim, k), available);
        setActive(at(buttonsClose, k), !available);
        if (eng::Text* t = at(textsTimeDue, k)) setActive(&t->object(), false);
    }
    if (available) {
        // Every box is open after the seventh: nothing more to claim, and the panel says so.
        setText(textTimeDue, k < kBoxes ? kCanClaim : kAllClaimed);
        if (k < kBoxes) setActive(at(selectedBox, k), true);
    }
    // Stays false once k reaches kBoxes, even though the timer says a reward is due.
    readyToClaim = available && k < kBoxes;
}

void DailyRewardsInterface::CheckTimeDifference() {
    const int64_t left = dailyRewards().secondsUntilDue();
    const int k = storeOf(*this).get(keys::SetReward);
    if (left <= 0) {
        // The test on k matters after the last box: readyToClaim is then false for good, and
        // without it UpdateUI would run every frame.
        if (!readyToClaim && k < kBoxes) UpdateUI();
        else if (k >= kBoxes) setText(textTimeDue, kAllClaimed);
        return;
    }
    // Clearing it here makes the next due moment call UpdateUI once.
    readyToClaim = false;
    if (k < kBoxes) {
        setActive(at(buttonsClaim, k), false);
        setActive(at(buttonsClose, k), false);
        setActive(at(selectedBox, k), false);
        setActive(at(tick, k), false);
    }
    const std::string text = dailyRewards().timeLeftText();
    if (k >= kBoxes) {
        setText(textTimeDue, kAllClaimed);
        return;
    }
    setText(textTimeDue, text);
    if (eng::Text* t = at(textsTimeDue, k)) {
        setActive(&t->object(), true);
        setText(t, text);
    }
}

void DailyRewardsInterface::onClaimed(int box) {
    const std::string name = box >= 0 && size_t(box) < rewardNames.size() ? rewardNames[size_t(box)] : "a reward";
    std::string got = kGotFormat;
    // kGotFormat must contain "{0}": without it find returns npos and replace throws.
    got.replace(got.find("{0}"), 3, name);
    setText(message, got);
    readyToClaim = false;
    UpdateUI();
    // These follow UpdateUI, which may have switched on the same box's button and frame.
    setActive(at(buttonsClaim, box), false);
    setActive(at(selectedBox, box), false);
    setActive(at(tick, box), true);
    SelectItemsScript* menu = SelectItemsScript::instance;
    if (menu && storeOf(*this).get(keys::Volume) == 0) playOneShot(menu->btnclick, menu->btnclickClip);
    runtime().device().haptic(eng::HapticPreset::Warning);
}

} // namespace game
