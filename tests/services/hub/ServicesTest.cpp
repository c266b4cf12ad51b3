// The services built from the command line's choices, and the pump that ticks them every
// frame on the unscaled clock: an ad plays to its end while the game is paused.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/storage/Prefs.h"
#include "services/Services.h"

namespace {

namespace fs = std::filesystem;
using services::AdEvent;
using services::AdEventKind;
using services::AdFormat;
using services::ServiceOptions;
using services::Services;

// Builds the whole set of services from option structs and checks that the options take effect,
// either by ticking the set directly or through a component in a running scene. The fixture gives
// each test a directory for scripts and logs, along with preferences that outlive the services
// made in the test body. make() supplies a fixed wall time and a callback that returns true, so
// results depend on the options and on the ticks a test makes. The directory is removed only after
// the test body has ended and its services are gone.
class ServicesHub : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs in parallel from writing into each other's
        // directory.
        dir = fs::path(::testing::TempDir()) / ("duel-services-" + std::to_string(getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const char* name, const char* text) {
        const std::string p = (dir / name).string();
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed to a service.
        std::ofstream(p) << text;
        return p;
    }
    services::Result<std::unique_ptr<Services>> make(const ServiceOptions& o) {
        return Services::create(o, *devicePrefs, [] { return int64_t(1'700'000'000); }, [] { return true; });
    }

    fs::path dir;
    std::unique_ptr<eng::Prefs> devicePrefs = eng::Prefs::open("", "device preferences");
};

TEST_F(ServicesHub, ScriptsThatCannotBeUsedAreRefusedWithTheirLine) {
    ServiceOptions ads;
    ads.adsScript = file("ads.json", R"({"mediation": {"init": "sometimes"}})");
    auto a = make(ads);
    ASSERT_FALSE(a);
    EXPECT_NE(a.error().find("ads script '" + ads.adsScript + "': mediation.init"), std::string::npos) << a.error();

    ServiceOptions consent;
    consent.consentScript = (dir / "missing.json").string();
    auto c = make(consent);
    ASSERT_FALSE(c);
    EXPECT_NE(c.error().find("consent script"), std::string::npos) << c.error();

    ServiceOptions remote;
    remote.remoteConfig = file("remote.json", R"({"values": )");
    auto r = make(remote);
    // Unlike the two scripts above, a broken remote file does not make create() fail. The fault
    // comes out later, as the outcome of a fetch.
    ASSERT_TRUE(r) << "a bad remote file does not stop the game";
    std::optional<services::FetchResult> got;
    r.value()->remoteConfig().fetch(0, [&](const services::FetchResult& f) { got = f; });
    r.value()->tick(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->outcome, services::FetchOutcome::Error);
}

TEST_F(ServicesHub, TheChoicesReachTheServices) {
    ServiceOptions o;
    o.adsScript = file("ads.json", R"({"second": {"name": "Scripted"}})");
    o.consentScript = file("consent.json", R"({"required": false})");
    o.remoteConfig = file("remote.json", R"({"values": {"timer": 45}, "experiments": {"values": {"menu": "b"}}})");
    o.analyticsLog = (dir / "analytics.jsonl").string();
    auto made = make(o);
    ASSERT_TRUE(made) << made.error();
    Services& s = *made.value();
    EXPECT_EQ(s.ads().second().name(), "Scripted");
    EXPECT_FALSE(s.consent().script().required);
    // Activating inside the fetch callback makes the new values usable as soon as they arrive.
    // This only registers the request; the loop below supplies the ticks that answer it.
    s.remoteConfig().fetch(0, [&](const services::FetchResult&) { s.remoteConfig().activate(); });
    s.experiments().refresh();
    s.analytics().firebase().logEvent("app_open");
    for (double t = 0.02; t < 3; t += 0.02) s.tick(t);
    // The fallbacks, 30 and "a", differ from the file's values, so a setting that did not get
    // through cannot pass unnoticed.
    EXPECT_EQ(s.remoteConfig().getLong("timer", 30), 45);
    EXPECT_EQ(s.experiments().value("menu", "a"), "b");
    // The services are still alive here, so the log line must have reached the file without
    // waiting for them to be destroyed.
    std::ifstream log(o.analyticsLog);
    std::string line;
    ASSERT_TRUE(std::getline(log, line));
    EXPECT_NE(line.find("\"app_open\""), std::string::npos);

    ServiceOptions none;
    none.noAds = true;
    // The same ads script is passed again, so the different name and the missing fill below can
    // only come from noAds.
    none.adsScript = o.adsScript;
    auto quiet = make(none);
    ASSERT_TRUE(quiet);
    EXPECT_EQ(quiet.value()->ads().second().name(), "AdMob") << "no ads wins over a script";
    EXPECT_EQ(quiet.value()->ads().second().script().format(AdFormat::Interstitial).load(0).result,
              services::LoadResult::NoFill);
}

TEST_F(ServicesHub, ThePumpPlaysAnAdToItsEndWhileTheGameIsPaused) {
    auto made = make({});
    // Locals are destroyed in reverse order. With the runtime declared after the services, the
    // pump's raw pointer stays valid until the pump itself is gone.
    eng::Runtime rt;   // the services outlive the pump's object
    ASSERT_TRUE(made);
    Services& s = *made.value();
    eng::SceneObject* o = rt.scene().createObject("Services");
    o->addComponent<services::ServicePump>().services = &s;
    rt.scene().commit();

    auto& max = s.ads().mediation();
    max.initialize(nullptr);
    // The frame limits keep a stuck step from hanging the test: 50 frames are one second, 100 are
    // two and 500 are ten.
    for (int i = 0; i < 50 && !max.initialized(); ++i) rt.frame(0.02f);
    max.load(AdFormat::Interstitial, "inter");
    for (int i = 0; i < 100 && !max.isReady(AdFormat::Interstitial); ++i) rt.frame(0.02f);
    ASSERT_TRUE(max.isReady(AdFormat::Interstitial));

    bool closed = false;
    max.setListener(AdFormat::Interstitial, [&](const AdEvent& e) { closed |= e.kind == AdEventKind::Closed; });
    double lostAt = -1, gainedAt = -1;
    // Losing focus sets the time scale to 0 and regaining it restores 1, as the game's pause
    // would. Both moments are recorded in scaled time, which stands still in between.
    s.ads().screen().addFocusObserver([&](bool focused) {
        rt.clock().setTimeScale(focused ? 1.0f : 0.0f);
        (focused ? gainedAt : lostAt) = rt.clock().time();
    });
    ASSERT_TRUE(max.show(AdFormat::Interstitial));
    // If the pump ticked on scaled time, the ad could not advance after the focus was lost, and
    // this loop would use up its 500 frames without a close.
    for (int i = 0; i < 500 && !closed; ++i) rt.frame(0.02f);
    EXPECT_TRUE(closed);
    // Without this check two untouched values of -1 would also pass the comparison below.
    ASSERT_GE(lostAt, 0);
    EXPECT_NEAR(gainedAt, lostAt, 1e-9) << "the game stood still while the ad played";
    EXPECT_GT(rt.clock().unscaledTime(), lostAt + 5) << "for the five seconds of the ad";
    EXPECT_EQ(rt.clock().timeScale(), 1.0f) << "and runs again once it has its focus back";
}

} // namespace
