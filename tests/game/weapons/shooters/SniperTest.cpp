// The sniper rifle: a bullet every 55 steps while aiming, without a reload, each with its
// damage set as it leaves (a bullet without a hit component is fired all the same); the heavy
// bullet of the power hit turned half a turn, out along the barrel, and fired again from the
// rifle at rest while it is still in flight.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/weapons/shooters/Sniper.h"
#include "game/weapons/shooters/ShooterFixture.h"

using namespace eng;
using game::Sniper;

namespace {

namespace design {
constexpr int kFirstShot = 101;
constexpr int kInterval = 55;
constexpr float kShotDamage = 0.173f;
constexpr int kPowerCooldown = 220;
} // namespace design

class SniperTest : public shooters::ShooterTest {
protected:
    static constexpr float kHeavyMass = 0.4f;
    static constexpr float kSpeedUltime = -8;
    Sniper* sniper = nullptr;
    SceneObject* heavy = nullptr;

    void build(bool bulletsHit = true) {
        SceneObject* o = weaponBody("Sniper1");
        sniper = &o->addComponent<Sniper>();
        sniper->leftJoystick = left;
        sniper->Speed = 2;
        sniper->SpeedUltime = kSpeedUltime;
        sniper->BulletSpeed = {0, 2};
        sniper->speed = -5;
        sniper->arrow = pool(6, 0.1f, bulletsHit);
        heavy = projectile("SuperBullet", kHeavyMass);
        sniper->SuperBullet = heavy;
        scene().commit();
    }
    std::vector<int> shotsOver(int n) {
        std::vector<int> at;
        for (int i = 0; i < n; ++i) {
            const int before = sniper->arrow.inUse();
            steps(1);
            if (sniper->arrow.inUse() > before) at.push_back(sniper->timeFirsAtt);
        }
        return at;
    }
    static float damage(SceneObject* o) { return o->getComponent<game::WeaponCollisionManager>()->DAMAGE; }
};

} // namespace

TEST_F(SniperTest, ABulletEveryFiftyFiveStepsWithoutAReloadEachWithItsDamage) {
    build();
    hold({1, 0});
    std::vector<int> expected;
    for (int k = 0; k < 5; ++k) expected.push_back(design::kFirstShot + k * design::kInterval);
    EXPECT_EQ(shotsOver(design::kFirstShot + 4 * design::kInterval + 10), expected);
    for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(damage(sniper->arrow.objects()[size_t(k)]), design::kShotDamage) << k;
    EXPECT_FLOAT_EQ(damage(sniper->arrow.objects()[5]), 0.01f) << "a bullet not fired keeps its own";
}

// The design sets the damage on the bullet's hit component without asking whether it has one.
TEST_F(SniperTest, ABulletWithoutAHitComponentIsFiredAllTheSame) {
    build(false);
    hold({1, 0});
    EXPECT_EQ(shotsOver(design::kFirstShot + design::kInterval).size(), 2u);
}

TEST_F(SniperTest, TheHeavyBulletIsTurnedHalfATurnAndLeavesAlongTheBarrel) {
    build();
    hold({0, 1});
    steps(110);
    pushAndRelease({0, 1});
    EXPECT_EQ(sniper->Cooldown, design::kPowerCooldown);
    ASSERT_TRUE(heavy->activeSelf());
    const float turn = std::remainder(heavy->transform().angle() - sniper->transform().angle(), 360.0f);
    EXPECT_NEAR(std::fabs(turn), 180, 0.5f);
    const Vec2 barrel = sniper->transform().up();
    const Vec2 v = body(heavy).velocity();
    EXPECT_NEAR(v.magnitude(), -kSpeedUltime / kHeavyMass, 0.05f);
    EXPECT_GT(dot(v.normalized(), barrel), 0.999f) << "out of the muzzle, not back through the fighter";
}

TEST_F(SniperTest, APowerHitFiresTheHeavyBulletAgainEvenWhileItIsStillInFlight) {
    build();
    hold({0, 1});
    steps(110);
    pushAndRelease({0, 1});
    const Vec2 first = body(heavy).velocity();
    steps(design::kPowerCooldown);
    body(heavy).setVelocity({25, -40});
    heavy->transform().setPosition({30, 30, 0});
    pushAndRelease({0, 1});
    EXPECT_EQ(sniper->Cooldown, design::kPowerCooldown);
    EXPECT_LT((heavy->transform().position() - sniper->transform().position()).magnitude(), 0.5f);
    EXPECT_NEAR(body(heavy).velocity().x, first.x, 0.3f);
    EXPECT_NEAR(body(heavy).velocity().y, first.y, 0.3f);
}
