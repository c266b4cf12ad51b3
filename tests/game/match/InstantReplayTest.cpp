// The instant replay in the real fight scene, headless: a knock-out and an emptied bar are
// replayed with their deciding contact marked; the copies stand exactly where the fight drew
// what they copy; the round end is held while it plays and the next round starts as many steps
// after the decision as without it; a tap, a click, a key or the back key skips it (not a press
// from its first moments); the stored setting and the run's switch turn it off; recording the
// fight allocates nothing in a running step.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <cstdlib>
#include <map>
#include <new>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/match/InstantReplay.h"
#include "game/match/ReplayWitness.h"
#include "game/match/RoundLog.h"
#include "game/match/Store.h"
#include "game/match/endgame.h"
#include "support/GameFixture.h"

// Every allocation through operator new in this test program is counted.
namespace {
std::atomic<long long> gNews{0};
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t n) {
    gNews.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace names = game::names;
using namespace eng;
using game::InstantReplay;
using game::InstantReplayTuning;

namespace {

constexpr int kSpikeArena = 0;

class InstantReplayTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        content::registerScenes(rt);
        InstantReplay::enabledForRun = true;
    }

    void startFight(bool healthBars = false, bool demo = false, int map = kSpikeArena) {
        content::FightSetup s;
        s.onePlayer = demo;
        s.demo = demo;
        s.map = map;
        s.healthBars = healthBars;
        content::startFight(rt, s);
        frames(2);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
    }
    // Frames of the fight; with a trace, where each step left the traced sprite.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.frame(0.02f);
            if (trace) (*trace)[step()] = traced->transform().position().xy();
        }
    }
    std::map<long long, Vec2>* trace = nullptr;
    const SpriteRenderer* traced = nullptr;
    long long step() const { return const_cast<eng::Runtime&>(rt).clock().stepCount(); }
    InstantReplay* replay() { return scene().findObjectOfType<InstantReplay>(); }

    // Red lifted over the right-hand spikes and let fall, after `first` frames (past the
    // opening freeze; four seconds fill the ring).
    void pushRedOntoTheSpikes(int first = 200) {
        frames(first);
        Vec3 shift = Vec3(14.8f, 3.0f, 0) - scene().find(names::Red.torso)->transform().position();
        for (RigidBody* rb : scene().find(names::Red.root)->getComponentsInChildren<RigidBody>()) {
            rb->transform().setPosition(rb->transform().position() + shift);
            rb->setVelocity({});
        }
        if (trace) (*trace)[step()] = traced->transform().position().xy();   // what the next frame draws
    }
    // Frames until the round is decided (false when it is not within `most`).
    bool untilDecided(int most) {
        const int before = game::RoundLog::roundsDecided;
        for (int i = 0; i < most; ++i) {
            frames(1);
            if (game::RoundLog::roundsDecided != before) return true;
        }
        return false;
    }
    bool untilPlaying(int most) {
        for (int i = 0; i < most; ++i) {
            if (replay() && replay()->playing()) return true;
            frames(1);
        }
        return replay() && replay()->playing();
    }
    // Frames until the fight scene loads again; the steps and frames from now until it did.
    struct Wait {
        long long steps = 0, frames = 0;
    };
    Wait untilReload() {
        const int loads = rt.scenes().loadCount();
        const long long from = step();
        Wait w;
        while (rt.scenes().loadCount() == loads && w.frames < 2000) {
            frames(1);
            ++w.frames;
        }
        w.steps = step() - from;
        return w;
    }
    SpriteRenderer* headSprite(bool red) {
        return scene().find(names::side(red).head)->getComponent<SpriteRenderer>();
    }
    static Vec2 posOf(const SceneObject& o) { return o.transform().position().xy(); }
};

TEST_F(InstantReplayTest, AKnockoutIsReplayedWithItsContactMarkedAndTheRoundEndWaitsForIt) {
    startFight();
    // What the fight drew of the red head, step by step.
    std::map<long long, Vec2> drawn;
    SpriteRenderer* head = headSprite(true);
    trace = &drawn;
    traced = head;
    const int before = game::RoundLog::roundsDecided;
    pushRedOntoTheSpikes();
    ASSERT_TRUE(untilPlaying(300));
    trace = nullptr;
    ASSERT_EQ(game::RoundLog::roundsDecided, before + 1);
    InstantReplay& ir = *replay();
    ASSERT_TRUE(ir.playing());
    const InstantReplay::Contact& c = ir.decidingContact();
    EXPECT_TRUE(c.witnessed);
    EXPECT_TRUE(c.knockout);
    ASSERT_NE(c.doer, nullptr);
    EXPECT_TRUE(c.doer->transform().isChildOf(scene().find(names::Red.root)->transform())) << "a red part touched";
    EXPECT_GT(c.point.x, 12) << "on the right-hand spikes";

    // Held: no step runs while it plays.
    const long long held = step();
    frames(1);   // builds the copies
    const int drawable = ir.ring().drawableIndex(head);
    ASSERT_GE(drawable, 0);
    const SceneObject* copy = ir.stage().copyOf(drawable);
    ASSERT_NE(copy, nullptr);
    // Slow motion at one half: every second frame shows a recorded step exactly.
    const Vec2 offset = ir.tuning.stageOffset;
    int compared = 0;
    for (int m = 0; ir.playing(); ++m) {
        const float at = float(ir.replayFrom()) + ir.replayTime() * ir.tuning.slowMotion / 0.02f;
        const int k = int(at + 0.5f);
        if (std::abs(at - float(k)) < 1e-3f && k <= ir.replayTo()) {
            const long long s = ir.ring().at(k).step;
            if (drawn.count(s)) {
                const Vec2 want = drawn[s] + offset;
                EXPECT_NEAR(posOf(*copy).x, want.x, 1e-3f) << "step " << s;
                EXPECT_NEAR(posOf(*copy).y, want.y, 1e-3f) << "step " << s;
                ++compared;
            }
        }
        EXPECT_EQ(step(), held);
        frames(1);
    }
    EXPECT_GT(compared, 70) << "every second step of the three seconds";
    EXPECT_EQ(ir.phase(), InstantReplay::Phase::Done);
    EXPECT_FALSE(rt.clock().held());
    frames(1);
    EXPECT_EQ(step(), held + 1) << "the round end goes on";
}

TEST_F(InstantReplayTest, TheMarkStandsOnTheContactOnceItLanded) {
    startFight();
    pushRedOntoTheSpikes();
    ASSERT_TRUE(untilPlaying(300));
    InstantReplay& ir = *replay();
    const Vec2 point = ir.decidingContact().point + ir.tuning.stageOffset;
    const int contact = ir.ring().indexOf(ir.decidingContact().step);
    bool seenBefore = false, seenAfter = false;
    for (frames(1); ir.playing(); frames(1)) {
        const float at = float(ir.replayFrom()) + ir.replayTime() * ir.tuning.slowMotion / 0.02f;
        const float alpha = ir.Mark->getComponent<SpriteRenderer>()->color.a;
        if (at < float(contact) - ir.tuning.markLeadIn / 0.02f - 1) {
            EXPECT_EQ(alpha, 0) << "not yet";
            seenBefore = true;
        } else if (at >= float(contact)) {
            EXPECT_GT(alpha, 0.5f);
            EXPECT_EQ(ir.Mark->transform().position().xy(), point);
            seenAfter = true;
        }
    }
    EXPECT_TRUE(seenBefore);
    EXPECT_TRUE(seenAfter);
}

TEST_F(InstantReplayTest, TheNextRoundStartsAsManyStepsAfterTheDecisionLaterByTheReplayOnly) {
    struct Run {
        Wait wait;
        long long decided = 0;
    };
    auto run = [this](bool replays) {
        game::resetStatics();
        InstantReplay::enabledForRun = true;
        rt.prefs().setInt(game::keys::InstantReplay.name, replays ? 1 : 0);
        startFight();
        pushRedOntoTheSpikes();
        Run r;
        EXPECT_TRUE(untilDecided(200));
        r.decided = step();
        r.wait = untilReload();
        return r;
    };
    const Run off = run(false);
    const Run on = run(true);
    EXPECT_EQ(on.wait.steps, off.wait.steps) << "the reload counts the same steps";
    EXPECT_EQ(off.wait.frames, off.wait.steps) << "headless, one step a frame";
    // Three seconds at half speed and the last moment held, a frame to build the copies.
    const InstantReplayTuning t;
    const double replayFrames = ((t.secondsBefore + t.secondsAfter) / t.slowMotion + t.endPause) / 0.02 + 1;
    EXPECT_NEAR(double(on.wait.frames - off.wait.frames), replayFrames, 2);
}

struct SkipCase {
    const char* name;
    int at;                                        // frames into the replay
    std::function<void(Input&, int frame)> input;  // given from `at` on
    bool skips;
};

class InstantReplaySkip : public InstantReplayTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(InstantReplaySkip, ATapAClickOrAKeySkipsItButNotAPressFromItsFirstMoments) {
    const SkipCase& c = GetParam();
    startFight();
    pushRedOntoTheSpikes();
    ASSERT_TRUE(untilPlaying(300));
    InstantReplay& ir = *replay();
    for (int f = 0; f < c.at + 30 && ir.playing(); ++f) {
        if (f >= c.at) c.input(rt.input(), f - c.at);
        frames(1);
    }
    EXPECT_EQ(!ir.playing(), c.skips);
    EXPECT_EQ(rt.clock().held(), !c.skips);
}

// A press at the first frame given and a release `hold` frames later.
std::function<void(Input&, int)> tap(int finger, int hold = 1) {
    return [finger, hold](Input& in, int f) {
        if (f == 0) in.pressFinger(finger, {640, 360});
        if (f == hold) in.releaseFinger(finger);
    };
}
std::function<void(Input&, int)> key(int scancode) {
    return [scancode](Input& in, int f) {
        if (f == 0) in.setKey(scancode, true);
        if (f == 1) in.setKey(scancode, false);
    };
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InstantReplaySkip,
    ::testing::Values(SkipCase{"ATap", 30, tap(1), true}, SkipCase{"AClick", 30, tap(0), true},
                      SkipCase{"AKey", 30, key(SDL_SCANCODE_SPACE), true},
                      SkipCase{"TheBackKey", 30, [](Input& in, int f) { if (f == 0) in.pressBack(); }, true},
                      SkipCase{"APressFromTheFirstMoments", 2, tap(1, 25), false},
                      SkipCase{"NothingAtAll", 30, [](Input&, int) {}, false}),
    [](const ::testing::TestParamInfo<SkipCase>& i) { return std::string(i.param.name); });

TEST_F(InstantReplayTest, TheStoredSettingOffPlaysNoneAndItsButtonStoresItOff) {
    game::Store(prefs()).set(game::keys::InstantReplay, 0);
    startFight();
    pushRedOntoTheSpikes();
    ASSERT_TRUE(untilDecided(200));
    for (int i = 0; i < 120; ++i) {
        EXPECT_FALSE(replay()->playing());
        EXPECT_FALSE(rt.clock().held());
        frames(1);
    }
    EXPECT_EQ(replay()->phase(), InstantReplay::Phase::Done);

    // The next round, with the setting on again: the replay's button turns it off.
    game::Store(prefs()).set(game::keys::InstantReplay, 1);
    untilReload();
    frames(2);
    pushRedOntoTheSpikes();
    ASSERT_TRUE(untilPlaying(300));
    frames(20);
    SceneObject* button = scene().find("Replays Off");
    ASSERT_NE(button, nullptr);
    const Rect r = button->getComponent<RectTransform>()->worldRect();
    rt.input().pressFinger(0, {r.x + r.width / 2, r.y + r.height / 2});
    frames(1);
    rt.input().releaseFinger(0);
    frames(2);
    EXPECT_FALSE(replay()->playing());
    EXPECT_EQ(game::Store(prefs()).get(game::keys::InstantReplay), 0);
}

TEST_F(InstantReplayTest, ARunThatDoesNotPlayThemHasNoneOfItsObjects) {
    InstantReplay::enabledForRun = false;
    startFight();
    frames(5);
    EXPECT_EQ(replay(), nullptr);
    EXPECT_EQ(scene().findObjectOfType<game::ReplayWitness>(true), nullptr);
    EXPECT_EQ(scene().findIncludingInactive("Replay Camera"), nullptr);
}

TEST_F(InstantReplayTest, AnEmptiedBarIsReplayedWithTheLastHitAndTheWeaponThatLandedIt) {
    // The AI on both sides, health bars on, in the closed ring (arena 22), where nothing knocks
    // out: the round ends on a bar.
    startFight(true, true, 22);
    ASSERT_TRUE(untilDecided(6000));
    ASSERT_EQ(game::RoundLog::lastRound.reason, "empty bar");
    ASSERT_TRUE(untilPlaying(100));
    const InstantReplay::Contact& c = replay()->decidingContact();
    EXPECT_TRUE(c.witnessed);
    EXPECT_FALSE(c.knockout);
    ASSERT_NE(c.doer, nullptr);
    EXPECT_NE(c.doer->getComponent<game::WeaponCollisionManager>(), nullptr) << "a weapon part";
    const bool redWon = game::RoundLog::lastRound.winnerSide == 1;
    EXPECT_TRUE(c.doer->transform().isChildOf(scene().find(names::side(redWon).root)->transform()))
        << "the winner's weapon";
    // The hit lies on the stretch replayed, the mark where it landed.
    const int k = replay()->ring().indexOf(c.step);
    EXPECT_GE(k, replay()->replayFrom());
    EXPECT_LE(k, replay()->replayTo());
}

TEST_F(InstantReplayTest, RecordingTheFightAllocatesNothingInARunningStep) {
    auto allocations = [this](bool replays) {
        game::resetStatics();
        InstantReplay::enabledForRun = replays;
        startFight(true);
        frames(60);   // the set-up: the ring's room is taken at the first step
        const long long from = gNews.load();
        for (int i = 0; i < 300; ++i) {
            rt.input().setDeviceStick(i % 2, {{i % 80 < 40 ? 1.0f : -1.0f, 0.3f}, true});
            frames(1);
        }
        return gNews.load() - from;
    };
    const long long without = allocations(false);
    const long long with = allocations(true);
    EXPECT_EQ(with, without) << "the ring adds no allocation to a running fight";
    ASSERT_NE(replay(), nullptr);
    EXPECT_EQ(replay()->ring().stepCount(), replay()->ring().at(replay()->ring().stepCount() - 1).step -
                                                replay()->ring().at(0).step + 1)
        << "one record a step";
    EXPECT_GT(replay()->ring().stepCount(), 140) << "some three seconds";
}

} // namespace
