/*
 * Pays coins for a rewarded video through a handler given to AdsManager, while update() polls the
 * store and refreshes the counter.
 */
#include "game/ads/MenuVideoReward.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/ads/AdsManager.h"

namespace game {

void MenuVideoReward::WatchRewardedVideo() {
    AdsManager* ads = AdsManager::instance;
    if (!ads) return;
    // The handler goes in before the video is asked for, so this offer's payout is in place when
    // it is earned.
    ads->setRewarded(liveToken(), [this] {
        const int now = storeOf(*this).add(keys::Coins, coins);
        ++paid_;
        eng::logInfo("ads", "rewarded video earned: +" + std::to_string(coins) + " coins (" + std::to_string(now) + ")");
    });
    ads->ShowRewardedAd();
}

void MenuVideoReward::update() {
    if (!balance) return;
    const int coinsNow = storeOf(*this).get(keys::Coins);
    // The text is rebuilt only on a change; shown_ starts at -1, so even a balance of 0 is written
    // at first.
    if (coinsNow == shown_) return;
    shown_ = coinsNow;
    balance->text = "COINS: " + std::to_string(coinsNow);
}

} // namespace game
