// The knife in the real fight scene: each slash carries blue along the aim, several units, the
// whole fighter in one piece and standing clear of the ground; three slashes count three
// powers, then a release within the 250-step wait is none, and the knife is ready after it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/physics/PhysicsWorld.h"
#include "game/Layers.h"
#include "game/weapons/space/Knife.h"
#include "game/weapons/space/teleportKnife.h"
#include "scenarios/WeaponScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class KnifeScenario : public weaponscenario::WeaponScenario {
protected:
    game::Knife* knife = nullptr;

    void ready() {
        boot({.blue = 12, .red = 1});
        weapon(Side::Red)->setActive(false);
        pastTheOpening();
        pinFighter(Side::Red, {0, 0});   // red holds still where it stands
        pastTheArming();
        knife = &driver<game::Knife>(Side::Blue);
    }
    Vec2 torso() const { return position(part(Side::Blue, names(Side::Blue).torso)); }
    // A slash along `d`; the weapon reads the release in the frame after it.
    void slash(Vec2 d) {
        pushAndRelease(Side::Blue, d);
        step();
    }
    void expectClearOfTheGround() {
        const PhysicsWorld& world = rt.scene().physics();
        for (RigidBody* rb : bodies(Side::Blue))
            EXPECT_EQ(world.overlapPoint(rb->position(), layerBit(game::layers::Ground), false), nullptr)
                << rb->object().name() << " inside the ground";
    }
};

} // namespace

TEST_F(KnifeScenario, ASlashCarriesTheFighterAlongItsAim) {
    ready();
    const Vec2 from = torso();
    slash({1, 0});
    ASSERT_TRUE(knife->SliceKnife->activeSelf()) << "the slash is out";
    step(game::teleportKnife::kEndFrom + 2);
    EXPECT_FALSE(knife->SliceKnife->activeSelf()) << "and done";
    EXPECT_GT(torso().x - from.x, 4) << "carried along the aim";
    EXPECT_LT(torso().x - from.x, 12);
    expectClearOfTheGround();
    EXPECT_EQ(tally(Side::Blue).powers, 1);
}

TEST_F(KnifeScenario, ThreeSlashesThenTheLongWait) {
    ready();
    const Vec2 aims[] = {{1, 0}, {-1, 0}, {0.7f, 0.7f}};
    for (Vec2 aim : aims) {
        slash(aim);
        step(game::Knife::kSlashCooldown + 2);
    }
    EXPECT_EQ(tally(Side::Blue).powers, 3);
    EXPECT_EQ(knife->numberOfUlt, 0);
    EXPECT_GT(knife->Cooldown, 150) << "the long wait";
    slash({1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 3) << "nothing within the wait";
    step(game::Knife::kLongWait);
    slash({-1, 0});
    EXPECT_EQ(tally(Side::Blue).powers, 4) << "ready after it";
    step(30);
    expectClearOfTheGround();
}

TEST_F(KnifeScenario, Screenshots) {
    const char* dir = std::getenv("DUEL_WEAPON_SHOTS");
    if (!dir) GTEST_SKIP() << "set DUEL_WEAPON_SHOTS to a folder to draw the knife's slash";
    ready();
    slash({1, 0.2f});
    for (int at : {2, 4}) {
        step(2);
        for (auto [w, h] : {std::pair{1280, 720}, {800, 600}})
            screenshot(std::string(dir) + "/knife-" + std::to_string(at) + "-" + std::to_string(w) + "x" +
                           std::to_string(h) + ".png",
                       w, h);
    }
}
