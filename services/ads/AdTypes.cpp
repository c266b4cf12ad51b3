/*
 * Turns the ad enums into fixed text for logs, records and script keys. Each function returns a
 * string literal, so callers may keep the pointer and need not free it. A value outside the enum
 * yields "?" rather than failing.
 */
#include "services/ads/AdTypes.h"

namespace services {

// A new format needs a case here, a larger kAdFormatCount and a case in standardFormat.
const char* formatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner: return "banner";
    case AdFormat::MediumRectangle: return "mrec";
    case AdFormat::AppOpen: return "app-open";
    }
    return "?";
}

// Only the app-open ad differs, "appOpen" against "app-open" in logs. The other keys are the log
// names themselves, so renaming one in formatName also changes the script format.
const char* formatScriptKey(AdFormat format) {
    return format == AdFormat::AppOpen ? "appOpen" : formatName(format);
}

const char* positionName(BannerPosition position) {
    switch (position) {
    case BannerPosition::Top: return "top";
    case BannerPosition::Bottom: return "bottom";
    case BannerPosition::TopLeft: return "top-left";
    case BannerPosition::TopRight: return "top-right";
    case BannerPosition::BottomLeft: return "bottom-left";
    case BannerPosition::BottomRight: return "bottom-right";
    case BannerPosition::Center: return "center";
    }
    return "?";
}

// These are short labels for the code alone; the detailed text of a failure travels in
// AdError::message.
const char* errorCodeName(AdErrorCode code) {
    switch (code) {
    case AdErrorCode::None: return "none";
    case AdErrorCode::NoFill: return "no fill";
    case AdErrorCode::LoadError: return "load error";
    case AdErrorCode::NoConnection: return "no connection";
    case AdErrorCode::NotInitialized: return "not initialised";
    case AdErrorCode::NotLoaded: return "not loaded";
    case AdErrorCode::Expired: return "expired";
    case AdErrorCode::AlreadyShowing: return "already showing";
    case AdErrorCode::DisplayError: return "display error";
    }
    return "?";
}

const char* eventName(AdEventKind kind) {
    switch (kind) {
    case AdEventKind::Loaded: return "loaded";
    case AdEventKind::LoadFailed: return "load failed";
    case AdEventKind::Displayed: return "displayed";
    case AdEventKind::FailedToDisplay: return "failed to display";
    case AdEventKind::Earned: return "earned";
    case AdEventKind::Closed: return "closed";
    case AdEventKind::RevenuePaid: return "revenue paid";
    case AdEventKind::ContentOpened: return "content opened";
    case AdEventKind::ContentClosed: return "content closed";
    }
    return "?";
}

} // namespace services
