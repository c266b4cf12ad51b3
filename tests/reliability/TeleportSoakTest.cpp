// Soak of the weapons that carry fighters through space: AI-vs-AI rounds back to back in one
// running game with the portal gun, the knife and the wand on both sides (every pairing of the
// three), over every arena and AI levels 3 to 9. After every physics step every body's pose
// and velocity is finite and inside the arena's box; and every time a teleport gives a fighter
// back (a portal's, a wand orb's, a knife slash's), no body of that fighter is inside the
// ground. A round is decided within a cap (a few slow ones left there, at most one in 50) and the
// game's own round end reloads the fight.
//
// 30 rounds in every ./check; 500 with DUEL_SOAK=1 (./check --soak, which runs them in the
// sanitizer build), in four shards that ctest runs side by side.

#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "content/QuickStart.h"
#include "content/Scenes.h"
#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "game/GameStatics.h"
#include "game/Layers.h"
#include "game/match/RoundLog.h"
#include "game/weapons/space/PortalController.h"
#include "game/weapons/space/teleport.h"
#include "game/weapons/space/teleportKnife.h"

namespace {

constexpr int kSpaceWeapons[] = {16, 12, 5};   // portal gun, knife, wand
constexpr int kArenaNumbers = 32;
// Health bars on: a round is expected to be decided within three minutes. Between low AI levels
// with knives (light hits, slashes that carry the fighters apart) a few run longer; those are left
// at the cap and the next fight is started, and they must stay few: what this soak watches is
// where the bodies go, not how fast the AI wins.
constexpr long kRoundCapSteps = 3 * 60 * 50;
constexpr long kReloadCapSteps = 10 * 50;
// The AI soak's box: every arena lies within x in [-25, 25], its void zone at -14.
constexpr float kArenaHalfWidth = 80, kArenaBottom = -60, kArenaTop = 80;

content::FightSetup setupOf(long g) {
    content::FightSetup s;
    s.demo = true;
    s.blueAiLevel = 3 + int(g % 7);
    s.aiLevel = 3 + int((g / 7 + 3 * g) % 7);
    s.weaponBlue = kSpaceWeapons[g % 3];
    s.weaponRed = kSpaceWeapons[(g / 3 + g) % 3];
    s.map = int((g * 5 + 2) % kArenaNumbers);
    if (s.map == 21) s.map = 22;   // 21 draws an arena; every arena is met anyway
    s.healthBars = true;
    return s;
}

std::string describe(const content::FightSetup& s) {
    return "blue AI " + std::to_string(s.blueAiLevel) + " weapon " + std::to_string(s.weaponBlue) + ", red AI " +
           std::to_string(s.aiLevel) + " weapon " + std::to_string(s.weaponRed) + ", arena " + std::to_string(s.map);
}

std::string badBody(eng::Runtime& rt) {
    for (b2Body* b = rt.scene().physics().world().GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled() || b->GetType() == b2_staticBody) continue;
        const b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        const bool finite = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(v.x) && std::isfinite(v.y) &&
                            std::isfinite(b->GetAngle()) && std::isfinite(b->GetAngularVelocity());
        // Kinematic bodies go where the scenery's own code moves them (a train far down its track).
        const bool moved = b->GetType() == b2_kinematicBody;
        const bool inside = moved || (std::fabs(p.x) <= kArenaHalfWidth && p.y >= kArenaBottom && p.y <= kArenaTop);
        if (finite && inside) continue;
        const auto* owner = reinterpret_cast<const eng::RigidBody*>(b->GetUserData().pointer);
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s at (%g, %g), velocity (%g, %g): %s",
                      owner ? owner->object().name().c_str() : "a body", p.x, p.y, v.x, v.y,
                      finite ? "outside the arena" : "not finite");
        std::string out = buf;
        // Where the portals are tells whether one carried the fighter out of the arena.
        for (auto* portal : rt.scene().findObjectsOfType<game::PortalController>(false)) {
            const eng::Vec3 at = portal->transform().position();
            std::snprintf(buf, sizeof buf, "; %s at (%g, %g)", portal->object().name().c_str(), at.x, at.y);
            out += buf;
        }
        return out;
    }
    return {};
}

// Watches every teleport of the fight; in the step one gives its fighter back (after the
// weapons' own step), every body of that fighter must be clear of the ground.
class TeleportProbe : public eng::Component {
public:
    struct Watched {
        const game::Teleportation* move;
        eng::SceneObject* fighter = nullptr;   // while the move runs
        std::string atStart;                   // what was inside the ground when it was first seen
    };
    std::vector<Watched> moves;
    std::string problem;
    long given = 0;   // fighters given back

protected:
    void start() override { watch(scene()); }

private:
    void watch(eng::Scene& s) {
        for (auto* p : s.findObjectsOfType<game::PortalController>(true)) moves.push_back({&p->teleportation(), nullptr, {}});
        for (auto* t : s.findObjectsOfType<game::teleport>(true)) moves.push_back({&t->teleportation(), nullptr, {}});
        for (auto* t : s.findObjectsOfType<game::teleportKnife>(true)) moves.push_back({&t->teleportation(), nullptr, {}});
    }

protected:
    void fixedUpdate() override {
        for (Watched& w : moves) {
            if (w.move->active()) {
                if (!w.fighter) w.atStart = inside(*w.move->fighter());
                w.fighter = w.move->fighter();
                continue;
            }
            if (!w.fighter) continue;
            ++given;
            if (problem.empty()) {
                problem = inside(*w.fighter);
                if (!problem.empty()) problem += "; when first seen: " + w.atStart;
            }
            w.fighter = nullptr;
        }
    }

private:
    std::string inside(eng::SceneObject& fighter) {
        if (fighter.isPendingDestroy()) return {};
        std::string out;
        const eng::PhysicsWorld& world = scene().physics();
        fighter.forEachComponentInChildren<eng::RigidBody>([&](eng::RigidBody& rb) {
            const eng::Vec2 p = rb.position();
            if (world.overlapPoint(p, eng::layerBit(game::layers::Ground), false))
                out += rb.object().name() + " inside the ground at (" + std::to_string(p.x) + ", " +
                       std::to_string(p.y) + ") ";
        });
        return out;
    }
};

class TeleportSoak : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Session, TeleportSoak, ::testing::Range(0, 4),
                         [](const auto& p) { return "Shard" + std::to_string(p.param); });

} // namespace

TEST_P(TeleportSoak, NoBodyEndsInsideTheGroundOrOutsideTheArena) {
    const bool soak = std::getenv("DUEL_SOAK") != nullptr;
    const long rounds = soak ? 125 : 30;
    if (!soak && GetParam() != 0) GTEST_SKIP() << "the long session runs in four shards with DUEL_SOAK=1";
    const long first = GetParam() * rounds;

    game::resetStatics();
    eng::Log::setLevel(eng::LogLevel::Error);
    eng::RuntimeOptions ro;
    ro.seed = 0x7e1e + uint64_t(GetParam());
    eng::Runtime rt(ro);
    content::registerScenes(rt);
    long decided = 0, steps = 0, given = 0, capped = 0;
    int powers[2] = {0, 0};
    game::RoundLog::listener = [&](const game::RoundResult& r) {
        ++decided;
        powers[0] += r.blue.powers;
        powers[1] += r.red.powers;
    };

    for (long r = 0; r < rounds; ++r) {
        const content::FightSetup setup = setupOf(first + r);
        SCOPED_TRACE("round " + std::to_string(first + r) + ": " + describe(setup));
        content::startFight(rt, setup);
        rt.frame(eng::Clock::kFixedDelta);   // the fight scene loads at the end of this frame
        rt.frame(eng::Clock::kFixedDelta);   // and builds its weapons in its first step
        const long decidedBefore = decided;
        // Made after the weapons, so its step runs after theirs: it sees a fighter given back in
        // the step it is given back, before the solver moves anything.
        auto& probe = rt.scene().createObject("Teleport Probe")->addComponent<TeleportProbe>();
        rt.scene().commit();

        long roundSteps = 0;
        while (decided == decidedBefore) {
            rt.frame(eng::Clock::kFixedDelta);
            ++roundSteps;
            ASSERT_EQ(badBody(rt), "") << "after " << roundSteps << " steps of the round";
            ASSERT_EQ(probe.problem, "") << "after " << roundSteps << " steps of the round";
            if (roundSteps >= kRoundCapSteps) break;
        }
        given += probe.given;
        if (decided == decidedBefore) {   // capped: the next fight replaces this one
            ++capped;
            std::printf("round %ld capped: %s; hits %d blue, %d red\n", first + r, describe(setup).c_str(),
                        game::RoundLog::tally[0].hits, game::RoundLog::tally[1].hits);
            steps += roundSteps;
            continue;
        }
        const int loads = rt.scenes().loadCount();
        long endSteps = 0;
        while (rt.scenes().loadCount() == loads) {
            rt.frame(eng::Clock::kFixedDelta);
            ASSERT_EQ(badBody(rt), "") << endSteps << " steps after the round was decided";
            ASSERT_LT(++endSteps, kReloadCapSteps) << "the decided round never reloaded the fight";
        }
        decided = decidedBefore + 1;
        steps += roundSteps + endSteps;
    }
    game::RoundLog::listener = nullptr;
    EXPECT_EQ(decided + capped, rounds);
    EXPECT_LE(capped * 50, rounds) << "at most one round in 50 reaches the cap";
    EXPECT_GT(given, 0) << "fighters were carried";
    EXPECT_GT(powers[0], 0);
    EXPECT_GT(powers[1], 0);
    std::printf("shard %d: %ld rounds (%ld capped), %ld steps, %ld fighters given back by a teleport, powers %d blue, "
                "%d red\n",
                GetParam(), rounds, capped, steps, given, powers[0], powers[1]);
    game::resetStatics();
}
