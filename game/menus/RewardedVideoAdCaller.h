#pragma once
// The component on every watch-video button. One button, four offers, told apart by flags:
//   menu item    (isWeapon / isSkin / isWings with Number): the locked item on show in the
//                customisation panel; the panel re-targets the button at every tap;
//   spin         (isSpin): one extra spin of the prize wheel whose controller sits on `btn`;
//   in-fight skin (isGameSkin): the skin the fight offers (GameBeginManager::outfitnum);
//   in-fight wings (isGamewings): the wings the fight's panel offers (OnGameRewardScript).
//
// What is paid for is taken when the video is asked for, not when it pays: a reward arriving
// after the player tapped another item (or after the fight's offer moved on) pays the offer
// the player watched for. An offer that pays nothing (an item open already, no skin offered)
// asks for no video. The reward handler goes into the ad layer's one slot with this
// component's liveness: a video skipped, closed early or not shown pays nothing, and one that
// pays after the button has gone pays nothing either. Every unlock is one change of the store.

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace game {

class GameBeginManager;

class RewardedVideoAdCaller : public eng::Component {
public:
    // ---- fields in the design's order
    int Number = 0;
    eng::SceneObject* btn = nullptr;
    eng::SceneObject* panel = nullptr;
    GameBeginManager* _gamebeginManager = nullptr;
    bool isWeapon = false, isSkin = false, isWings = false;
    bool isSpin = false;
    bool isGameSkin = false;
    bool isGamewings = false;

    // Skins the fight may offer (the bootstrap draws from [3, 26)).
    static constexpr int kFirstOfferedSkin = 3, kLastOfferedSkin = 25;
    // How long a video asked for may take to reach the screen, and how long after it left a
    // late reward may still come (the second network pays 0.2 s after its event), in seconds
    // of the unscaled clock; after that the video counts as over without a reward.
    static constexpr double kShowWait = 3.0, kLateRewardWait = 1.0;

    // The button's press: asks the ad layer for a video for the offer as it stands now.
    void WatchRewardedVideo();
    // The reward of the offer as it stands now (the design's handler; the video's own handler
    // pays the offer taken at the press).
    void VideoWatches();
    // Points the menu variant at item `n` of a tab (0 weapons, 1 skins, 2 wings).
    void offerItem(int tab, int n);

    // A video asked for by this button has neither paid nor ended.
    bool videoPlaying() const { return waiting_ != Waiting::None; }
    // Videos this button was paid for (tests, the kill test's child).
    int paid() const { return paid_; }

protected:
    void update() override;

private:
    struct Offer {
        int tab = -1;          // menu item: 0 weapons, 1 skins, 2 wings; -1 none
        int number = 0;
        bool spin = false;
        int gameSkin = -1;     // -1: none
        int gameWings = -1;
    };
    Offer offerNow() const;
    bool paysSomething(const Offer& o) const;
    void pay(const Offer& o);

    enum class Waiting { None, ToShow, OnScreen, LateReward };
    Waiting waiting_ = Waiting::None;
    double since_ = 0;
    int paid_ = 0;
};

} // namespace game
