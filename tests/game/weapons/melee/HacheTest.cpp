// The axe's power: a leap of 20 steps (the firing step included), one step of rest and a slam
// of 39, both along the way the stick last aimed even though the stick is let go at the release
// (the step's own direction is zero then, which would make every leap straight up); the axe on
// its side's power layer and the torso kept from turning until 120 steps after firing, exactly
// what was changed given back; and the shock on landing, once per power hit and never in the
// first 25 steps.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Lifetime.h"
#include "game/Layers.h"
#include "game/weapons/melee/Hache.h"
#include "game/weapons/melee/MeleeFixture.h"

using namespace eng;
namespace layers = game::layers;

namespace {

constexpr float kDt = 0.02f;
constexpr float kTorsoMass = 25;   // heavy enough to stay below Box2D's speed limit

class HacheTest : public meleetest::MeleeTest {
protected:
    game::Hache* axe = nullptr;
    RigidBody* torso = nullptr;
    SceneObject* shock = nullptr;

    void make(bool red = false) {
        torso = &body("Corps", {0, 5}, kTorsoMass);
        shock = scene().createObject("Montagne1");
        shock->addComponent<Lifetime>(30);
        shock->setActive(false);
        axe = &build<game::Hache>(red, [this](game::Hache& h) {
            h.Corps = torso;
            h.Montagne = shock;
        });
    }
    // Ground tagged "sol" under the axe, and the axe's feel for it: a trigger at its lower end.
    void onTheGround() {
        SceneObject* g = scene().createObject("Sol");
        g->setTag(game::tags::Ground);
        g->transform().setPosition({0, -1.4f, 0});
        g->addComponent<BoxCollider>(Vec2{10, 1});
        auto& feel = weaponObject->addComponent<BoxCollider>(Vec2{0.6f, 0.6f});
        feel.setOffset({0, -0.9f});
        feel.setTrigger(true);
        scene().commit();
    }
};

struct LeapCase {
    const char* name;
    Vec2 aim;
};

class HacheLeap : public HacheTest, public ::testing::WithParamInterface<LeapCase> {};

} // namespace

TEST_P(HacheLeap, TheLeapAndTheSlamGoTheWayTheStickLastAimedAfterItIsLetGo) {
    make();
    fire(GetParam().aim);
    ASSERT_EQ(powers(), 1);
    // The firing step's impulse is in; the stick reads nothing from here on.
    EXPECT_TRUE(axe->direction.isZero());
    const float side = GetParam().aim.x;
    auto expectStep = [&](Vec2 impulse, const std::string& what) {
        const Vec2 before = torso->velocity();
        steps(1);
        const Vec2 dv = torso->velocity() - before;
        ASSERT_NEAR(dv.x, impulse.x * kDt / kTorsoMass, 1e-4f) << what;
        ASSERT_NEAR(dv.y, impulse.y * kDt / kTorsoMass, 1e-4f) << what;
    };
    for (int i = 1; i < 20; ++i) expectStep({150 * side, 1000}, "leap, step " + std::to_string(i));
    expectStep({0, 0}, "the step between the leap and the slam");
    const Vec2 axeBefore = weaponBody->velocity();
    expectStep({150 * side, -300}, "slam, step 1");
    EXPECT_NEAR(weaponBody->velocity().y - axeBefore.y, -500 * kDt / 0.5f, 1e-3f) << "the axe slammed down";
    for (int i = 2; i <= 39; ++i) expectStep({150 * side, -300}, "slam, step " + std::to_string(i));
    expectStep({0, 0}, "after the slam");
}

INSTANTIATE_TEST_SUITE_P(Aim, HacheLeap,
                         ::testing::Values(LeapCase{"Right", {1, 0}}, LeapCase{"Left", {-1, 0}},
                                           LeapCase{"UpAndLeft", {-0.6f, 0.8f}}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(HacheTest, TheAxeLeapsOnItsPowerLayerWithTheTorsoUnturnedAndGetsBackWhatWasChanged) {
    for (bool red : {false, true}) {
        SCOPED_TRACE(red ? "red" : "blue");
        make(red);
        torso->setConstraints(FreezePositionX);   // something else of the fighter's, kept throughout
        fire({1, 0}, red);
        EXPECT_EQ(weaponObject->layer(), red ? layers::RedSpecialWeapon : layers::BlueSpecialWeapon);
        EXPECT_EQ(torso->constraints(), unsigned(FreezePositionX | FreezeRotation));
        steps(119);
        EXPECT_EQ(axe->Cooldown, 151);
        EXPECT_EQ(weaponObject->layer(), red ? layers::RedSpecialWeapon : layers::BlueSpecialWeapon);
        steps(1);
        EXPECT_EQ(weaponObject->layer(), red ? layers::RedWeapon : layers::BlueWeapon) << "back at Cooldown 150";
        EXPECT_EQ(torso->constraints(), unsigned(FreezePositionX)) << "the torso turns again";
        weaponObject->setActive(false);
        torso->object().setActive(false);
    }
}

TEST_F(HacheTest, TheGroundMakesTheShockOncePerPowerHitAndNotInTheFirstTwentyFiveSteps) {
    make();
    onTheGround();
    steps(meleetest::kArmed);
    EXPECT_FALSE(shock->activeSelf()) << "touching the ground before any power makes nothing";
    for (int power = 1; power <= 2; ++power) {
        SCOPED_TRACE("power " + std::to_string(power));
        pushAndRelease({1, 0});
        ASSERT_EQ(powers(), power);
        int out = 0;
        for (int step = 1; step <= 25; ++step) {
            steps(1);
            if (shock->activeSelf()) ++out;
        }
        EXPECT_EQ(out, 0) << "Cooldown above 244: no shock yet, though the axe touches the ground";
        steps(1);
        EXPECT_TRUE(shock->activeSelf()) << "the first step the ground counts";
        EXPECT_TRUE(axe->Impact);
        EXPECT_EQ(shock->transform().position(), weaponObject->transform().position()) << "put out where the axe is";
        steps(60);
        EXPECT_FALSE(shock->activeSelf()) << "one shock for one power hit, however long the axe lies there";
        steps(game::Hache::kCooldown - 86);
    }
}
