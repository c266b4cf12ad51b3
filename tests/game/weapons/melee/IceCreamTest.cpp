// The ice cream's power: the scoop leaves the cone turned about (180 degrees on its own z) and
// is thrown with (0, -30) in its own axes, that is along the way the cone points, whatever the
// stick did at the release; each throw starts the scoop from rest.
#include <gtest/gtest.h>

#include <cmath>

#include "game/weapons/melee/IceCream.h"
#include "game/weapons/melee/MeleeFixture.h"

using namespace eng;

namespace {

constexpr float kScoopMass = 1.0f;

class IceCreamTest : public meleetest::MeleeTest {
protected:
    RigidBody* scoop = nullptr;

    void SetUp() override {
        MeleeTest::SetUp();
        scoop = &body("Boule1", {}, kScoopMass);
        scoop->object().setLayer(game::layers::BlueWeapon);
        scoop->object().setActive(false);
        build<game::IceCream>(false, [this](game::IceCream& ice) { ice.Montagne = &scoop->object(); });
    }
};

} // namespace

TEST_F(IceCreamTest, TheScoopIsThrownTurnedAboutAlongTheConeFromRest) {
    steps(meleetest::kArmed);
    for (int power = 1; power <= 2; ++power) {
        SCOPED_TRACE(power);
        // The cone points up and to the left, 40 degrees from straight up; it is held there.
        weaponBody->setConstraints(FreezeAll);
        weaponObject->transform().setAngle(40);
        scoop->setVelocity({12, -7});   // the last scoop, still rolling (or nothing: it is off)
        pushAndRelease({1, 0});
        ASSERT_EQ(powers(), power);
        ASSERT_TRUE(scoop->object().activeSelf());
        EXPECT_NEAR(std::remainder(scoop->rotation() - 220, 360.0f), 0, 1e-2f) << "turned about";
        const Vec2 along{-std::sin(40 * kPi / 180), std::cos(40 * kPi / 180)};   // the cone's +y
        EXPECT_NEAR(scoop->velocity().x, along.x * 30 / kScoopMass, 1e-3f);
        EXPECT_NEAR(scoop->velocity().y, along.y * 30 / kScoopMass, 1e-3f);
        steps(game::IceCream::kCooldown);
    }
}
