#pragma once
// One simulated ad network, driven by its script (AdScript.h). It behaves the way the game
// sees a real one:
//   - initialize() answers once after the script's delay (ok or failed), or never;
//   - full-screen formats keep at most one loaded ad each; load() answers after a delay with
//     a fill, a no-fill or an error; a loaded ad may go stale; show() puts it on the shared
//     AdScreen, where it plays, pays, may earn a reward, and leaves by itself at its end or
//     when the player closes it;
//   - banners and medium rectangles are views with their own loaded / visible / position
//     state; a drawn view pays one impression per load; a tap opens its page over the game.
// Nothing is answered from inside a call: every callback and event is delivered by tick(), on
// the caller's thread, at the earliest on the next tick. Offline (the reachability check says
// so), loads fail with a no-connection error and use no script step.
//
// Events of a format go to its listener (one per format: the component that owns the format
// on this network), and every event to the trace, for tests and the developer overlay.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/AdScreen.h"
#include "services/ads/AdScript.h"
#include "services/ads/AdTypes.h"
#include "services/common/EventQueue.h"

namespace services {

// A banner or medium-rectangle view as the game draws it.
struct BannerView {
    int id = 0;
    AdFormat format = AdFormat::Banner;
    std::string unitId;
    BannerPosition position = BannerPosition::Bottom;
    bool visible = true;     // asked to be on the screen
    bool loading = false;
    bool loaded = false;     // a creative is there to draw
    uint64_t adId = 0;       // the current creative
    bool impressionPaid = false;
    int widthDp = 320, heightDp = 50;   // 320 x 50 banner, 300 x 250 medium rectangle
    // What the player sees: a loaded view that is asked to be visible.
    bool drawn() const { return visible && loaded; }
};

class AdNetwork {
public:
    // Opening a full-screen ad takes this long before it is on the screen; an ad that ran to
    // its end leaves after kLingerAtEnd more (a player would tap its close button then).
    static constexpr double kOpenDelay = 0.2;
    static constexpr double kLingerAtEnd = 0.5;
    // The second reward of "earned twice" and the reward of "earned after close" follow this
    // long after the event before them.
    static constexpr double kLateRewardDelay = 0.2;
    // A banner's page stays over the game this long after a tap.
    static constexpr double kBannerPageSeconds = 3.0;

    AdNetwork(NetworkScript script, AdScreen& screen);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    const std::string& name() const { return script_.name; }
    const NetworkScript& script() const { return script_; }
    // The device's connection, asked at every load; unset: always online.
    void setReachability(std::function<bool()> online) { online_ = std::move(online); }
    // The ads' own sound (the game mutes it when its sound is off).
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }

    // --- initialisation
    // `done` gets an empty error on success. A second call after success answers ok again.
    using InitDone = std::function<void(const AdError& error)>;
    void initialize(InitDone done);
    bool initialized() const { return initialized_; }

    // --- events
    using Listener = std::function<void(const AdEvent&)>;
    void setListener(AdFormat format, Listener listener);
    void setTrace(Listener trace) { trace_ = std::move(trace); }

    // --- interstitial, rewarded and app-open ads
    // Loads one ad of the format. Ignored while one is loading or a fresh one is loaded.
    void load(AdFormat format, const std::string& unitId);
    bool isLoading(AdFormat format) const;
    // A loaded ad that is fresh and not on the screen.
    bool isReady(AdFormat format) const;
    // Serial of the loaded ad (0: none); a new fill gets a new one.
    uint64_t loadedAd(AdFormat format) const;
    // Drops the loaded or loading ad of the format; a pending answer is not sent.
    void destroy(AdFormat format);
    // Puts the loaded ad on the screen. False when it cannot start (nothing loaded, stale,
    // another ad up); that is also reported as FailedToDisplay at the next tick.
    bool show(AdFormat format, const std::string& placement = {});

    // --- banners and medium rectangles
    // A view that loads nothing until loadBanner(); `visible` is whether it shows once loaded.
    int createBanner(AdFormat format, const std::string& unitId, BannerPosition position, bool visible);
    void loadBanner(int id);
    void showBanner(int id);
    void hideBanner(int id);
    void setBannerPosition(int id, BannerPosition position);
    void destroyBanner(int id);
    // The player taps a drawn view: its page opens over the game (focus lost), and closes again.
    void tapBanner(int id);
    // The view whose page is over the game now (0: none), for the game to draw the page.
    int openPage() const { return openPage_; }
    const BannerView* banner(int id) const;
    std::vector<const BannerView*> banners() const;

    // --- counters
    int loadsAsked(AdFormat format) const { return formats_[size_t(format)].loadsAsked; }
    int loadsStarted(AdFormat format) const { return formats_[size_t(format)].loadsStarted; }
    int showsStarted(AdFormat format) const { return formats_[size_t(format)].showsStarted; }

    // Delivers what is due: answers of loads and initialisation, then the ad on the screen.
    void tick(double now);
    double now() const { return queue_.now(); }

private:
    struct Slot {
        Listener listener;
        int loadsAsked = 0, loadsStarted = 0, showsStarted = 0;
        size_t loadStep = 0, showStep = 0;
        bool loading = false;
        uint64_t loadId = 0;     // the pending answer's ticket
        uint64_t loaded = 0;     // ad serial, 0: none
        double loadedAt = 0;
        std::string unitId;
    };
    struct Show;

    Slot& slot(AdFormat f) { return formats_[size_t(f)]; }
    const Slot& slot(AdFormat f) const { return formats_[size_t(f)]; }
    AdEvent event(AdEventKind kind, AdFormat format, const std::string& unitId, uint64_t adId) const;
    AdRevenue revenue(AdFormat format, const std::string& unitId, const std::string& placement) const;
    void emit(const AdEvent& e);
    void post(double delay, AdEvent e);
    bool stale(const Slot& s, AdFormat format) const;
    // Runs a load: the script's answer after its delay (or the failure that stops it first).
    void startLoad(AdFormat format, std::function<void(bool fill, AdError)> answer);
    void advanceShow();
    void endShow(bool closedEarlyByPlayer);
    BannerView* findBanner(int id);

    NetworkScript script_;
    AdScreen* screen_;
    EventQueue queue_;
    std::function<bool()> online_;
    Listener trace_;
    bool muted_ = false;
    bool initStarted_ = false, initialized_ = false;
    std::array<Slot, kAdFormatCount> formats_;
    std::unique_ptr<Show> show_;
    std::vector<BannerView> banners_;
    int nextBanner_ = 1;
    int openPage_ = 0;
    uint64_t nextTicket_ = 1;
};

} // namespace services
