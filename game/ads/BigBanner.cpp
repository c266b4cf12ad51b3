/*
 * Shows and hides one medium rectangle that can come from two sources: AdsManager's MREC, or a
 * view of the second network kept in the static `bannerView`. RequestBanner() creates that view
 * hidden and starts its load, onEvent() follows its loads, clicks and revenue, and the show and
 * hide methods reuse it. Hiding addresses both sources, because which one was shown is not
 * recorded here.
 */
#include "game/ads/BigBanner.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Persistent.h"
#include "game/ads/AdRevenueEvents.h"
#include "game/ads/AdmobIntilization.h"
#include "game/ads/AdsContext.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/AppmetricaAnalytics.h"
#include "services/Services.h"

namespace game {
namespace {

using services::AdEvent;
using services::AdEventKind;
using services::AdFormat;

services::AdNetwork* admob() { return secondNetwork(); }

} // namespace

void BigBanner::awake() {
    keepFirstCopy(instance, *this);
}

void BigBanner::onDestroy() {
    if (!forgetCopy(instance, *this)) return;
    if (services::AdNetwork* net = admob(); net && listening_) net->setListener(AdFormat::MediumRectangle, nullptr);
}

const std::string& BigBanner::unit() const {
    AdmobIntilization* m = AdmobIntilization::_instance;
    return m && m->isTestIdOn ? test_bannerID : bannerID;
}

void BigBanner::RequestBanner() {
    services::AdNetwork* net = admob();
    if (!net || flagSet(*this, keys::NoAds)) return;
    // The listener goes in once, before the first load, so that load's events are not missed.
    // onDestroy() reads the same flag to know whether there is one to take out.
    if (!listening_) {
        listening_ = true;
        net->setListener(AdFormat::MediumRectangle, eng::guarded(liveToken(), [this](const AdEvent& e) { onEvent(e); }));
    }
    if (bannerView) net->destroyBanner(bannerView);
    bannerView = net->createBanner(AdFormat::MediumRectangle, unit(), adsPosition, false);
    failures_ = 0;
    net->loadBanner(bannerView);
}

void BigBanner::reload() {
    // The conditions are tested again because the view or "NoAds" may have changed during the
    // delay. `failures_` is left alone here, otherwise the retries would have no end.
    if (services::AdNetwork* net = admob(); net && bannerView && !flagSet(*this, keys::NoAds)) net->loadBanner(bannerView);
}

void BigBanner::onEvent(const AdEvent& e) {
    // RequestBanner() replaces the view, so a late event of the destroyed one carries another id
    // and is dropped.
    if (e.bannerId != bannerView) return;
    switch (e.kind) {
    case AdEventKind::Loaded: failures_ = 0; break;
    case AdEventKind::LoadFailed: {
        // Failures one to three raise the count to 1, 2 and 3 and each schedule a load; the fourth
        // finds 3 and stops. That makes four loads in a row at most, and a Loaded event starts the
        // count afresh.
        if (failures_ >= AdsManager::kMaxRetries) break;
        ++failures_;
        eng::Scheduler& s = runtime().scheduler();
        if (retry_) s.cancel(retry_);
        retry_ = s.invoke(this, AdsManager::kRetryDelay, [this] {
            retry_ = 0;
            reload();
        });
        break;
    }
    case AdEventKind::ContentOpened:
        // The player opened the banner's page: coming back from it is no reason for an app-open ad.
        if (AdmobIntilization::_instance) AdmobIntilization::_instance->isPausedDuetoAd = true;
        break;
    case AdEventKind::RevenuePaid:
        paidEvent(e.revenue.micros, e.revenue.currency, "Mrec", bannerID);
        AppmetricaAnalytics::ReportRevenue_Admob(&e.revenue, AppmetricaAnalytics::AdFormat::MREC, bannerID, "");
        break;
    default: break;
    }
}

void BigBanner::bannerBigBannerShow() {
    eng::logDebug("ads", "Show big banner");
    if (flagSet(*this, keys::NoAds)) return;
    AdsManager* max = AdsManager::instance;
    if (!flagSet(*this, keys::MaxAdStop) && max && max->isMaxInitialized && max->isMrecShowing) {
        max->ShowMRECBanner();
        return;
    }
    services::AdNetwork* net = admob();
    if (!net) return;
    // An id the network no longer knows counts as no view. The one requested instead starts
    // hidden, and a later call shows it.
    if (bannerView && net->banner(bannerView)) net->showBanner(bannerView);
    else RequestBanner();
}

void BigBanner::bannerBigBannerHide() {
    eng::logDebug("ads", "hide big banner");
    if (flagSet(*this, keys::NoAds)) return;
    if (AdsManager::instance) AdsManager::instance->HideMRECBanner();
    if (services::AdNetwork* net = admob(); net && bannerView) net->hideBanner(bannerView);
}

void BigBanner::paidEvent(int64_t micros, const std::string& currency, const std::string& format,
                          const std::string& unit) {
    admobViewPaidEvent(micros, currency, {unit, format});
}

} // namespace game
