#pragma once
// The ad layer as a run from the splash has it (content/ads builds it), on services made from
// script texts the test gives, stepped frame by frame headless: 0.02 s frames, the services
// ticked by their pump on the unscaled clock, the game's timers on game time (which a
// full-screen ad stops). The device reports 4000 MB available unless a test says otherwise.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "content/ads/AdScreens.h"
#include "content/ads/AdsSettings.h"
#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/storage/Prefs.h"
#include "game/GameStatics.h"
#include "game/ads/AdCaller.h"
#include "game/ads/AdmobIntilization.h"
#include "game/ads/AdsContext.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpen_Code.h"
#include "game/ads/BigBanner.h"
#include "game/ads/FirebaseManager.h"
#include "game/ads/FocusPause.h"
#include "game/match/Store.h"
#include "services/Services.h"

namespace adsfix {

struct Scripts {
    std::string ads = "{}";
    bool noAds = false;
    std::optional<std::string> consent = std::nullopt;   // default: consent not required
    std::optional<std::string> remote = std::nullopt;    // the remote configuration file's text
};

// The networks fill and answer quickly: loads in 0.1 s, initialisation in 0.1 s.
// `mediationExtra` and `secondExtra` replace whole formats ("rewarded": {...}).
inline std::string quickAds(const std::string& mediationExtra = "", const std::string& secondExtra = "") {
    auto net = [](const std::string& extra) {
        std::string s = R"({"initDelay": 0.1)";
        for (const char* f : {"interstitial", "rewarded", "appOpen", "banner", "mrec"})
            if (extra.find(std::string("\"") + f + "\"") == std::string::npos)
                s += std::string(", \"") + f + "\": {\"loadDelay\": 0.1}";
        if (!extra.empty()) s += ", " + extra;
        return s + "}";
    };
    return "{\"mediation\": " + net(mediationExtra) + ", \"second\": " + net(secondExtra) + "}";
}

class AdsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f;

    AdsTest() { game::resetStatics(); }
    ~AdsTest() override {
        rt.reset();   // the components let go of the services first
        game::resetStatics();
    }

    // Builds the services and the ad layer and starts the run.
    void start(const Scripts& s = {}) {
        services::ServiceOptions so;
        so.adsScript = "ads.json";
        so.adsScriptText = s.ads;
        so.noAds = s.noAds;
        so.consentScript = "consent.json";
        so.consentScriptText = s.consent ? *s.consent : std::string(R"({"required": false})");
        so.remoteSource = s.remote ? services::RemoteSource::pinned("remote.json", *s.remote) : services::RemoteSource();
        auto made = services::Services::create(so, rt->devicePrefs(), services::deviceClock(rt->device()),
                                               [this] { return rt->device().internetReachable(); });
        ASSERT_TRUE(made) << made.error();
        outside = std::move(made).value();
        game::ServiceLink::services = outside.get();
        rt->device().setInternetReachable(true);
        rt->device().pinAvailableMemoryMB(4000);
        content::persistentAds(rt->scene(), content::AdsSettings{});
        rt->scene().commit();
    }

    services::Services& s() { return *outside; }
    services::AdNetwork& max() { return outside->ads().mediation(); }
    services::AdNetwork& admob() { return outside->ads().second(); }
    game::AdsManager& ads() { return *game::AdsManager::instance; }
    game::AdmobIntilization& admobManager() { return *game::AdmobIntilization::_instance; }
    game::AdCaller& caller() { return *game::AdCaller::_inst; }
    game::Store store() { return game::Store(rt->prefs()); }
    eng::Scene& scene() { return rt->scene(); }

    void frame() { rt->frame(kFrame); }
    // Frames for `seconds` of the unscaled clock.
    void run(double seconds) {
        const long n = std::lround(seconds / kFrame);
        for (long i = 0; i < n; ++i) frame();
    }
    // Frames until `done` holds (at most `seconds`); false when it never did.
    template <class F> bool runUntil(F done, double seconds = 60) {
        for (long i = 0; i < std::lround(seconds / kFrame); ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    double gameTime() { return rt->clock().time(); }
    // Frames until the game clock reaches `t`.
    void runToGameTime(double t) {
        while (gameTime() + 1e-9 < t) frame();
    }
    bool adOnScreen() { return outside->ads().screen().current() != nullptr; }
    // Frames until the full-screen ad on the screen has gone.
    bool runUntilAdGone(double seconds = 30) {
        return runUntil([this] { return !adOnScreen(); }, seconds);
    }
    // The start-up schedule has run (MAX up, first loads in) and the game stands at the menu.
    void startUp(double seconds = 8) { run(seconds); }
    // The same, and then the pacing gate is open again: the remote configuration's arrival
    // (about 5.5 s into the run) closed it for one interval.
    void startUpToAnOpenGate() {
        startUp();
        ASSERT_TRUE(runUntil([this] { return caller().isShowAd; }, 40));
    }

    std::unique_ptr<services::Services> outside;   // outlives the runtime
    std::unique_ptr<eng::Runtime> rt = std::make_unique<eng::Runtime>();
};

} // namespace adsfix
