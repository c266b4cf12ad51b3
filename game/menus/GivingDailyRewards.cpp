/*
 * Turns a tap on a daily box into its grant and paints the boxes already taken. claim looks up the
 * grant, takes the timer's settings and the current time from the daily rewards panel, and hands
 * them to one store transaction that tests and records everything. The screens change only after
 * that transaction has accepted, so what is shown follows what is stored.
 */
#include "game/menus/GivingDailyRewards.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/GameContext.h"
#include "game/menus/DailyRewardsInterface.h"
#include "game/menus/SelectItemsScript.h"
#include "services/rewards/DailyRewardTimer.h"

namespace game {
namespace {

// Gives null for an index outside the list, so a list filled with fewer than seven entries is not
// read past its end.
template <class T> T* at(const std::vector<T*>& v, int i) { return i >= 0 && size_t(i) < v.size() ? v[size_t(i)] : nullptr; }

} // namespace

RewardGrant GivingDailyRewards::grantOf(int box) {
    switch (box) {
    case 0: return RewardGrant::coins(1000);
    case 1: return RewardGrant::coins(2000);
    case 2: return RewardGrant::item(RewardGrant::Skin, 24);
    case 3: return RewardGrant::item(RewardGrant::Wings, 1);
    case 4: return RewardGrant::item(RewardGrant::Weapon, 22);
    case 5: return RewardGrant::coins(5000);
    case 6: return RewardGrant::item(RewardGrant::Skin, 20, false);
    default: return {};
    }
}

void GivingDailyRewards::onEnable() {
    DailyRewardsInterface* panel = _dailyRewardinter;
    if (!panel) return;
    const Store store = storeOf(*this);
    for (int d = 0; d < DailyRewardsInterface::kBoxes; ++d) {
        const bool claimed = store.isUnlocked(keys::ClaimReward, d);
        setActive(at(panel->buttonsClose, d), claimed);
        // An unclaimed box keeps its highlight as it was; only a claimed one has it switched off
        // here.
        if (claimed) setActive(at(panel->selectedBox, d), false);
        setActive(at(panel->tick, d), claimed);
    }
}

bool GivingDailyRewards::claim(int num) {
    const RewardGrant grant = grantOf(num);
    if (grant.empty() || !_dailyRewardinter) return false;
    services::DailyRewardTimer& timer = _dailyRewardinter->dailyRewards();
    const services::DailyTimerSettings settings = timer.settings();
    // One reading serves both the due test and the recorded claim, so the two cannot fall on
    // different moments.
    const int64_t now = timer.now();
    const bool granted = storeOf(*this).prefs().decide([num, grant, settings, now](eng::PrefsTransaction& t) {
        // Each refusal returns before the first write. Once box 2 is granted the stored number is
        // 3, so a second tap on box 2 stops at this test.
        if (t.getInt(keys::SetReward.name, keys::SetReward.fallback, keys::SetReward.range) != num) return false;
        const std::string mark = keys::numbered(keys::ClaimReward, num);
        if (t.getInt(mark, 0, keys::kFlag) == 1) return false;
        if (!services::DailyRewardTimer::isDueIn(t, settings, now)) return false;
        t.setInt(mark, 1);
        t.setInt(keys::SetReward.name, num + 1);
        services::DailyRewardTimer::claimIn(t, settings, now);
        grantIn(t, grant);
        return true;
    });
    if (!granted) {
        eng::logInfo("rewards", "daily box " + std::to_string(num) + " is not the one due now; nothing given");
        return false;
    }
    eng::logInfo("rewards", "daily box " + std::to_string(num) + ": " + grant.describe());
    showGranted(SelectItemsScript::instance, grant);
    setActive(rewardPanel, true);
    setActive(dailyRewardPanel, false);
    for (eng::SceneObject* g : gifts) setActive(g, false);
    setActive(at(gifts, num), true);
    _dailyRewardinter->onClaimed(num);
    return true;
}

} // namespace game
