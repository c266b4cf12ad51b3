/*
 * Starts the ad and analytics parts in a timed sequence, then loads and shows the mediation
 * network's ads, handing over to the second network in the cases below. Network events drive the
 * rest: a load clears its failure count, a failure schedules a retry, and a close leads to the
 * next load. A video's serial is tied to the reward slot when its show succeeds, and the later
 * events use that tie to pay, fail or close the right video. The MaxAdStop flag is read again at
 * each load and show, so setting it takes effect during a run.
 */
#include "game/ads/AdsManager.h"

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/Persistent.h"
#include "game/ads/AdCaller.h"
#include "game/ads/AdRevenueEvents.h"
#include "game/ads/AdmobIntilization.h"
#include "game/ads/AdsContext.h"
#include "game/ads/BigBanner.h"
#include "game/ads/FirebaseManager.h"
#include "game/ads/FocusPause.h"
#include "game/analytics/Analytics.h"
#include "services/Services.h"

namespace game {
namespace {

using services::AdEvent;
using services::AdEventKind;
using services::AdFormat;

constexpr const char* kLog = "ads";

} // namespace

services::AdNetwork* AdsManager::max() const { return mediationNetwork(); }

void AdsManager::awake() {
    // A duplicate stops here; otherwise the start-up sequence would run a second time.
    if (!keepFirstCopy(instance, *this)) return;
    startupSchedule();
}

void AdsManager::onDestroy() {
    // Only the registered copy removes the listeners, so the end of a duplicate does not silence
    // the one in use.
    if (!forgetCopy(instance, *this)) return;
    if (services::AdNetwork* net = max()) {
        for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::MediumRectangle})
            net->setListener(f, nullptr);
    }
}

// Every step waits on game time, as the rest of the game's routines do.
void AdsManager::startupSchedule() {
    // The waits add up: Firebase at 1 s, the second network at 2 s, the mediation network at 3 s,
    // the game analytics at 4 s and the big banner at 6 s. A missing component skips its own step,
    // not the ones after it.
    eng::Routine r;
    r.wait(1).then([this] {
        if (refer.firebaseManager) refer.firebaseManager->OnFireBase();
    });
    r.wait(1).then([this] {
        if (refer.admob) refer.admob->InitializeAdmob();
    });
    r.wait(1).then([this] { InitializeMax(); });
    r.wait(1).then([] {
        if (Analytics::inst) Analytics::inst->initializeService();
        else if (services::Services* s = outside()) s->analytics().gameAnalytics().initialize();
    });
    r.wait(2).then([this] {
        if (refer.bigBanner) refer.bigBanner->RequestBanner();
    });
    runtime().scheduler().startRoutine(this, std::move(r));
}

// An empty handler withdraws the current offer. Otherwise the handler is wrapped so that the owner
// is tested when the reward arrives, not when the offer is made: a video can outlast the screen
// that offered it.
void AdsManager::setRewarded(eng::LiveToken owner, Rewarded handler) {
    if (!handler) {
        _rewarded.clear();
        return;
    }
    _rewarded.set([owner = std::move(owner), handler = std::move(handler)] {
        if (owner.alive()) handler();
        else eng::logInfo(kLog, "a reward came for an offer that is gone; nothing to give");
    });
}

// --- start-up

void AdsManager::InitializeMax() {
    services::AdNetwork* net = max();
    if (!net) return;
    // After this return isMaxInitialized stays false, and ShowInterstitial turns to the second
    // network.
    if (flagSet(*this, keys::MaxAdStop) || availableRam(*this) < kMaxMemoryMB) {
        eng::logInfo(kLog, "the mediation network stays off on this device");
        return;
    }
    // The ids must be in place before the start, since OnInitialized loads with them.
    InterstitialAdUnitId = InterstitialAdUnitId_Android;
    RewardedAdUnitId = RewardedAdUnitId_Android;
    net->initialize(eng::guarded(liveToken(), [this](const services::AdError& error) {
        if (error) {
            eng::logWarn(kLog, "the mediation network did not start: " + error.message);
            return;
        }
        OnInitialized();
    }));
}

void AdsManager::OnInitialized() {
    // Set before the set-up calls, because the interstitial and rewarded ones return at once
    // without it.
    isMaxInitialized = true;
    setUpInterstitials();
    setUpMrec();
    setUpRewarded();
}

void AdsManager::setUpInterstitials() {
    services::AdNetwork* net = max();
    if (!net || flagSet(*this, keys::MaxAdStop) || !isMaxInitialized) return;
    net->setListener(AdFormat::Interstitial,
                     eng::guarded(liveToken(), [this](const AdEvent& e) { onInterstitialEvent(e); }));
    LoadInterstitial();
}

void AdsManager::setUpRewarded() {
    services::AdNetwork* net = max();
    if (!net || flagSet(*this, keys::MaxAdStop) || !isMaxInitialized) return;
    net->setListener(AdFormat::Rewarded, eng::guarded(liveToken(), [this](const AdEvent& e) { onRewardedEvent(e); }));
    LoadRewardedAd();
}

void AdsManager::setUpMrec() {
    services::AdNetwork* net = max();
    if (!net || flagSet(*this, keys::MaxAdStop)) return;
    net->setListener(AdFormat::MediumRectangle,
                     eng::guarded(liveToken(), [this](const AdEvent& e) { onMrecEvent(e); }));
    // A repeated set-up replaces the view; destroying the old one first keeps it from being left
    // behind without a handle.
    if (mrecView_) net->destroyBanner(mrecView_);
    mrecView_ = net->createBanner(AdFormat::MediumRectangle, MRecAdUnitId, services::BannerPosition::BottomLeft, false);
    net->loadBanner(mrecView_);
}

// --- loads and their retries

void AdsManager::MuteAudio() {
    services::AdNetwork* net = max();
    if (!net || flagSet(*this, keys::MaxAdStop)) return;
    // A stored 0 means sound off. Both full-screen loads call this first, so an ad follows the
    // setting as it was when it was loaded.
    net->setMuted(Store(runtime().prefs()).get(keys::Audio) == 0);
}

void AdsManager::LoadInterstitial() {
    services::AdNetwork* net = max();
    if (!net || flagSet(*this, keys::MaxAdStop) || !isMaxInitialized) return;
    MuteAudio();
    net->load(AdFormat::Interstitial, InterstitialAdUnitId);
}

void AdsManager::LoadRewardedAd() {
    services::AdNetwork* net = max();
    if (!net || flagSet(*this, keys::MaxAdStop)) return;
    MuteAudio();
    net->load(AdFormat::Rewarded, RewardedAdUnitId);
}

// Counts failures per format and reloads after kRetryDelay until kMaxRetries is reached. Both
// references must be to members of this object: the delayed call writes through `timer` long after
// this function has returned.
void AdsManager::retry(int& failures, eng::Scheduler::Id& timer, void (AdsManager::*reload)()) {
    if (failures >= kMaxRetries) {
        eng::logInfo(kLog, "no more retries until the next load is asked for");
        return;
    }
    ++failures;
    eng::Scheduler& s = runtime().scheduler();
    // Replaces a pending reload, so a format has at most one waiting even if failures come close
    // together.
    if (timer) s.cancel(timer);
    timer = s.invoke(this, kRetryDelay, [this, &timer, reload] {
        // Cleared before the reload, not after: if the load failed at once, retry would store a
        // new timer here, and a later clear would lose its id.
        timer = 0;
        (this->*reload)();
    });
}

void AdsManager::onInterstitialEvent(const AdEvent& e) {
    switch (e.kind) {
    case AdEventKind::Loaded: interRequestTime = 0; break;
    // Failed loads and failed shows share one count, which the next successful load sets back to
    // 0.
    case AdEventKind::LoadFailed:
    case AdEventKind::FailedToDisplay:
        retry(interRequestTime, interRetry_, &AdsManager::LoadInterstitial);
        // Only a pause the ad layer made is given back: the quit prompt stays stopped.
        if (FocusPause::instance) FocusPause::instance->release();
        break;
    case AdEventKind::Displayed:
        if (refer.admob) refer.admob->isPausedDuetoAd = true;
        break;
    case AdEventKind::Closed: {
        eng::Scheduler& s = runtime().scheduler();
        // The reload after a close uses the same timer as the retries, so a waiting retry is
        // replaced and one load follows instead of two.
        if (interRetry_) s.cancel(interRetry_);
        interRetry_ = s.invoke(this, kReloadAfterClose, [this] {
            interRetry_ = 0;
            LoadInterstitial();
        });
        if (FocusPause::instance) FocusPause::instance->release();
        break;
    }
    case AdEventKind::RevenuePaid: maxRevenuePaid(e); break;
    default: break;
    }
}

void AdsManager::onRewardedEvent(const AdEvent& e) {
    // Translates the network's ad serial into the slot's own video id, which the calls below
    // expect.
    const services::RewardSlot::VideoId video = _rewarded.videoOf(e.adId);
    switch (e.kind) {
    case AdEventKind::Loaded: rewardRequestTime = 0; break;
    case AdEventKind::LoadFailed: retry(rewardRequestTime, rewardRetry_, &AdsManager::LoadRewardedAd); break;
    case AdEventKind::FailedToDisplay: _rewarded.failed(video); break;
    case AdEventKind::Displayed:
        if (refer.admob) refer.admob->isPausedDuetoAd = true;
        break;
    case AdEventKind::Closed:
        _rewarded.closed(video);
        // The next video is loaded at once, whereas the interstitial waits kReloadAfterClose.
        LoadRewardedAd();
        break;
    case AdEventKind::Earned:
        // A second report of the same video changes nothing.
        if (_rewarded.wasEarned(video)) break;
        rewardRequestTime = 0;
        LoadRewardedAd();
        if (AdCaller::_inst) AdCaller::_inst->resetTimer();
        // Paid at once, without the delay that the second network's component puts before its
        // reward.
        _rewarded.earned(video);
        break;
    case AdEventKind::RevenuePaid: maxRevenuePaid(e); break;
    default: break;
    }
}

void AdsManager::onMrecEvent(const AdEvent& e) {
    // The listener covers the whole format, so events of views other than this manager's own are
    // ignored.
    if (e.bannerId != mrecView_) return;
    switch (e.kind) {
    case AdEventKind::Loaded:
        // Follows the loads, not visibility: ShowMRECBanner and HideMRECBanner leave it as it is.
        isMrecShowing = true;
        mrecFailures_ = 0;
        break;
    case AdEventKind::LoadFailed:
        isMrecShowing = false;
        // A failed medium rectangle is loaded again, as the full-screen formats are.
        retry(mrecFailures_, mrecRetry_, &AdsManager::reloadMrec);
        break;
    case AdEventKind::RevenuePaid: maxRevenuePaid(e); break;
    default: break;
    }
}

void AdsManager::reloadMrec() {
    // Loads into the existing view, so its id and position stay the same and the event filter
    // keeps matching.
    if (services::AdNetwork* net = max(); net && mrecView_ && !flagSet(*this, keys::MaxAdStop)) net->loadBanner(mrecView_);
}

// --- shows

void AdsManager::ShowInterstitial() {
    services::AdNetwork* net = max();
    if (!net) return;
    if (isMaxInitialized && net->isReady(AdFormat::Interstitial) && !flagSet(*this, keys::MaxAdStop)) {
        ShowMaxInterstitial();
        return;
    }
    // The mediation load is for a later call; this call falls back to the second network, which
    // either shows its ad or starts loading one.
    LoadInterstitial();
    AdmobIntilization* admob = refer.admob;
    if (!admob) return;
    if (admob->HasAdmobInterstialAvaible()) admob->ShowInterstialAd();
    else admob->RequestInterstitial();
}

void AdsManager::ShowMaxInterstitial() {
    services::AdNetwork* net = max();
    if (!net || flagSet(*this, keys::MaxAdStop)) return;
    // The comparison is strict, while InitializeMax turns away only values below the limit: at
    // exactly kMaxMemoryMB the network starts, but the show goes to the second network.
    if (availableRam(*this) > kMaxMemoryMB) {
        net->show(AdFormat::Interstitial);
        return;
    }
    AdmobIntilization* admob = refer.admob;
    if (!admob) return;
    if (admob->HasAdmobInterstialAvaible()) admob->ShowInterstialAd();
    else admob->RequestInterstitial();
}

void AdsManager::ShowRewardedAd() {
    services::AdNetwork* net = max();
    if (!net) return;
    if (!isMaxInitialized) {
        eng::logInfo(kLog, "no rewarded video in this run: the mediation network is not started");
        return;
    }
    if (net->isReady(AdFormat::Rewarded) && !flagSet(*this, keys::MaxAdStop)) {
        showReward();
        return;
    }
    // Asks for a video for next time, while the second network gets the chance to serve this
    // request.
    LoadRewardedAd();
    if (refer.admob) refer.admob->ShowRewardAd();
}

void AdsManager::showReward() {
    if (availableRam(*this) > kMaxMemoryMB) {
        showMaxRewarded();
        return;
    }
    if (refer.admob) refer.admob->ShowRewardAd();
}

bool AdsManager::showMaxRewarded() {
    services::AdNetwork* net = max();
    if (!net) return false;
    // Read before the show, while the ad is still the loaded one. A refused show returns before
    // videoShown, so the slot never holds a video that was not accepted.
    const uint64_t ad = net->loadedAd(AdFormat::Rewarded);
    if (!net->show(AdFormat::Rewarded, "reward")) return false;
    _rewarded.videoShown(ad);
    return true;
}

void AdsManager::ShowMRECBanner() {
    services::AdNetwork* net = max();
    // mrecView_ is 0 until setUpMrec has run, so an earlier call does nothing and is not
    // remembered.
    if (!net || flagSet(*this, keys::MaxAdStop) || !mrecView_) return;
    net->showBanner(mrecView_);
}

void AdsManager::HideMRECBanner() {
    services::AdNetwork* net = max();
    if (!net || flagSet(*this, keys::MaxAdStop) || !mrecView_) return;
    net->hideBanner(mrecView_);
}

} // namespace game
