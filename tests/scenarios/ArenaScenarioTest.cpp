// The arenas in the real fight scene: every arena index but 21 builds headless with its own
// ground, background number and parallax layers; no two arenas play the same rounds; the
// camera keeps every knock-out zone of every arena in view at 4:3, 16:9 and 20:9 wherever the
// fighters are; and an arena with every hazard at once runs 10,000 AI-against-AI steps without
// creating objects, losing track of its pools or setting a bomb off twice.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/QuickStart.h"
#include "content/SceneBuilders.h"
#include "content/Scenes.h"
#include "content/arenas/ArenaCatalogue.h"
#include "content/arenas/Arenas.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/arenas/Parralax.h"
#include "game/arenas/hazards/GareManager.h"
#include "game/arenas/hazards/MeteoreApparition.h"
#include "game/arenas/hazards/MovibleObject.h"
#include "game/arenas/hazards/TimeBomb.h"
#include "game/fighters/MultiPlayerJoyStick.h"
#include "game/match/GameBeginManager.h"
#include "game/match/RoundLog.h"
#include "game/match/endgame.h"
#include "support/GameFixture.h"

using namespace eng;
using game::GameBeginManager;

namespace {

std::vector<int> everyArena() {
    std::vector<int> v;
    for (int i = 0; i < GameBeginManager::kArenaCount; ++i)
        if (i != GameBeginManager::kNoArena) v.push_back(i);
    return v;
}

class Arenas : public testsupport::GameTest {
protected:
    void SetUp() override { content::registerScenes(rt); }

    void start(int map, bool demo = false, bool healthBars = true) {
        content::FightSetup s;
        s.map = map;
        s.onePlayer = true;
        s.demo = demo;
        s.aiLevel = s.blueAiLevel = 5;
        s.healthBars = healthBars;
        content::startFight(rt, s);
        frames(3);
        ASSERT_EQ(scene().buildIndex(), content::kFightScene);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    // Moves a whole fighter so its torso is at `at`, and holds it there.
    void place(const char* root, const char* torso, Vec2 at) {
        Vec3 shift = Vec3(at.x, at.y, 0) - scene().find(torso)->transform().position();
        for (RigidBody* rb : scene().find(root)->getComponentsInChildren<RigidBody>()) {
            rb->transform().setPosition(rb->transform().position() + shift);
            rb->setVelocity({});
            rb->setConstraints(FreezeAll);
        }
    }
};

} // namespace

TEST_F(Arenas, EveryArenaBuildsHeadlessWithItsBackgroundNumberAndLayers) {
    for (int map : everyArena()) {
        SCOPED_TRACE("arena " + std::to_string(map));
        GameBeginManager::Valuebg = -1;
        start(map);
        const int tpl = GameBeginManager::arena(map).templateNumber;
        const auto& row = content::arenas::arenaRow(tpl);
        EXPECT_NE(scene().find("Map" + std::to_string(tpl)), nullptr);
        EXPECT_EQ(GameBeginManager::Valuebg, row.bgNum) << "the arena's own number, from the catalogue";
        auto* far = scene().find("levelbackground")->getComponent<SpriteRenderer>();
        ASSERT_EQ(far->shape.kind, ShapeKind::PictureShape);
        EXPECT_NE(far->shape.picture, nullptr);
        EXPECT_EQ(scene().find("Fond")->getComponentsInChildren<game::Parralax>().size(), 3u)
            << "the background picture and the two layers in front of it drift";
        EXPECT_GT(scene().findAllWithTag("sol").size(), 0u);
    }
}

TEST_F(Arenas, NoTwoArenasPlayTheSameRounds) {
    // The fighters' way through the first 8 s of an AI duel, on the same seed everywhere.
    std::map<uint64_t, int> seen;
    for (int map : everyArena()) {
        start(map, true);
        uint64_t h = 1469598103934665603ull;
        for (int f = 0; f < 400; ++f) {
            frames(1);
            if (f % 10) continue;
            for (const char* torso : {"Corps", "Corps d"}) {
                Vec3 p = scene().find(torso)->transform().position();
                for (float v : {p.x, p.y}) h = (h ^ uint64_t(int64_t(std::lround(v * 100)))) * 1099511628211ull;
            }
        }
        auto [it, fresh] = seen.emplace(h, map);
        EXPECT_TRUE(fresh) << "arenas " << it->second << " and " << map << " play alike";
    }
}

TEST_F(Arenas, TheCameraKeepsEveryKnockoutZoneInViewAtEveryAspect) {
    struct Aspect { const char* name; int w, h; };
    const Aspect aspects[] = {{"4:3", 800, 600}, {"16:9", 1280, 720}, {"20:9", 2400, 1080}};
    for (const Aspect& a : aspects) {
        rt.setScreenSize(a.w, a.h);
        for (int map : everyArena()) {
            start(map);
            auto* cam = scene().find("Main Camera")->getComponent<game::MultiPlayerJoyStick>();
            // Apart at the start, over one end, over the other, and both up high (held clear of
            // every zone, so no round ends while the view is checked).
            const Vec2 poses[][2] = {{{-7, 2}, {7, 2}}, {{-19, 8}, {-15, 8}}, {{15, 8}, {19, 8}}, {{-5, 13}, {5, 13}}};
            for (const auto& pose : poses) {
                place("Perso", "Corps", pose[0]);
                place("Perso 2", "Corps d", pose[1]);
                frames(40);
                ASSERT_EQ(game::RoundLog::roundsDecided, 0) << a.name << ", arena " << map << ": a pose touched a zone";
                Camera* view = scene().find("Main Camera")->getComponent<Camera>();
                const Vec2 c = view->transform().position().xy();
                const float hy = view->orthographicSize, hx = hy * view->aspect();
                for (game::endgame* zone : scene().findObjectsOfType<game::endgame>()) {
                    auto* col = zone->getComponent<Collider>();
                    ASSERT_NE(col, nullptr);
                    Vec2 mn, mx;
                    col->bounds(mn, mx);
                    mn = {std::max(mn.x, cam->StageMin.x), std::max(mn.y, cam->StageMin.y)};
                    mx = {std::min(mx.x, cam->StageMax.x), std::min(mx.y, cam->StageMax.y)};
                    if (mn.x > mx.x || mn.y > mx.y) continue;   // off the stage (a train far down its track)
                    // At least a sliver of it shows: the overlap of the zone and the view.
                    float ox = std::min(mx.x, c.x + hx) - std::max(mn.x, c.x - hx);
                    float oy = std::min(mx.y, c.y + hy) - std::max(mn.y, c.y - hy);
                    EXPECT_TRUE(ox > 0.2f && oy > 0.2f)
                        << a.name << ", arena " << map << ", " << zone->object().name() << " out of view with the fighters at ("
                        << pose[0].x << ", " << pose[0].y << ") and (" << pose[1].x << ", " << pose[1].y << ")";
                }
            }
        }
    }
}

TEST_F(Arenas, AnArenaWithEveryHazardRunsTenThousandAiSteps) {
    using namespace content::arenas;
    // The station's ground with every hazard of the catalogue on it.
    static ArenaRow everything = arenaRow(19);
    everything.geometry = {.recipe = Recipe::Station, .width = 40, .ends = Danger::None, .pit = 9};
    everything.hazards = {.mines = 2, .breakables = 4, .fallingBlocks = 2, .movingPlatforms = 2, .platformAt = {16, 0.5f},
                          .platformLeg = {0, 4}, .pillars = 3, .pillarHeight = 3, .movingSaw = true, .trains = true,
                          .meteorInterval = 1.5f, .meteorPool = 3, .timeBombs = 1, .buildings = 2, .conveyor = 8};
    everything.decor = ~0u;
    rt.scenes().registerScene(content::kFightScene, "Fight", [](Scene& s) {
        content::buildFightScene(s);
        auto* boot = s.findIncludingInactive("GameBeginManager")->getComponent<GameBeginManager>();
        boot->Map[size_t(GameBeginManager::arena(0).templateNumber - 1)] = [](Scene& sc, SceneObject* parent) {
            return content::arenas::buildArena(sc, parent, everything);
        };
    });
    int rounds = 0;
    game::RoundLog::listener = [&](const game::RoundResult&) { ++rounds; };
    start(0, true, false);

    size_t objectsAtStart = 0;
    int loadsSeen = 0, redLights = 0, bombBlasts = 0, lastLoad = -1, maxRain = 0;
    float platformTravel = 0;
    SceneObject* bombBlast = nullptr;
    bool blastWasOn = false;
    for (int step = 0; step < 10000; ++step) {
        frames(1);
        Scene& s = scene();
        auto* rain = s.findObjectOfType<game::MeteoreApparition>();
        if (!rain) continue;   // between the end of a round and the next load
        if (&rain->object() != nullptr && lastLoad != int(rain->serial())) {
            // A new round: its scene, counted once its first frame has made the pools.
            lastLoad = int(rain->serial());
            ++loadsSeen;
            objectsAtStart = s.objectCount();
            bombBlast = s.findIncludingInactive("TimeBomb Blast");
            blastWasOn = false;
            ASSERT_NE(bombBlast, nullptr);
        }
        EXPECT_LE(s.objectCount(), objectsAtStart) << "nothing is created during a round (step " << step << ")";
        maxRain = std::max(maxRain, rain->blocs().inUse());
        EXPECT_LE(rain->blocs().size(), 3);
        if (auto* gare = s.findObjectOfType<game::GareManager>())
            if (gare->AlarmeBas->getComponent<SpriteRenderer>()->color == game::GareManager::kWarning) ++redLights;
        for (auto* lift : s.findObjectsOfType<game::MovibleObject>())
            if (lift->object().name() == "Plateforme")
                platformTravel = std::max(platformTravel, lift->transform().position().y - 0.5f);
        bool on = bombBlast->activeSelf();
        if (on && !blastWasOn) ++bombBlasts;
        blastWasOn = on;
        EXPECT_LE(bombBlasts, loadsSeen) << "a bomb goes off at most once a round";
        for (const char* torso : {"Corps", "Corps d"}) {
            Vec3 p = s.find(torso)->transform().position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << torso << " at step " << step;
        }
    }
    EXPECT_GT(rounds, 0) << "rounds are decided";
    EXPECT_GT(loadsSeen, 1);
    EXPECT_GT(maxRain, 0) << "the rain fell";
    EXPECT_GT(redLights, 0) << "a train came by";
    EXPECT_GT(platformTravel, 3.0f) << "the lifts went up";
}
