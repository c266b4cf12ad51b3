/*
 * Runs the prize wheel from the free-spin clock to the grant. StartGame pays a prize left in the
 * store, works out whether a free spin is due and sets up the wheel. A press comes back through
 * the wheel's callback to ValidateRound and AllowRound, which stores the drawn prize as the spin
 * starts. When the wheel reports its result, Givereward takes that stored prize and grants it.
 * update ticks the wheel, turns the disc and refreshes the countdown. The store, not the counters
 * in memory, decides whether a prize is still owed.
 */
#include "game/menus/MiniGame_Controller.h"

#include <cstdio>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "game/GameContext.h"
#include "game/menus/SelectItemsScript.h"
#include "services/common/DeviceTime.h"
#include "services/rewards/StoredMoment.h"

namespace game {
namespace {

constexpr const char* kLog = "rewards";

std::string fill(std::string format, const std::string& value) {
    if (const size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, value);
    return format;
}

void setText(eng::Text* t, const std::string& s) {
    if (t && t->text != s) t->text = s;
}

} // namespace

// Slot values are keys, not amounts: value 80 gives 100 coins, while value 100 gives weapon 30. An
// unlisted value yields an empty grant, for which Givereward shows no reward panel.
RewardGrant MiniGame_Controller::grantOf(int value) {
    switch (value) {
    case 1: return RewardGrant::coins(500);
    case 2: return RewardGrant::coins(10);
    case 3: return RewardGrant::coins(50);
    case 80: return RewardGrant::coins(100);
    case 100: return RewardGrant::item(RewardGrant::Weapon, 30);
    case 140: return RewardGrant::item(RewardGrant::Weapon, 22);
    case 150: return RewardGrant::item(RewardGrant::Skin, 17);
    case 200: return RewardGrant::item(RewardGrant::Skin, 26);
    default: return {};
    }
}

// Must cover the same values as grantOf. The result is a position in gifts, so reordering that
// list means changing these numbers.
int MiniGame_Controller::pictureOf(int value) {
    switch (value) {
    case 1: return 7;
    case 2: return 4;
    case 3: return 5;
    case 80: return 6;
    case 100: return 3;
    case 140: return 2;
    case 150: return 0;
    case 200: return 1;
    default: return -1;
    }
}

void MiniGame_Controller::setWheel(std::vector<services::WheelSlot> slots, services::WheelSettings settings) {
    // Replacing wheel_ destroys any earlier wheel, so _Game and the three callbacks are set again
    // right after it. The result callback passes on the slot's value, not its index.
    wheel_ = std::make_unique<services::PrizeWheel>(std::move(slots), settings);
    _Game = wheel_.get();
    _Game->onValidateRound = [this] { ValidateRound(); };
    _Game->onResult = [this](int, const services::WheelSlot& prize) { Givereward(prize.value); };
    _Game->onReadyForNextRound = [this] { OnReadyForNextRound(); };
}

int64_t MiniGame_Controller::now() const { return runtime().device().nowSeconds(); }

void MiniGame_Controller::onEnable() {
    if (!_StartGameOnEnable) return;
    // Cancelling first keeps a single start pending when the object is switched off and on again
    // before the scheduled call runs.
    runtime().scheduler().cancel(startTimer_);
    startTimer_ = runtime().scheduler().invoke(this, 0, [this] { StartGame(); });
}

void MiniGame_Controller::onDestroy() {
    if (_Game) _Game->stop();
}

void MiniGame_Controller::StartGame() {
    // Comes before offerOnlyLockedItems, so an item granted here already counts as owned when the
    // weights are worked out.
    payPending();
    Store store = storeOf(*this);
    const services::StoredMoment& stamp = freeSpinStamp();
    if (stamp.exists()) {
        // No answer from the stamp counts as 0 seconds left, which makes the spin due.
        span = stamp.secondsUntil(now()).value_or(0);
        if (span <= 0) {
            check = false;
            store.set(keys::IsFreeSpin, 1);
            setText(timeRemning, kFreeSpinAvailable);
        } else {
            check = true;
        }
    }
    // A store with no entry yet starts with one free spin; a stored 0 is kept until the stamp
    // comes due.
    if (!store.has(keys::IsFreeSpin)) store.set(keys::IsFreeSpin, 1);
    mNumFreeRounds = store.get(keys::IsFreeSpin) == 1 ? 1 : 0;
    if (mNumFreeRounds > 0 && !stamp.exists()) setText(timeRemning, kFreeSpinAvailable);
    mNumPayedRounds = 0;
    mIsPlaying = true;
    offerOnlyLockedItems();
    if (_Game) _Game->setUp();
    if (_OnStartPlaying) _OnStartPlaying();
    readyFirstRound();
}

void MiniGame_Controller::readyFirstRound() {
    runtime().scheduler().cancel(readyTimer_);
    readyTimer_ = 0;
    // A negative delay means no automatic first round: OnReadyForNextRound must then be called
    // from elsewhere.
    if (_TimeBeforeStartRound < 0) return;
    if (_TimeBeforeStartRound == 0) OnReadyForNextRound();
    else readyTimer_ = runtime().scheduler().invoke(this, _TimeBeforeStartRound, [this] { OnReadyForNextRound(); });
}

void MiniGame_Controller::StopGame() {
    mIsPlaying = false;
    mNumFreeRounds = 0;
    mNumPayedRounds = 0;
    if (_Game) _Game->stop();
    if (_OnGameOver) _OnGameOver();
}

void MiniGame_Controller::ResetGame() {
    StopGame();
    StartGame();
}

void MiniGame_Controller::OnReadyForNextRound() {
    if (!mIsPlaying) return;
    if (_Game && !_Game->canPlayAnotherRound()) {
        StopGame();
        return;
    }
    if (waitingSpins_ > 0 && _Game && _Game->state() == services::WheelState::Ready) {
        // Counted off before the call, so that _OnRoundStarted already sees the new number through
        // waitingSpins; a refusal puts the spin back.
        --waitingSpins_;
        if (AllowRound()) return;
        ++waitingSpins_;
    }
    if (_OnUpdateFreeRounds) _OnUpdateFreeRounds(fill(_FreeRoundsLabelFormat, std::to_string(mNumFreeRounds)));
    // No price on the wheel: another spin is a video's (see the header).
    if (_OnUpdateRoundCost) _OnUpdateRoundCost("");
}

// With the default prices, no free round and two paid rounds behind, the cost is 10 + 2 * 5 = 20.
int MiniGame_Controller::GetCurrentRoundCost() const {
    if (mNumFreeRounds > 0) return 0;
    return _InitialRoundCost + mNumPayedRounds * _ExtraCostPerRound;
}

void MiniGame_Controller::pressSpin() {
    if (_Game) _Game->pressSpin();
}

// Answers the wheel on each path: AllowRound starts the spin or DenyRound turns it down, also when
// AllowRound itself fails.
void MiniGame_Controller::ValidateRound() {
    if (!mIsPlaying) {
        DenyRound();
        return;
    }
    if (mNumFreeRounds > 0) {
        if (!AllowRound()) DenyRound();
        return;
    }
    // No free spin: nothing spins and the clock keeps the moment of the last free spin.
    eng::logInfo(kLog, "prize wheel: no free spin left; a video gives another");
    DenyRound();
}

bool MiniGame_Controller::AllowRound() {
    if (!mIsPlaying || !_Game) return false;
    // The slot is settled here, at the start of the spin. currentSlot is read only after the wheel
    // has accepted, since the value stored below must belong to this spin.
    if (!_Game->allowRound(runtime().random())) return false;
    const int value = _Game->slots()[size_t(*_Game->currentSlot())].value;
    // Read before the counter drops below, so the transaction and the counters agree on which kind
    // of spin this is.
    const bool free = mNumFreeRounds > 0;
    const std::string stamp = services::momentText(now() + kFreeSpinEvery);
    // The spin's prize is stored with what the spin uses, in one change: a free spin used is
    // never lost without its prize, and a prize is given once (Givereward takes it).
    storeOf(*this).prefs().decide([free, value, stamp](eng::PrefsTransaction& t) {
        if (free) {
            t.setInt(keys::IsFreeSpin.name, 0);
            t.setString(keys::TimeRemaining.name, stamp);
        }
        t.setInt(keys::WheelPrize.name, value);
        return true;
    });
    if (free) {
        --mNumFreeRounds;
        check = true;
    } else {
        ++mNumPayedRounds;
    }
    if (_OnRoundStarted) _OnRoundStarted();
    return true;
}

void MiniGame_Controller::DenyRound() {
    if (_Game) _Game->denyRound();
}

void MiniGame_Controller::WatchVideo() { VideoWatched(); }

void MiniGame_Controller::VideoWatched() {
    if (AllowRound()) return;
    // The wheel is turning (or not running): the spin waits for it.
    ++waitingSpins_;
    eng::logInfo(kLog, "prize wheel: a video's spin waits for the wheel");
}

void MiniGame_Controller::Givereward(int a) {
    eng::logInfo(kLog, "prize wheel value " + std::to_string(a));
    const RewardGrant grant = grantOf(a);
    // The stored value must exist and match the slot's before it is deleted and granted in the
    // same change. A repeated result, or one for a prize payPending has already paid, finds no key
    // and gives nothing.
    const bool taken = storeOf(*this).prefs().decide([a, grant](eng::PrefsTransaction& t) {
        if (!t.hasKey(keys::WheelPrize.name) || t.getInt(keys::WheelPrize.name, 0) != a) return false;
        t.deleteKey(keys::WheelPrize.name);
        grantIn(t, grant);
        return true;
    });
    if (!taken || grant.empty()) return;
    ++granted_;
    eng::logInfo(kLog, "prize wheel: " + grant.describe());
    showGranted(SelectItemsScript::instance, grant);
    if (onGranted) onGranted(grant);
    for (eng::SceneObject* g : gifts) setActive(g, false);
    setActive(rewardPanel, true);
    const int picture = pictureOf(a);
    if (picture >= 0 && size_t(picture) < gifts.size()) setActive(gifts[size_t(picture)], true);
}

// A slot of an item the player has already is drawn no more: the wheel never offers what is
// owned (coins are always worth a spin).
void MiniGame_Controller::offerOnlyLockedItems() {
    if (!_Game) return;
    // Filled once, from the wheel as built: a later call would otherwise read back the zeros set
    // below, and a slot could not regain its share.
    if (weights_.empty())
        for (const services::WheelSlot& s : _Game->slots()) weights_.push_back(s.weight);
    const Store store = storeOf(*this);
    for (size_t i = 0; i < _Game->slots().size(); ++i) {
        const RewardGrant g = grantOf(_Game->slots()[i].value);
        // Coins leave family null and so keep their built weight. Once skin 17 is owned, the slot
        // of value 150 gets weight 0.
        const keys::Family* family = g.kind == RewardGrant::Weapon ? &keys::WeaponLocked
                                     : g.kind == RewardGrant::Skin ? &keys::SkinLocked
                                     : g.kind == RewardGrant::Wings ? &keys::WingsLocked
                                                                    : nullptr;
        const bool owned = family && store.isUnlocked(*family, g.amount);
        _Game->setWeight(int(i), owned ? 0.0f : weights_[i]);
    }
}

// A spin whose prize was stored but never given (the game closed while it turned).
void MiniGame_Controller::payPending() {
    const Store store = storeOf(*this);
    if (!store.has(keys::WheelPrize)) return;
    // Only read here; Givereward checks the value again and removes it together with the grant.
    const int value = store.get(keys::WheelPrize);
    eng::logInfo(kLog, "prize wheel: the prize of a spin cut off is given now");
    Givereward(value);
}

void MiniGame_Controller::TryConsumeCurrency(int Amount) {
    if (!_OnConsumeCurrency) {
        if (CurrencyAmount >= Amount) {
            CurrencyAmount -= Amount;
            AllowRound();
        } else {
            OnConsumeCurrencyResult(false);
        }
        return;
    }
    // The answer may come after this component is gone, so the token is tested before any member
    // is touched.
    _OnConsumeCurrency(Amount, [token = liveToken(), this](bool ok) {
        if (token.alive()) OnConsumeCurrencyResult(ok);
    });
}

void MiniGame_Controller::OnConsumeCurrencyResult(bool Success) {
    if (Success) {
        AllowRound();
        return;
    }
    if (_OnShouldBuyCurrency) _OnShouldBuyCurrency();
    else DenyRound();
}

void MiniGame_Controller::TestConsumeCurrency(int Amount, const std::function<void(bool)>& result) {
    const bool ok = CurrencyAmount >= Amount;
    if (ok) CurrencyAmount -= Amount;
    if (result) result(ok);
}

void MiniGame_Controller::update() {
    // Unscaled time keeps the wheel turning while game time is slowed or paused.
    if (_Game) _Game->tick(runtime().clock().unscaledTime());
    if (disc && _Game) disc->transform().setLocalAngle(float(_Game->angle()));
    if (!check) return;
    const services::StoredMoment& stamp = freeSpinStamp();
    if (!stamp.exists()) return;
    span = stamp.secondsUntil(now()).value_or(0);
    if (span <= 0) {
        setText(timeRemning, kFreeSpinAvailable);
        check = false;
        return;
    }
    char hms[32];
    // For a span of 3725 seconds: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown as
    // 01:02:05.
    std::snprintf(hms, sizeof hms, "%02lld:%02lld:%02lld", (long long)(span / 3600), (long long)(span / 60 % 60),
                  (long long)(span % 60));
    setText(timeRemning, std::string(kTimeRemaining) + hms);
}

const services::StoredMoment& MiniGame_Controller::freeSpinStamp() {
    if (!stamp_)
        stamp_ = std::make_unique<services::StoredMoment>(runtime().prefs(), std::string(keys::TimeRemaining.name),
                                                          services::UnreadableMoment::MeansNow);
    return *stamp_;
}

} // namespace game
