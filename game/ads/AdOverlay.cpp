/*
 * Mirrors the state of the ad services into scene objects, by polling on each update rather than
 * by callbacks. The full-screen ad, an advertiser's page and the banners are read from the
 * services and written to texts, panels and sizes, mostly only where a value differs. showBanners
 * also records which network and view each slot shows, and tapBanner relies on that record to send
 * a tap back. Without services the panels are hidden and taps do nothing.
 */
#include "game/ads/AdOverlay.h"

#include <SDL_scancode.h>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Persistent.h"
#include "game/ads/AdsContext.h"
#include "services/Services.h"

namespace game {
namespace {

using services::AdFormat;
using services::BannerPosition;

const char* kindOf(AdFormat f) {
    switch (f) {
    case AdFormat::Interstitial: return "INTERSTITIAL AD";
    case AdFormat::Rewarded: return "REWARDED VIDEO";
    case AdFormat::AppOpen: return "APP-OPEN AD";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MediumRectangle: return "MEDIUM RECTANGLE";
    }
    return "AD";
}

// Anchor point (and pivot) of a view's position on the screen.
eng::Vec2 anchorOf(BannerPosition p) {
    switch (p) {
    case BannerPosition::Top: return {0.5f, 1};
    case BannerPosition::Bottom: return {0.5f, 0};
    case BannerPosition::TopLeft: return {0, 1};
    case BannerPosition::TopRight: return {1, 1};
    case BannerPosition::BottomLeft: return {0, 0};
    case BannerPosition::BottomRight: return {1, 0};
    case BannerPosition::Center: return {0.5f, 0.5f};
    }
    return {0.5f, 0};
}

// The same index is stored in BannerSlot::network. An empty slot's -1 would select the second
// network here, so callers must rule it out first.
services::AdNetwork& networkOf(services::Services& s, int n) {
    return n == 0 ? s.ads().mediation() : s.ads().second();
}

void setText(eng::Text* t, const std::string& text) {
    if (t && t->text != text) t->text = text;
}

void setActive(eng::SceneObject* o, bool on) {
    if (o && o->activeSelf() != on) o->setActive(on);
}

} // namespace

void AdOverlay::awake() {
    keepFirstCopy(instance, *this);
}

// The comparison matters for a later copy that keepFirstCopy discards: its destruction must not
// clear the pointer to the live overlay.
void AdOverlay::onDestroy() {
    if (instance == this) instance = nullptr;
}

// Loading takes precedence over the other states, so no countdown shows before the ad is on
// screen. With 12 seconds left a rewarded ad reads "Reward in 12 s" until rewardReached, and
// another format "Ad ends in 12 s"; at 0 the latter turns to "Ad finished".
std::string AdOverlay::countdownLine(bool rewarded, bool rewardReached, int secondsLeft, bool onScreen) {
    if (!onScreen) return "Loading the ad...";
    if (rewarded) return rewardReached ? "Reward earned!" : "Reward in " + std::to_string(secondsLeft) + " s";
    return secondsLeft > 0 ? "Ad ends in " + std::to_string(secondsLeft) + " s" : "Ad finished";
}

void AdOverlay::closeAd() {
    if (services::Services* s = outside()) s->ads().screen().close();
}

void AdOverlay::tapBanner(int slot) {
    services::Services* s = outside();
    // The range is tested before the slot is indexed, and a negative network marks a slot with no
    // view.
    if (!s || slot < 0 || slot >= kBannerSlots || banners[size_t(slot)].network < 0) return;
    const BannerSlot& b = banners[size_t(slot)];
    networkOf(*s, b.network).tapBanner(b.view);
}

void AdOverlay::update() {
    showFullScreen();
    showBanners();
}

void AdOverlay::showFullScreen() {
    services::Services* s = outside();
    const services::FullScreenAd* ad = s ? s->ads().screen().current() : nullptr;
    setActive(fullScreen, ad != nullptr);
    std::string pageOf;
    if (s) {
        // Stops at the first network with an open page, so network 0 wins when both have one.
        for (int n = 0; n < 2 && pageOf.empty(); ++n)
            if (networkOf(*s, n).openPage()) pageOf = networkOf(*s, n).name();
    }
    // A full-screen ad takes precedence: the page stays hidden until the ad is gone.
    setActive(page, !ad && !pageOf.empty());
    if (!pageOf.empty()) setText(pageText, "The advertiser's page, opened from a " + pageOf + " banner");
    if (!ad) return;

    const bool rewarded = ad->format == AdFormat::Rewarded;
    setText(networkText, ad->network);
    setText(kindText, std::string("TEST ") + kindOf(ad->format));
    setText(sourceText, "served by " + ad->source + (ad->placement.empty() ? "" : "  ·  " + ad->placement));
    setText(creativeText, rewarded ? "Watch to the end to earn your reward" : "This is where an advertiser's ad plays");
    setText(countdownText, countdownLine(rewarded, ad->rewardReached, ad->secondsLeft(), ad->onScreen));
    setText(soundText, ad->muted ? "sound off" : "");
    setActive(progressBar, rewarded);
    if (rewarded && progressFill) {
        // The bar grows by width alone: a progressWidth of 400 at progress 0.25 gives 100, and the
        // height is kept.
        const float w = progressWidth * ad->progress();
        if (float(progressFill->sizeDelta.x) != w) progressFill->setSizeDelta({w, float(progressFill->sizeDelta.y)});
    }
    // One condition drives both the button and the keys, so the keyboard cannot close an ad
    // earlier than a tap could.
    const bool closable = ad->onScreen && ad->canClose;
    setActive(closeButton, closable);
    if (closable) setText(closeLabel, rewarded && !ad->rewardReached ? "CLOSE (NO REWARD)" : "CLOSE  X");

    eng::Input& input = runtime().input();
    // Kept as the last step, since the ad is not read again once closeAd has run.
    if (closable && (input.keyPressed(SDL_SCANCODE_RETURN) || input.keyPressed(SDL_SCANCODE_SPACE))) closeAd();
}

// Slots are filled from the front on each call, network 0's views first, so a view may move to
// another slot when one before it disappears. Views beyond the last slot are left out.
void AdOverlay::showBanners() {
    services::Services* s = outside();
    size_t used = 0;
    if (s) {
        for (int n = 0; n < 2; ++n) {
            services::AdNetwork& net = networkOf(*s, n);
            for (const services::BannerView* v : net.banners()) {
                if (!v->drawn() || used >= banners.size()) continue;
                BannerSlot& slot = banners[used++];
                slot.network = n;
                slot.view = v->id;
                setActive(slot.panel, true);
                // The network and view are already recorded, so a slot without a panel can still
                // pass on a tap.
                if (!slot.panel) continue;
                if (auto* rt = slot.panel->getComponent<eng::RectTransform>()) {
                    const eng::Vec2 a = anchorOf(v->position);
                    const eng::Vec2 size{float(v->widthDp) * kUnitsPerDp, float(v->heightDp) * kUnitsPerDp};
                    // Anchors and pivot share one point, which sets the view flush with its edge
                    // or corner: TopRight at {1, 1} puts its top right corner on its parent's.
                    if (!(rt->anchorMin == a)) {
                        rt->setAnchors(a, a);
                        rt->setPivot(a);
                        rt->setAnchoredPosition({0, 0});
                    }
                    if (!(rt->sizeDelta == size)) rt->setSizeDelta(size);
                }
                const bool mrec = v->format == AdFormat::MediumRectangle;
                setActive(slot.creative, mrec);
                setText(slot.title, mrec ? "TEST AD  ·  " + net.name() : "TEST AD · " + net.name());
                setText(slot.detail, mrec ? "300 x 250  ·  tap to open"
                                          : "banner 320 x 50  ·  tap to open");
            }
        }
    }
    // Clearing the leftover slots keeps tapBanner from reaching a view that is no longer drawn.
    // With two views in use, clearing starts at slot 2; with no services, at slot 0.
    for (size_t i = used; i < banners.size(); ++i) {
        banners[i].network = -1;
        banners[i].view = 0;
        setActive(banners[i].panel, false);
    }
}

} // namespace game
