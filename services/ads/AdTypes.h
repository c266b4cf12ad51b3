#pragma once
// What the simulated ad networks tell the game: formats, errors, revenue, rewards and the
// events of each ad. The game's ad managers translate these into their own callbacks.

#include <cstdint>
#include <string>
#include <string_view>

namespace services {

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle, AppOpen };
inline constexpr int kAdFormatCount = 5;

// "interstitial", "rewarded", "banner", "mrec", "app-open": the names in logs and records.
const char* formatName(AdFormat format);
// The key of the format in an ads script ("appOpen" for the app-open ad).
const char* formatScriptKey(AdFormat format);
// Interstitials, rewarded videos and app-open ads take the whole screen; banners and medium
// rectangles are panels at a position.
constexpr bool isFullScreen(AdFormat f) { return f != AdFormat::Banner && f != AdFormat::MediumRectangle; }

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
const char* positionName(BannerPosition position);

// Why a load or a show did not happen.
enum class AdErrorCode {
    None,
    NoFill,           // the network had no ad for this request
    LoadError,        // the network answered with an error
    NoConnection,     // the device is offline
    NotInitialized,   // asked before the network finished initialising, or it failed to
    NotLoaded,        // shown with nothing loaded
    Expired,          // shown after the loaded ad went stale
    AlreadyShowing,   // another full-screen ad is on the screen
    DisplayError,     // the ad could not be displayed
};
const char* errorCodeName(AdErrorCode code);

struct AdError {
    AdErrorCode code = AdErrorCode::None;
    std::string message;
    explicit operator bool() const { return code != AdErrorCode::None; }
};

// One paid impression. The networks report micros of the currency (1,000,000 = 1 USD).
struct AdRevenue {
    int64_t micros = 0;
    std::string currency = "USD";
    std::string sourceNetwork;   // the network that served it (for mediation: the winning one)
    std::string unitId;
    AdFormat format = AdFormat::Interstitial;
    std::string placement;
    double value() const { return double(micros) / 1'000'000.0; }
};

struct Reward {
    std::string label = "Reward";
    int amount = 1;
};

enum class AdEventKind {
    Loaded,
    LoadFailed,        // error set
    Displayed,         // a full-screen ad is on the screen (the game has lost focus)
    FailedToDisplay,   // error set; the screen stays the game's
    Earned,            // rewarded: the player earned the reward (may come after Closed, or twice)
    Closed,            // a full-screen ad left the screen (the game gets its focus back)
    RevenuePaid,       // revenue set
    ContentOpened,     // a banner was tapped and opened its page over the game
    ContentClosed,
};
const char* eventName(AdEventKind kind);

struct AdEvent {
    AdEventKind kind = AdEventKind::Loaded;
    AdFormat format = AdFormat::Interstitial;
    std::string network;   // display name of the network that sends it
    std::string unitId;
    // The loaded ad the event is about: each fill gets a new serial (unique across both
    // networks), so a handler that keeps "the ad it loaded" can tell a late event of an older
    // ad apart. 0 when nothing loaded.
    uint64_t adId = 0;
    // The banner view for banner and medium-rectangle events, else 0.
    int bannerId = 0;
    AdError error;
    AdRevenue revenue;
    Reward reward;
};

} // namespace services
