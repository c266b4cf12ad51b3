/*
 * Plays one ad network from a script, using a timed queue, a slot per ad format, a list of banner
 * views and at most one full-screen show. Requests change state at once and put their answers in
 * the queue; tick() runs what is due, then moves the show forward, then charges for newly drawn
 * banners. Events leave through emit(), whose listeners may call straight back into the network,
 * so state is settled and values are copied before an event goes out. The screen is shared with
 * other networks: show() claims it, and the show's end or the destructor releases it.
 */
#include "services/ads/AdNetwork.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace services {
namespace {

constexpr const char* kLog = "ads";

// EarnedAfterClose is left out because endShow() pays that one.
bool earnsAtEnd(ShowResult r) { return r == ShowResult::ShownEarnedClosed || r == ShowResult::EarnedTwice; }

} // namespace

// The full-screen ad this network has on the screen.
struct AdNetwork::Show {
    // Format, ids and placement are copied from the slot when the show starts, so a later load()
    // or destroy() on the same format cannot change what the show's events report.
    AdFormat format;
    uint64_t adId;
    std::string unitId, placement;
    ShowStep step;
    double startedAt = 0, displayedAt = 0;
    bool displayed = false;
    bool rewardSent = false;
};

// The screen is kept by pointer and used again in the destructor, so it must outlive the network.
AdNetwork::AdNetwork(NetworkScript script, AdScreen& screen) : script_(std::move(script)), screen_(&screen) {}

// Nobody is told anything on the way out: the observers may be gone already.
AdNetwork::~AdNetwork() { screen_->release(this); }

AdEvent AdNetwork::event(AdEventKind kind, AdFormat format, const std::string& unitId, uint64_t adId) const {
    AdEvent e;
    e.kind = kind;
    e.format = format;
    e.network = script_.name;
    e.unitId = unitId;
    e.adId = adId;
    return e;
}

// An empty source in the script means the network sold the ad itself, so its own name is reported.
AdRevenue AdNetwork::revenue(AdFormat format, const std::string& unitId, const std::string& placement) const {
    const FormatScript& fs = script_.format(format);
    AdRevenue r;
    r.micros = fs.revenueMicros;
    r.sourceNetwork = fs.source.empty() ? script_.name : fs.source;
    r.unitId = unitId;
    r.format = format;
    r.placement = placement;
    return r;
}

// The trace hears an event before the format's listener does. Both are called through copies,
// since a handler that replaces itself would otherwise destroy the function that is still running.
void AdNetwork::emit(const AdEvent& e) {
    if (eng::Log::enabled(eng::LogLevel::Debug)) {
        std::string line = script_.name + " " + formatName(e.format) + ": " + eventName(e.kind);
        if (e.adId) line += " (ad " + std::to_string(e.adId) + ")";
        if (e.bannerId) line += " (view " + std::to_string(e.bannerId) + ")";
        if (e.error) line += ": " + std::string(errorCodeName(e.error.code)) + " - " + e.error.message;
        if (e.kind == AdEventKind::RevenuePaid) line += ": " + std::to_string(e.revenue.micros) + " micros";
        eng::logDebug(kLog, line);
    }
    if (trace_) {
        Listener t = trace_;   // a copy: the trace may replace itself
        t(e);
    }
    if (Listener l = slot(e.format).listener) l(e);
}

void AdNetwork::post(double delay, AdEvent e) {
    queue_.post(delay, [this, e = std::move(e)] { emit(e); });
}

void AdNetwork::setListener(AdFormat format, Listener listener) { slot(format).listener = std::move(listener); }

// --- initialisation

void AdNetwork::initialize(InitDone done) {
    // Calling an empty std::function throws, so a missing callback is replaced by one that does
    // nothing.
    if (!done) done = [](const AdError&) {};
    if (initialized_) {
        queue_.post(0, [done] { done(AdError{}); });
        return;
    }
    if (script_.init == InitResult::Never) {
        eng::logDebug(kLog, script_.name + ": initialisation started; the script never answers it");
        return;
    }
    initStarted_ = true;
    // initialized_ turns true only when this answer runs, so loads asked for during the delay
    // still fail as not initialised.
    queue_.post(script_.initDelay, [this, done] {
        if (script_.init == InitResult::Ok) {
            initialized_ = true;
            eng::logInfo(kLog, script_.name + " initialised");
            done(AdError{});
            return;
        }
        const std::string message = script_.initMessage.empty() ? "initialisation failed" : script_.initMessage;
        eng::logWarn(kLog, script_.name + ": " + message);
        done(AdError{AdErrorCode::NotInitialized, message});
    });
}

// --- loads

void AdNetwork::startLoad(AdFormat format, std::function<void(bool fill, AdError)> answer) {
    // Checks come in a fixed order: initialisation, then connection, then the script. Only a load
    // that passes both checks advances loadStep and counts as started. If the device is offline at
    // step 2, the failure arrives after step 2's delay, and the next online load still gets step
    // 2.
    Slot& s = slot(format);
    if (!initialized_) {
        queue_.post(0, [answer] { answer(false, {AdErrorCode::NotInitialized, "the network is not initialised"}); });
        return;
    }
    const LoadStep& step = script_.format(format).load(s.loadStep);
    if (online_ && !online_()) {
        queue_.post(step.delay, [answer] { answer(false, {AdErrorCode::NoConnection, "no network connection"}); });
        return;
    }
    ++s.loadStep;
    ++s.loadsStarted;
    const LoadStep taken = step;
    queue_.post(taken.delay, [answer, taken] {
        switch (taken.result) {
        case LoadResult::Fill: answer(true, {}); break;
        case LoadResult::NoFill:
            answer(false, {AdErrorCode::NoFill, taken.message.empty() ? "no fill" : taken.message});
            break;
        case LoadResult::Error:
            answer(false, {AdErrorCode::LoadError, taken.message.empty() ? "internal error" : taken.message});
            break;
        }
    });
}

// A life of zero or less means the ad does not expire. With a life of 10, an ad loaded at 5 is
// stale from 15 on, the limit included.
bool AdNetwork::stale(const Slot& s, AdFormat format) const {
    const double life = script_.format(format).expiresAfter;
    return life > 0 && queue_.now() - s.loadedAt >= life;
}

void AdNetwork::load(AdFormat format, const std::string& unitId) {
    if (!isFullScreen(format)) {
        eng::logWarn(kLog, script_.name + ": load() is for full-screen ads; a " + formatName(format) +
                               " loads through its view");
        return;
    }
    Slot& s = slot(format);
    ++s.loadsAsked;
    if (s.loading) {
        eng::logDebug(kLog, script_.name + " " + formatName(format) + ": already loading");
        return;
    }
    if (s.loaded && !stale(s, format)) {
        eng::logDebug(kLog, script_.name + " " + formatName(format) + ": already loaded");
        return;
    }
    // A stale ad is dropped here, before its replacement has arrived, so a load that fails leaves
    // the slot empty.
    s.loaded = 0;
    s.loading = true;
    s.unitId = unitId;
    // The ticket ties an answer to its request. If load 1 is destroyed and load 2 begins, the
    // answer to 1 finds loadId 2 and is ignored; the loading flag alone would let it pass as the
    // answer to 2.
    const uint64_t ticket = s.loadId = nextTicket_++;
    startLoad(
        format,
        [this, format, ticket](bool fill, AdError error) {
            Slot& sl = slot(format);
            if (!sl.loading || sl.loadId != ticket) return;   // destroyed or replaced meanwhile
            sl.loading = false;
            if (!fill) {
                AdEvent e = event(AdEventKind::LoadFailed, format, sl.unitId, 0);
                e.error = std::move(error);
                emit(e);
                return;
            }
            // The state is complete before Loaded goes out, so a listener can call show() from
            // inside the event.
            sl.loaded = screen_->nextAdId();
            sl.loadedAt = queue_.now();
            emit(event(AdEventKind::Loaded, format, sl.unitId, sl.loaded));
        });
}

bool AdNetwork::isLoading(AdFormat format) const { return slot(format).loading; }

bool AdNetwork::isReady(AdFormat format) const {
    const Slot& s = slot(format);
    return s.loaded != 0 && !stale(s, format);
}

uint64_t AdNetwork::loadedAd(AdFormat format) const { return slot(format).loaded; }

// The queued answer is not removed; it finds loading false, or another ticket, and does nothing.
void AdNetwork::destroy(AdFormat format) {
    Slot& s = slot(format);
    s.loading = false;
    s.loaded = 0;
    s.loadId = 0;
}

// --- full-screen shows

bool AdNetwork::show(AdFormat format, const std::string& placement) {
    if (!isFullScreen(format)) {
        eng::logWarn(kLog, script_.name + ": show() is for full-screen ads; a " + formatName(format) +
                               " shows through its view");
        return false;
    }
    Slot& s = slot(format);
    // The event takes s.loaded at the moment of refusal, so the expired case below must call this
    // before it clears the serial. A refusal uses no show step, and the busy case keeps the loaded
    // ad for another try.
    const auto refuse = [&](AdErrorCode code, const char* message) {
        AdEvent e = event(AdEventKind::FailedToDisplay, format, s.unitId, s.loaded);
        e.error = {code, message};
        post(0, std::move(e));
        return false;
    };
    if (!s.loaded) return refuse(AdErrorCode::NotLoaded, "no ad is loaded");
    if (stale(s, format)) {
        const bool r = refuse(AdErrorCode::Expired, "the loaded ad has expired");
        s.loaded = 0;
        return r;
    }
    if (screen_->busy()) return refuse(AdErrorCode::AlreadyShowing, "another ad is on the screen");

    const FormatScript& fs = script_.format(format);
    FullScreenAd view;
    view.network = script_.name;
    view.source = fs.source.empty() ? script_.name : fs.source;
    view.format = format;
    view.unitId = s.unitId;
    view.placement = placement;
    view.duration = fs.duration;
    // The mute setting is read once here; a later setMuted() does not touch this view.
    view.muted = muted_;
    screen_->claim(this, std::move(view));

    show_ = std::make_unique<Show>();
    show_->format = format;
    show_->adId = s.loaded;
    show_->unitId = s.unitId;
    show_->placement = placement;
    show_->step = fs.show(s.showStep++);
    show_->startedAt = queue_.now();
    ++s.showsStarted;
    s.loaded = 0;   // one ad, one show
    return true;
}

// Runs once per tick in two phases. Until the ad is displayed it waits out kOpenDelay and then
// either fails or appears; from the next tick on it follows the elapsed time to a reward, a close
// request or the end. The 1e-9 added to the comparisons keeps rounding in the clock from delaying
// a step by a frame.
void AdNetwork::advanceShow() {
    if (!show_) return;
    Show& sh = *show_;
    const FormatScript& fs = script_.format(sh.format);
    FullScreenAd* view = screen_->ownedBy(this);
    const double now = queue_.now();
    if (!sh.displayed) {
        if (now + 1e-9 < sh.startedAt + kOpenDelay) return;
        if (sh.step.result == ShowResult::FailedToDisplay) {
            AdEvent e = event(AdEventKind::FailedToDisplay, sh.format, sh.unitId, sh.adId);
            e.error = {AdErrorCode::DisplayError, sh.step.message.empty() ? "the ad could not be displayed" : sh.step.message};
            // The show is cleared and the screen released before the event, so the listener finds
            // both free. Focus was not taken yet, so none is given back.
            show_.reset();
            screen_->release(this);
            emit(e);
            return;
        }
        sh.displayed = true;
        sh.displayedAt = now;
        if (view) view->onScreen = true;
        // Losing focus calls observers that may end this show and leave sh dangling. The serial
        // and the revenue event are therefore taken first, and sh is used again only if the same
        // ad is still up.
        const uint64_t adId = sh.adId;
        AdEvent paid = event(AdEventKind::RevenuePaid, sh.format, sh.unitId, adId);
        paid.revenue = revenue(sh.format, sh.unitId, sh.placement);
        screen_->setFocus(false);
        if (!show_ || show_->adId != adId) return;   // an observer ended it
        emit(event(AdEventKind::Displayed, sh.format, sh.unitId, adId));
        emit(paid);
        return;
    }
    const double elapsed = now - sh.displayedAt;
    const bool atEnd = elapsed + 1e-9 >= fs.duration;
    if (view) {
        view->elapsed = std::min(elapsed, fs.duration);
        view->canClose = elapsed + 1e-9 >= fs.closableAfter;
        view->rewardReached = atEnd && sh.format == AdFormat::Rewarded;
    }
    // The reward point comes first: a close tapped in the same frame does not take it away.
    if (atEnd && earnsAtEnd(sh.step.result) && !sh.rewardSent) {
        sh.rewardSent = true;
        AdEvent e = event(AdEventKind::Earned, sh.format, sh.unitId, sh.adId);
        e.reward = fs.reward;
        // The second reward is a queued copy of the first, due kLateRewardDelay later, so it
        // arrives even if the show has closed by then.
        if (sh.step.result == ShowResult::EarnedTwice) post(kLateRewardDelay, e);
        emit(e);
    }
    if (screen_->takeCloseRequest(this)) {
        // Only a rewarded ad closed before its end counts as closed early; other formats pass
        // false whenever they are closed.
        endShow(sh.format == AdFormat::Rewarded && !atEnd);
        return;
    }
    if (sh.step.result == ShowResult::ClosedEarly) {
        // A negative closeAt selects 40 percent of the duration: a 30 second ad closes at 12. A
        // time past the end is cut to the duration.
        const double at = sh.step.closeAt >= 0 ? sh.step.closeAt : 0.4 * fs.duration;
        if (elapsed + 1e-9 >= std::min(at, fs.duration)) endShow(true);
        return;
    }
    // An ad nobody closes leaves by itself: with a duration of 30 it ends at 30.5.
    if (elapsed + 1e-9 >= fs.duration + kLingerAtEnd) endShow(false);
}

// Works on a copy because show_ is cleared first. With the screen released as well, a listener of
// Closed can start another ad from inside the event. Focus returns last, after Closed has been
// heard.
void AdNetwork::endShow(bool closedEarly) {
    const Show sh = *show_;
    show_.reset();
    screen_->release(this);
    emit(event(AdEventKind::Closed, sh.format, sh.unitId, sh.adId));
    // The late reward is for a full view only, and rewardSent guards against paying a show twice.
    if (sh.step.result == ShowResult::EarnedAfterClose && !closedEarly && !sh.rewardSent) {
        AdEvent e = event(AdEventKind::Earned, sh.format, sh.unitId, sh.adId);
        e.reward = script_.format(sh.format).reward;
        post(kLateRewardDelay, std::move(e));
    }
    screen_->setFocus(true);
}

// --- banners

BannerView* AdNetwork::findBanner(int id) {
    // The pointer leads into the vector, so it holds only until a view is created or destroyed;
    // callers that wait keep the id instead.
    auto it = std::find_if(banners_.begin(), banners_.end(), [id](const BannerView& b) { return b.id == id; });
    return it == banners_.end() ? nullptr : &*it;
}

const BannerView* AdNetwork::banner(int id) const {
    auto it = std::find_if(banners_.begin(), banners_.end(), [id](const BannerView& b) { return b.id == id; });
    return it == banners_.end() ? nullptr : &*it;
}

std::vector<const BannerView*> AdNetwork::banners() const {
    std::vector<const BannerView*> out;
    for (const BannerView& b : banners_) out.push_back(&b);
    return out;
}

// Returns 0 for a format that is not a view. Real ids start at 1 and are not reused, so a late
// answer for a destroyed view cannot reach a newer one.
int AdNetwork::createBanner(AdFormat format, const std::string& unitId, BannerPosition position, bool visible) {
    if (isFullScreen(format)) {
        eng::logWarn(kLog, script_.name + ": a " + formatName(format) + " is not a banner view");
        return 0;
    }
    BannerView b;
    b.id = nextBanner_++;
    b.format = format;
    b.unitId = unitId;
    b.position = position;
    b.visible = visible;
    if (format == AdFormat::MediumRectangle) {
        b.widthDp = 300;
        b.heightDp = 250;
    }
    banners_.push_back(b);
    return b.id;
}

void AdNetwork::loadBanner(int id) {
    BannerView* b = findBanner(id);
    if (!b) return;
    Slot& s = slot(b->format);
    ++s.loadsAsked;
    // A reload leaves loaded alone, so the old creative stays drawn while the new one is on its
    // way, and also when the load fails.
    if (b->loading) return;
    b->loading = true;
    const AdFormat format = b->format;
    startLoad(
        format,
        [this, id, format](bool fill, AdError error) {
            BannerView* v = findBanner(id);
            if (!v || !v->loading) return;   // destroyed meanwhile
            v->loading = false;
            if (!fill) {
                AdEvent e = event(AdEventKind::LoadFailed, format, v->unitId, 0);
                e.bannerId = id;
                e.error = std::move(error);
                emit(e);
                return;
            }
            v->loaded = true;
            v->adId = screen_->nextAdId();
            // Each fill is a new creative and owes its own impression, which tick() charges once
            // the view is drawn.
            v->impressionPaid = false;
            AdEvent e = event(AdEventKind::Loaded, format, v->unitId, v->adId);
            e.bannerId = id;
            emit(e);
        });
}

void AdNetwork::showBanner(int id) {
    if (BannerView* b = findBanner(id)) b->visible = true;
}

void AdNetwork::hideBanner(int id) {
    if (BannerView* b = findBanner(id)) b->visible = false;
}

void AdNetwork::setBannerPosition(int id, BannerPosition position) {
    if (BannerView* b = findBanner(id)) b->position = position;
}

void AdNetwork::destroyBanner(int id) {
    std::erase_if(banners_, [id](const BannerView& b) { return b.id == id; });
}

void AdNetwork::tapBanner(int id) {
    const BannerView* b = banner(id);
    if (!b || !b->drawn() || openPage_) return;
    // Set at the tap, not when the page opens, so further taps on this network's views are refused
    // until the page has closed.
    openPage_ = id;
    AdEvent opened = event(AdEventKind::ContentOpened, b->format, b->unitId, b->adId);
    opened.bannerId = id;
    // Both events are built now from the view's data, so the page still closes and focus still
    // returns if the view is destroyed in the meantime.
    AdEvent closed = opened;
    closed.kind = AdEventKind::ContentClosed;
    queue_.post(0, [this, opened] {
        screen_->setFocus(false);
        emit(opened);
    });
    queue_.post(kBannerPageSeconds, [this, closed] {
        // Cleared before the event, so a listener of ContentClosed already sees no open page.
        openPage_ = 0;
        emit(closed);
        screen_->setFocus(true);
    });
}

// --- the frame

void AdNetwork::tick(double now) {
    // The queue goes first, so a banner filled in this tick is also charged in it, after its
    // Loaded event.
    queue_.tick(now);
    advanceShow();
    // Impressions of views that became drawn; a listener may add or remove views meanwhile.
    for (size_t i = 0; i < banners_.size(); ++i) {
        // The loop goes by index because a listener may grow the vector and invalidate iterators.
        // For the same reason b is not used after emit(), and the paid flag is set before it.
        BannerView& b = banners_[i];
        if (!b.drawn() || b.impressionPaid) continue;
        b.impressionPaid = true;
        AdEvent e = event(AdEventKind::RevenuePaid, b.format, b.unitId, b.adId);
        e.bannerId = b.id;
        e.revenue = revenue(b.format, b.unitId, {});
        emit(e);
    }
}

} // namespace services
