/*
 * Runs the second network from start-up through loading, showing and paying out its banner,
 * interstitial and rewarded ad. InitializeAdmob registers the listeners, starts the network and,
 * on success, requests the banner at once and the full-screen ads a little later. Requests set the
 * static serials to 0, and the network's events fill them in again, so a nonzero serial means that
 * an ad was loaded and not yet displayed. Rewards go through the reward slot of AdsManager, which
 * has to exist for a video to pay. The AdsStop flag is read again at each request and show.
 */
#include "game/ads/AdmobIntilization.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Persistent.h"
#include "game/ads/AdCaller.h"
#include "game/ads/AdsContext.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpen_Code.h"
#include "game/analytics/AppmetricaAnalytics.h"
#include "services/Services.h"

namespace game {
namespace {

using services::AdEvent;
using services::AdEventKind;
using services::AdFormat;

constexpr const char* kLog = "ads";

} // namespace

services::AdNetwork* AdmobIntilization::admob() const { return secondNetwork(); }

void AdmobIntilization::awake() {
    keepFirstCopy(_instance, *this);
}

void AdmobIntilization::onDestroy() {
    // A copy for which forgetCopy returns false leaves here, so it cannot take away the listeners
    // that the kept copy registered.
    if (!forgetCopy(_instance, *this)) return;
    if (services::AdNetwork* net = admob(); net && listening_) {
        for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) net->setListener(f, nullptr);
    }
}

bool AdmobIntilization::AreAdsStopped() const { return flagSet(*this, keys::AdsStop); }

// --- start-up

void AdmobIntilization::InitializeAdmob() {
    services::AdNetwork* net = admob();
    if (!net) return;
    // The limit itself passes: 400 MB starts the network, 399 MB does not. After this return no
    // listener is registered and initialized_ stays false.
    if (AreAdsStopped() || availableRam(*this) < kMinMemoryMB) {
        eng::logInfo(kLog, "the second ad network stays off on this device");
        return;
    }
    // The listeners go in before the start, so the events of the very first loads already have a
    // receiver.
    listen();
    net->initialize(eng::guarded(liveToken(), [this](const services::AdError& error) {
        if (error) {
            eng::logWarn(kLog, "the second ad network did not start: " + error.message);
            return;
        }
        initialized_ = true;
        RequestBanner();
        // Only the banner is requested right away; the full-screen loads follow half a second
        // later.
        runtime().scheduler().invoke(this, kDeferredSetup, [this] { DeferredAdSetup(); });
    }));
}

void AdmobIntilization::listen() {
    services::AdNetwork* net = admob();
    // listening_ makes a repeated InitializeAdmob keep the listeners it has, and tells onDestroy
    // whether there are some to remove.
    if (!net || listening_) return;
    listening_ = true;
    net->setListener(AdFormat::Banner, eng::guarded(liveToken(), [this](const AdEvent& e) { onBannerEvent(e); }));
    net->setListener(AdFormat::Interstitial,
                     eng::guarded(liveToken(), [this](const AdEvent& e) { onInterstitialEvent(e); }));
    net->setListener(AdFormat::Rewarded, eng::guarded(liveToken(), [this](const AdEvent& e) { onRewardedEvent(e); }));
}

void AdmobIntilization::DeferredAdSetup() {
    RequestInterstitial();
    if (_appOpen) _appOpen->LoadOpenApp();
    RequesRewardAd();
}

// --- the standard banner

void AdmobIntilization::RequestBanner() {
    services::AdNetwork* net = admob();
    if (!net || AreAdsStopped()) return;
    // The old view has to go before its id is overwritten, because bannerView is the only handle
    // to it kept here.
    if (bannerView) net->destroyBanner(bannerView);
    bannerView = net->createBanner(AdFormat::Banner, bannerUnit(), adPosition, true);
    net->loadBanner(bannerView);
}

void AdmobIntilization::onBannerEvent(const AdEvent& e) {
    // The listener serves the whole banner format, so events are matched by view id; a late event
    // of a view that RequestBanner has replaced is dropped here.
    if (e.bannerId != bannerView) return;
    // The player opened the banner's page: the return from it is a return from an ad.
    if (e.kind == AdEventKind::ContentOpened) isPausedDuetoAd = true;
    // A failed load is left alone: the view keeps what it had and the next request loads again.
    if (e.kind != AdEventKind::RevenuePaid) return;
    paidEvent(e.revenue.micros, e.revenue.currency, {bannerUnit(), "Banner"});
    AppmetricaAnalytics::ReportRevenue_Admob(&e.revenue, AppmetricaAnalytics::AdFormat::Banner, bannerUnit(), "");
}

void AdmobIntilization::bannerShow() {
    services::AdNetwork* net = admob();
    if (!net || AreAdsStopped()) return;
    // Without a view, after DestroyBanner for example, showing means creating and loading a new
    // one.
    if (bannerView) net->showBanner(bannerView);
    else RequestBanner();
}

void AdmobIntilization::bannerHide() {
    if (services::AdNetwork* net = admob(); net && !AreAdsStopped() && bannerView) net->hideBanner(bannerView);
}

void AdmobIntilization::BannerTop() {
    if (services::AdNetwork* net = admob(); net && !AreAdsStopped() && bannerView)
        net->setBannerPosition(bannerView, services::BannerPosition::Top);
}

void AdmobIntilization::BannerBottom() {
    if (services::AdNetwork* net = admob(); net && !AreAdsStopped() && bannerView)
        net->setBannerPosition(bannerView, services::BannerPosition::Bottom);
}

void AdmobIntilization::DestroyBanner() {
    services::AdNetwork* net = admob();
    if (!net || AreAdsStopped() || !bannerView) return;
    net->destroyBanner(bannerView);
    // Back to 0, so that the next bannerShow requests a new view instead of showing a destroyed
    // one.
    bannerView = 0;
}

// --- interstitial

void AdmobIntilization::RequestInterstitial() {
    services::AdNetwork* net = admob();
    if (!net || AreAdsStopped()) return;
    // The previous ad is dropped and its serial cleared before the load, so
    // HasAdmobInterstialAvaible answers false until the Loaded event brings a new serial.
    net->destroy(AdFormat::Interstitial);
    interstitial = 0;
    net->load(AdFormat::Interstitial, interstitialUnit());
}

bool AdmobIntilization::HasAdmobInterstialAvaible() {
    services::AdNetwork* net = admob();
    // With no serial the answer is a plain false and nothing is requested; the caller decides
    // whether to load.
    if (!net || AreAdsStopped() || !interstitial) return false;
    // A serial whose ad is no longer ready is stale: this clears it and starts a new load, so
    // asking can have a side effect.
    if (!net->isReady(AdFormat::Interstitial)) {
        RequestInterstitial();
        return false;
    }
    return true;
}

void AdmobIntilization::ShowInterstialAd() {
    services::AdNetwork* net = admob();
    if (!net || AreAdsStopped() || availableRam(*this) < kMinMemoryMB || !interstitial) return;
    net->show(AdFormat::Interstitial);
}

void AdmobIntilization::onInterstitialEvent(const AdEvent& e) {
    switch (e.kind) {
    case AdEventKind::Loaded: interstitial = e.adId; break;
    case AdEventKind::Displayed:
        isPausedDuetoAd = true;
        // Cleared only if it still names the ad on screen. If ad 7 is displayed when ad 8 has
        // already loaded, the serial stays 8.
        if (interstitial == e.adId) interstitial = 0;
        break;
    case AdEventKind::Closed: RequestInterstitial(); break;
    case AdEventKind::RevenuePaid: paidEvent(e.revenue.micros, e.revenue.currency, {interstitialID, "Interstitial"}); break;
    default: break;
    }
}

// --- rewarded

void AdmobIntilization::RequesRewardAd() {
    services::AdNetwork* net = admob();
    if (!net || AreAdsStopped()) return;
    net->destroy(AdFormat::Rewarded);
    rewardedAd = 0;
    net->load(AdFormat::Rewarded, rewardUnit());
}

bool AdmobIntilization::HasRewardedAvaiable() {
    services::AdNetwork* net = admob();
    if (!net || AreAdsStopped() || !rewardedAd) return false;
    if (!net->isReady(AdFormat::Rewarded)) {
        RequesRewardAd();
        return false;
    }
    return true;
}

void AdmobIntilization::ShowRewardAd() {
    services::AdNetwork* net = admob();
    if (!net || AreAdsStopped() || availableRam(*this) < kMinMemoryMB) return;
    // Without a ready ad this call shows nothing; it only starts a load that a later call can use.
    if (!rewardedAd || !net->isReady(AdFormat::Rewarded)) {
        RequesRewardAd();
        return;
    }
    // The serial is read before the show, while the ad still counts as the loaded one, and is
    // given to the slot only if the show was accepted. Later events find their video through that
    // link.
    const uint64_t ad = net->loadedAd(AdFormat::Rewarded);
    if (!net->show(AdFormat::Rewarded, "reward")) return;
    if (AdsManager::instance) AdsManager::instance->_rewarded.videoShown(ad);
}

void AdmobIntilization::onRewardedEvent(const AdEvent& e) {
    services::RewardSlot* slot = AdsManager::instance ? &AdsManager::instance->_rewarded : nullptr;
    // Looked up once per event. The id is passed by value to the delayed reward, which therefore
    // still names this video if another ad is loaded or shown in between.
    const services::RewardSlot::VideoId video = slot ? slot->videoOf(e.adId) : 0;
    switch (e.kind) {
    case AdEventKind::Loaded: rewardedAd = e.adId; break;
    case AdEventKind::Displayed:
        isPausedDuetoAd = true;
        if (rewardedAd == e.adId) rewardedAd = 0;
        break;
    case AdEventKind::FailedToDisplay:
        if (slot) slot->failed(video);
        break;
    case AdEventKind::Closed:
        if (slot) slot->closed(video);
        DelayRequest();
        break;
    case AdEventKind::Earned: {
        isreward = true;
        // The reward follows 0.2 s later, and only while this manager (and the offer's own
        // component, through the slot's handler) still exists.
        eng::Scheduler& s = runtime().scheduler();
        s.invoke(this, kRewardDelay, [this, video] { giveReward(video); });
        // Due at 0.1 s, so before the reward at 0.2 s. The reload sets rewardedAd to 0, which does
        // not matter to the reward because it carries its own video id.
        s.invoke(this, kRequestDelay, [this] { DelayRequest(); });
        if (AdCaller::_inst) AdCaller::_inst->resetTimer();
        break;
    }
    case AdEventKind::RevenuePaid: paidEvent(e.revenue.micros, e.revenue.currency, {rewardID, "Rewarded"}); break;
    default: break;
    }
}

void AdmobIntilization::giveReward(uint64_t video) {
    // Checked again because the manager may have gone during the delay; the reward is then
    // dropped.
    if (AdsManager::instance) AdsManager::instance->_rewarded.earned(video);
}

void AdmobIntilization::DelayRequest() {
    if (!AreAdsStopped()) RequesRewardAd();
}

void AdmobIntilization::paidEvent(int64_t micros, const std::string& currency, const AdmobImpressionData& data) {
    admobPaidEvent(micros, currency, data);
}

} // namespace game
