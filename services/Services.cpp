/*
 * Turns the start-up options into one set of service objects and keeps them on a common clock.
 * Scripts are read first, and a bad one returns its error before any service exists. After that
 * ServicePump passes the unscaled time to tick() each frame and relays the ad screen's focus
 * changes to the device.
 */
#include "services/Services.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace services {

Result<std::unique_ptr<Services>> Services::create(const ServiceOptions& options, eng::Prefs& devicePrefs,
                                                   WallClock wall, std::function<bool()> online) {
    using R = Result<std::unique_ptr<Services>>;
    // The first match wins: noAds, then text already read, then a file path, else the standard
    // script. A path given next to text only labels the parse.
    AdsScript ads = AdsScript::standard();
    if (options.noAds) {
        if (!options.adsScript.empty())
            eng::logInfo("ads", "no ads asked: the ads script '" + options.adsScript + "' is not used");
        ads = AdsScript::noAds();
    } else if (options.adsScriptText) {
        auto s = AdsScript::parse(*options.adsScriptText, options.adsScript);
        if (!s) return R::failure(s.error());
        ads = std::move(s).value();
    } else if (!options.adsScript.empty()) {
        auto s = AdsScript::load(options.adsScript);
        if (!s) return R::failure(s.error());
        ads = std::move(s).value();
    }
    ConsentScript consent;
    if (options.consentScriptText) {
        auto s = ConsentScript::parse(*options.consentScriptText, options.consentScript);
        if (!s) return R::failure(s.error());
        consent = std::move(s).value();
    } else if (!options.consentScript.empty()) {
        auto s = ConsentScript::load(options.consentScript);
        if (!s) return R::failure(s.error());
        consent = std::move(s).value();
    }
    // A pinned source takes precedence over the remoteConfig path.
    const RemoteSource remote = options.remoteSource ? *options.remoteSource : RemoteSource::file(options.remoteConfig);
    if (!remote.none()) {
        // The outcome of this read is only logged; RemoteConfig and Experiments are handed the
        // source itself further down.
        if (auto f = remote.read(); !f) eng::logError("remote-config", f.error() + "; the game starts on its defaults");
    }

    // The constructor is private, so std::make_unique could not reach it.
    std::unique_ptr<Services> s(new Services());
    s->ads_ = std::make_unique<SimulatedAds>(ads);
    s->ads_->setReachability(online);
    s->consent_ = std::make_unique<ConsentService>(devicePrefs, std::move(consent));
    s->consent_->setReachability(online);
    s->remote_ = std::make_unique<RemoteConfig>(remote, wall);
    s->remote_->setReachability(online);
    s->experiments_ = std::make_unique<Experiments>(remote);
    s->analytics_ = std::make_unique<AnalyticsServices>(wall);
    if (!options.analyticsLog.empty()) s->analytics_->log().appendTo(options.analyticsLog);
    return R(std::move(s));
}

void Services::tick(double now) {
    now_ = now;
    ads_->tick(now);
    consent_->tick(now);
    remote_->tick(now);
    experiments_->tick(now);
    analytics_->tick(now);
}

void ServicePump::awake() {
    if (!services) return;
    eng::Device& device = runtime().device();
    // The lambda holds the device by reference, so the observer's id is kept for onDestroy() to
    // take it off again.
    focusObserver_ = services->ads().screen().addFocusObserver(
        [&device](bool focused) { device.notifyFocus(focused, eng::Device::FocusSource::InGame); });
}

void ServicePump::update() {
    if (services) services->tick(runtime().clock().unscaledTime());
}

// Zero stands for no observer, as after an awake() that found no services.
void ServicePump::onDestroy() {
    if (services && focusObserver_) services->ads().screen().removeFocusObserver(focusObserver_);
    focusObserver_ = 0;
}

} // namespace services
