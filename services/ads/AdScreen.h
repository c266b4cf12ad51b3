#pragma once
// The screen as the ad networks see it: at most one full-screen ad at a time, whichever
// network shows it, and the game's focus, which a full-screen ad takes while it is up.
//
// The game draws the ad from current() (a clearly fake card: the network's name, the
// format, the countdown, a rewarded video's progress, the close action once it is there)
// and routes the player's tap on the close action to close(). It connects a focus observer
// to its own focus events: a full-screen ad reports focus lost when it reaches the screen
// and focus gained when it leaves, at a tick, as the system does for a real one.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/AdTypes.h"

namespace services {

// What is on the screen while a full-screen ad is up.
struct FullScreenAd {
    std::string network;   // the network showing it
    std::string source;    // the network that served it
    AdFormat format = AdFormat::Interstitial;
    std::string unitId;
    std::string placement;
    double duration = 0;     // seconds the ad runs (the length of a rewarded video)
    double elapsed = 0;      // seconds on screen so far
    bool onScreen = false;   // false while it is still opening
    bool canClose = false;   // the close action is offered; on a rewarded video before its end
                             // it forfeits the reward
    bool rewardReached = false;   // rewarded: the video reached the point that earns the reward
    bool muted = false;

    // Whole seconds left, rounded up (0 at the end).
    int secondsLeft() const;
    // Share of the ad played, 0 to 1.
    float progress() const;
};

class AdScreen {
public:
    AdScreen() = default;
    AdScreen(const AdScreen&) = delete;
    AdScreen& operator=(const AdScreen&) = delete;

    // The ad on the screen, or null when the screen is the game's.
    const FullScreenAd* current() const { return owner_ ? &ad_ : nullptr; }
    // The player's tap on the close action. False (and nothing happens) when no ad is up or
    // its close action is not offered yet. The ad leaves at the next tick.
    bool close();

    bool hasFocus() const { return focused_; }
    using FocusObserver = std::function<void(bool hasFocus)>;
    int addFocusObserver(FocusObserver observer);
    void removeFocusObserver(int id);

    // For the networks.
    bool busy() const { return owner_ != nullptr; }
    bool claim(const void* owner, FullScreenAd ad);
    void release(const void* owner);
    FullScreenAd* ownedBy(const void* owner) { return owner_ == owner ? &ad_ : nullptr; }
    // True once after the player asked to close the owner's ad.
    bool takeCloseRequest(const void* owner);
    // Tells the observers when the focus changes.
    void setFocus(bool focused);
    // A new serial for a loaded ad: unique among the networks that share this screen.
    uint64_t nextAdId() { return nextAd_++; }

private:
    const void* owner_ = nullptr;
    FullScreenAd ad_;
    bool closeRequested_ = false;
    bool focused_ = true;
    std::vector<std::pair<int, FocusObserver>> observers_;
    int nextObserver_ = 1;
    uint64_t nextAd_ = 1;
};

} // namespace services
