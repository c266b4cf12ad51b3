#include "game/menus/RewardedVideoAdCaller.h"

#include <string>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/GameContext.h"
#include "game/ads/AdsManager.h"
#include "game/match/GameBeginManager.h"
#include "game/menus/MiniGame_Controller.h"
#include "game/menus/OnGameRewardScript.h"
#include "game/menus/SelectItemsScript.h"

namespace game {
namespace {

constexpr const char* kLog = "rewards";
constexpr int kWeapons = 0, kSkins = 1, kWings = 2;

const keys::Family& familyOf(int tab) {
    return tab == kWeapons ? keys::WeaponLocked : tab == kSkins ? keys::SkinLocked : keys::WingsLocked;
}

} // namespace

void RewardedVideoAdCaller::offerItem(int tab, int n) {
    isWeapon = tab == kWeapons;
    isSkin = tab == kSkins;
    isWings = tab == kWings;
    Number = n;
}

RewardedVideoAdCaller::Offer RewardedVideoAdCaller::offerNow() const {
    Offer o;
    if (isWeapon) o.tab = kWeapons;
    else if (isSkin) o.tab = kSkins;
    else if (isWings) o.tab = kWings;
    o.number = Number;
    o.spin = isSpin;
    // Only a skin of the offered range: an offer of skin 0 (none drawn) would make the
    // player's skin the first one.
    if (isGameSkin && GameBeginManager::outfitnum >= kFirstOfferedSkin && GameBeginManager::outfitnum <= kLastOfferedSkin)
        o.gameSkin = GameBeginManager::outfitnum;
    if (isGamewings) o.gameWings = OnGameRewardScript::wingsNum;
    return o;
}

bool RewardedVideoAdCaller::paysSomething(const Offer& o) const {
    const Store store = storeOf(*this);
    bool pays = o.spin && btn && btn->getComponent<MiniGame_Controller>();
    if (o.tab >= 0 && o.number >= 0 && !(SelectItemsScript::instance && SelectItemsScript::instance->unlocked(o.tab, o.number)) &&
        !store.isUnlocked(familyOf(o.tab), o.number))
        pays = true;
    if (o.gameSkin >= 0 && !store.isUnlocked(keys::SkinLocked, o.gameSkin)) pays = true;
    if (o.gameWings >= 0 && !store.isUnlocked(keys::WingsLocked, o.gameWings)) pays = true;
    return pays;
}

void RewardedVideoAdCaller::WatchRewardedVideo() {
    AdsManager* ads = AdsManager::instance;
    if (!ads) return;   // no ad layer in this run
    const Offer offer = offerNow();
    if (!paysSomething(offer)) {
        eng::logInfo(kLog, "no video asked for: this offer is open already or offers nothing");
        return;
    }
    ads->setRewarded(liveToken(), [this, offer] { pay(offer); });
    waiting_ = Waiting::ToShow;
    since_ = runtime().clock().unscaledTime();
    ads->ShowRewardedAd();
}

void RewardedVideoAdCaller::VideoWatches() { pay(offerNow()); }

// The design's steps, in its order, on the offer taken at the press.
void RewardedVideoAdCaller::pay(const Offer& o) {
    waiting_ = Waiting::None;
    ++paid_;
    Store store = storeOf(*this);
    SelectItemsScript* menu = SelectItemsScript::instance;
    // 1. The menu's item: opened and chosen for the side being edited.
    if (o.tab >= 0 && o.number >= 0) {
        if (store.unlock(familyOf(o.tab), o.number))
            eng::logInfo(kLog, "video reward: item " + std::to_string(o.number) + " of tab " + std::to_string(o.tab) + " opened");
        setActive(btn, false);
        if (menu) {
            if (o.tab == kWeapons) menu->WeaponSelection(o.number);
            else if (o.tab == kSkins) menu->skinSelection(o.number);
            else menu->wingSelection(o.number);
        }
    }
    // 2. One extra spin of the wheel.
    if (o.spin && btn)
        if (auto* wheel = btn->getComponent<MiniGame_Controller>()) wheel->VideoWatched();
    OnGameRewardScript* offerPanel = getComponent<OnGameRewardScript>();
    // 3. The fight's skin: open, worn now and chosen in the menu afterwards.
    if (o.gameSkin >= 0) {
        store.unlock(keys::SkinLocked, o.gameSkin);
        if (_gamebeginManager) _gamebeginManager->changeBody(o.gameSkin);
        GameBeginManager::isStop = false;
        if (offerPanel) offerPanel->cross();
        setActive(panel, false);
    }
    // 4. The fight's wings: worn in this fight and open; the menu's wings stay as chosen.
    if (o.gameWings >= 0) {
        if (_gamebeginManager) _gamebeginManager->changeWings(o.gameWings);
        store.unlock(keys::WingsLocked, o.gameWings);
        GameBeginManager::isStop = false;
        if (offerPanel) offerPanel->cross();
        setActive(panel, false);
    }
}

// Follows a video asked for to its end: on the screen (the game loses the focus to it), off
// it again, and a moment for a late reward. The fight's countdown waits meanwhile.
void RewardedVideoAdCaller::update() {
    if (waiting_ == Waiting::None) return;
    const double now = runtime().clock().unscaledTime();
    const bool focused = runtime().device().hasFocus();
    switch (waiting_) {
    case Waiting::ToShow:
        if (!focused) waiting_ = Waiting::OnScreen;
        else if (now - since_ > kShowWait) waiting_ = Waiting::None;
        break;
    case Waiting::OnScreen:
        if (focused) {
            waiting_ = Waiting::LateReward;
            since_ = now;
        }
        break;
    case Waiting::LateReward:
        if (!focused) waiting_ = Waiting::OnScreen;
        else if (now - since_ > kLateRewardWait) waiting_ = Waiting::None;
        break;
    case Waiting::None: break;
    }
}

} // namespace game
