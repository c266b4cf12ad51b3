#pragma once
// The prize wheel's controller: one free spin every 24 hours on the device clock, more spins
// by rewarded videos, and each slot's grant. The free-spin clock ("timeRemainig", the moment
// the next free spin is due) starts when a free spin is used; a press with no free spin left
// changes nothing. A stored moment that cannot be read counts as now (the spin is due).
//
// One grant per spin: the slot's value is stored with the spin's start ("WheelPrize", in the
// same change that uses the free spin) and taken with its grant in one change when the wheel
// stops; a spin cut off by the game closing is granted at the next start. A spin is only
// allowed on a running wheel that is not turning; a video's spin that comes while it turns
// waits for the wheel to be ready.
//
// A slot of an item the player owns already is drawn no more (its weight is 0 while it is
// owned).
//
// The paid spin's label is left empty: the wheel's spins beyond the free one come from videos,
// and coins are spent only on items, so a price on the wheel would be a price never charged.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "game/menus/RewardGrant.h"
#include "services/rewards/PrizeWheel.h"
#include "services/rewards/StoredMoment.h"

namespace eng {
class Text;
}

namespace game {

class MiniGame_Controller : public eng::Component {
public:
    static constexpr int64_t kFreeSpinEvery = 24 * 3600;
    static inline const char* const kFreeSpinAvailable = "Free Spin is Avilable";
    static inline const char* const kTimeRemaining = "Time Remaining For Free Spin: ";

    // ---- fields in the design's order
    services::PrizeWheel* _Game = nullptr;   // the wheel (owned here; see setWheel)
    bool _StartGameOnEnable = true;
    float _TimeBeforeStartRound = 0;
    std::function<void()> _OnStartPlaying, _OnRoundStarted, _OnGameOver;
    std::string _FreeRoundsLabelFormat = "{0} left";
    std::function<void(const std::string&)> _OnUpdateFreeRounds;
    std::string _CostLabelFormat = "{0} coins for another chance";
    int _InitialRoundCost = 10;
    int _ExtraCostPerRound = 5;
    std::function<void(const std::string&)> _OnUpdateRoundCost;
    std::function<void()> _OnShouldBuyCurrency;
    std::function<void(int amount, std::function<void(bool)> result)> _OnConsumeCurrency;
    int mNumFreeRounds = 0, mNumPayedRounds = 0;
    bool mIsPlaying = false;
    eng::SceneObject* rewardPanel = nullptr;
    std::vector<eng::SceneObject*> gifts;
    int CurrencyAmount = 0;
    eng::Text* timeRemning = nullptr;
    bool check = false;
    int64_t span = 0;   // seconds left last computed

    // ---- what the builder adds
    eng::SceneObject* disc = nullptr;                        // the wheel's picture, turned with it
    std::function<void(const RewardGrant&)> onGranted;       // the result panel's message

    // The wheel with its slots (each slot's value is a key of grantOf).
    void setWheel(std::vector<services::WheelSlot> slots, services::WheelSettings settings = {});
    static RewardGrant grantOf(int value);
    static int pictureOf(int value);   // index into gifts (-1: none)

    void StartGame();
    void StopGame();
    void ResetGame();
    void OnReadyForNextRound();
    void ValidateRound();
    // True when a spin started.
    bool AllowRound();
    void DenyRound();
    void WatchVideo();
    void VideoWatched();
    // The grant of the slot valued `a` that the wheel stopped on (once per spin).
    void Givereward(int a);
    int GetCurrentRoundCost() const;
    void TryConsumeCurrency(int Amount);
    void OnConsumeCurrencyResult(bool Success);
    void TestConsumeCurrency(int Amount, const std::function<void(bool)>& result);
    void AddCurrency(int Amount) { CurrencyAmount += Amount; }
    void AddTestCurrency() { AddCurrency(25); }

    // The spin button (the wheel's press; it asks ValidateRound).
    void pressSpin();
    // Spins earned by videos waiting for the wheel.
    int waitingSpins() const { return waitingSpins_; }
    // Spins granted so far (the kill test's child, the tests).
    int granted() const { return granted_; }

protected:
    void onEnable() override;
    void update() override;
    void onDestroy() override;

private:
    void readyFirstRound();
    void payPending();
    void offerOnlyLockedItems();
    const services::StoredMoment& freeSpinStamp();
    int64_t now() const;

    std::unique_ptr<services::PrizeWheel> wheel_;
    std::unique_ptr<services::StoredMoment> stamp_;
    eng::Scheduler::Id startTimer_ = 0, readyTimer_ = 0;
    std::vector<float> weights_;   // the slots' shares as built
    int waitingSpins_ = 0;
    int granted_ = 0;
};

} // namespace game
