/*
 * Loads and shows the second network's app-open ad, driven by two callbacks that awake()
 * registers. A focus gain asks for a show, while the network's events keep `_ad`, `_expireTime`
 * and `isShowingAd` in step with what is loaded or on screen. Each ad serves once: when it closes
 * or fails to display, its serial is cleared and the next load is asked for.
 */
#include "game/ads/AppOpen_Code.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/ads/AdRevenueEvents.h"
#include "game/ads/AdmobIntilization.h"
#include "game/ads/AdsContext.h"
#include "game/ads/BigBanner.h"
#include "game/analytics/AppmetricaAnalytics.h"
#include "services/Services.h"

namespace game {
namespace {

using services::AdEvent;
using services::AdEventKind;
using services::AdFormat;

services::AdNetwork* admob() { return secondNetwork(); }

} // namespace

void AppOpen_Code::awake() {
    // A copy beside a manager that is not the live one goes with it.
    if (AdmobIntilization* m = AdmobIntilization::_instance; m && m->gameObject() != gameObject()) return;
    focusListener_ = runtime().device().subscribeFocus(
        eng::guarded(liveToken(), [this](bool focus) { OnApplicationFocus(focus); }));
    if (services::AdNetwork* net = admob())
        net->setListener(AdFormat::AppOpen, eng::guarded(liveToken(), [this](const AdEvent& e) { onEvent(e); }));
}

void AppOpen_Code::onDestroy() {
    // Zero means awake() turned this copy away before it registered anything. Such a copy must not
    // clear the app-open listener, which belongs to the live one.
    if (!focusListener_) return;
    runtime().device().unsubscribeFocus(focusListener_);
    focusListener_ = 0;
    if (services::AdNetwork* net = admob()) net->setListener(AdFormat::AppOpen, nullptr);
}

void AppOpen_Code::LoadOpenApp() {
    services::AdNetwork* net = admob();
    if (!net || flagSet(*this, keys::NoAds)) return;
    // The old ad is given up before the new one is asked for, and `_ad` stays 0 until the Loaded
    // event, so no show can start in between.
    net->destroy(AdFormat::AppOpen);
    _ad = 0;
    net->load(AdFormat::AppOpen, AppOpenId);
}

void AppOpen_Code::onEvent(const AdEvent& e) {
    AdmobIntilization* manager = AdmobIntilization::_instance;
    switch (e.kind) {
    case AdEventKind::Loaded:
        _ad = e.adId;
        // An ad loaded at second 1000 expires at 1000 + 14400 = 15400: it may be shown at 15399,
        // no longer at 15400.
        _expireTime = runtime().device().nowSeconds() + TIMEOUT;
        break;
    case AdEventKind::LoadFailed: break;   // no ad until the next load is asked for
    case AdEventKind::Displayed:
        isShowingAd = true;
        if (manager) manager->bannerHide();
        if (BigBanner::instance) BigBanner::instance->bannerBigBannerHide();
        break;
    case AdEventKind::Closed:
        _ad = 0;
        isShowingAd = false;
        LoadOpenApp();
        if (manager) manager->bannerShow();
        break;
    case AdEventKind::FailedToDisplay:
        _ad = 0;
        isShowingAd = false;
        LoadOpenApp();
        break;
    case AdEventKind::RevenuePaid:
        admobViewPaidEvent(e.revenue.micros, e.revenue.currency, {AppOpenId, "AppOpen"});
        AppmetricaAnalytics::ReportRevenue_Admob(&e.revenue, AppmetricaAnalytics::AdFormat::AppOpen, AppOpenId, "");
        break;
    default: break;
    }
}

void AppOpen_Code::OnApplicationFocus(bool focus) {
    if (!focus || scene().name() == kNoAppOpenScene) return;
    ShowAppOpenAdIfAvailable();
}

void AppOpen_Code::ShowAppOpenAdIfAvailable() {
    AdmobIntilization* manager = AdmobIntilization::_instance;
    // The flag excuses one return only. It is tested before the fight scene, so a return during a
    // fight uses it up as well.
    if (manager && manager->isPausedDuetoAd) {
        manager->isPausedDuetoAd = false;
        return;
    }
    if (scene().buildIndex() == kFightScene) {
        eng::logDebug("ads", "no app-open ad during a fight");
        return;
    }
    services::AdNetwork* net = admob();
    if (!net || !_ad || isShowingAd || runtime().device().nowSeconds() >= _expireTime) return;
    net->show(AdFormat::AppOpen, "app open");
}

} // namespace game
