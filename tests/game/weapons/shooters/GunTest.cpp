// The pistol: a bullet every 40 steps while aiming, in magazines of four with a 110-step reload
// and the smoke; nothing fired (and the wait started again) when every bullet is out; the three
// pellets of the power hit straight and 10 degrees to either side, a pellet still in flight
// fired again from the pistol at rest; the rotation frozen for the power's step only.
#include <gtest/gtest.h>

#include <vector>

#include "game/weapons/shooters/Gun.h"
#include "game/weapons/shooters/ShooterFixture.h"

using namespace eng;
using game::Gun;

namespace {

// The pistol's numbers as the design gives them.
namespace design {
constexpr int kFirstShot = 101;   // shooting needs more than 100 steps
constexpr int kInterval = 40;
constexpr int kReload = 110;
constexpr int kPowerCooldown = 190;
constexpr float kSpread = 10;
} // namespace design

class GunTest : public shooters::ShooterTest {
protected:
    static constexpr float kSpeed = 2.0f;
    static constexpr float kPelletMass = 0.2f;
    Gun* gun = nullptr;
    SceneObject* smoke = nullptr;
    SceneObject* pellets[3] = {};

    void build(int bullets = 8, bool red = false) {
        SceneObject* o = weaponBody(red ? "Shoot2" : "Shoot1");
        gun = &o->addComponent<Gun>();
        gun->PlayerOneOrTwo = red;
        gun->leftJoystick = left;
        gun->rightJoystick = right;
        gun->Speed = kSpeed;
        gun->BulletSpeed = {0, kSpeed};
        gun->speed = -5;
        gun->Cooldown = 100;   // as the fight starts it: ready when the arming is
        gun->arrow = pool(bullets);
        for (SceneObject*& p : pellets) p = projectile("SuperBullet", kPelletMass);
        gun->SuperBullet = pellets[0];
        gun->SuperBullet1 = pellets[1];
        gun->SuperBullet2 = pellets[2];
        smoke = scene().createObject("Fumer", o);
        smoke->setActive(false);
        gun->Fumer = smoke;
        scene().commit();
    }
    // timeFirsAtt of every step in which a bullet left, over `n` steps.
    std::vector<int> shotsOver(int n) {
        std::vector<int> at;
        for (int i = 0; i < n; ++i) {
            const int before = gun->arrow.inUse();
            steps(1);
            if (gun->arrow.inUse() > before) at.push_back(gun->timeFirsAtt);
        }
        return at;
    }
};

} // namespace

TEST_F(GunTest, BulletsLeaveEveryFortyStepsInMagazinesOfFourThenItReloads) {
    build();
    hold({1, 0});
    std::vector<int> expected;
    for (int k = 0; k < 4; ++k) expected.push_back(design::kFirstShot + k * design::kInterval);
    const int afterReload = expected.back() + design::kReload;   // 331: the reload is down to 0
    expected.push_back(afterReload);
    expected.push_back(afterReload + design::kInterval);
    EXPECT_EQ(shotsOver(afterReload + design::kInterval + 5), expected);
    EXPECT_TRUE(smoke->activeSelf()) << "the smoke shows at the reload";
    EXPECT_EQ(gun->ShootNumber, 2) << "two bullets into the new magazine";
    // Each bullet leaves from the pistol along its barrel.
    SceneObject* first = gun->arrow.objects()[0];
    EXPECT_GT(body(first).velocity().y, 0.9f * kSpeed / 0.1f);
    EXPECT_NEAR(body(first).velocity().x, 0, 1e-3f);
}

TEST_F(GunTest, NothingIsFiredWhileTheStickRests) {
    build();
    EXPECT_TRUE(shotsOver(150).empty());
}

// With every bullet out a shot cycle fires nothing (no magazine count, no sound), yet the wait
// starts again: a bullet freed meanwhile leaves 40 steps after that empty cycle, not at once.
TEST_F(GunTest, WithEveryBulletOutAShotCycleFiresNothingAndItsWaitStartsAgain) {
    build(2);
    hold({1, 0});
    EXPECT_EQ(shotsOver(185), (std::vector<int>{101, 141}));
    EXPECT_EQ(gun->CoolDownShoot, 4) << "the empty cycle at 181 restarted the wait";
    EXPECT_EQ(gun->ShootNumber, 2);
    gun->arrow.objects()[0]->setActive(false);   // one comes back (its life ended)
    EXPECT_EQ(shotsOver(40), (std::vector<int>{221}));
}

TEST_F(GunTest, ThePowerHitFiresThreePelletsStraightAndTenDegreesToEitherSide) {
    build();
    hold({0, 1});
    steps(110);
    const Vec2 at = gun->rb->position();
    pushAndRelease({0, 1});
    EXPECT_EQ(gun->Cooldown, design::kPowerCooldown);
    const float aim = gun->transform().angle() + 90;   // the barrel's heading (+y)
    const float turns[3] = {0, design::kSpread, -design::kSpread};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(pellets[i]->activeSelf());
        EXPECT_NEAR(pellets[i]->transform().angle(), gun->transform().angle() + turns[i], 0.5f);
        EXPECT_NEAR(heading(body(pellets[i]).velocity()), aim + turns[i], 0.5f);
        EXPECT_NEAR(body(pellets[i]).velocity().magnitude(), 1.5f * kSpeed / kPelletMass, 0.05f);
        EXPECT_LT((pellets[i]->transform().position().xy() - at).magnitude(), 0.5f) << "from the pistol";
    }
}

TEST_F(GunTest, ThePowerHitFreezesThePistolsRotationForItsOwnStepOnly) {
    build();
    hold({1, 0});
    steps(110);
    hold({1, 0});
    steps(2);
    letGo();
    steps(1);
    ASSERT_EQ(gun->Cooldown, design::kPowerCooldown);
    EXPECT_EQ(gun->rb->constraints(), unsigned(FreezeRotation)) << "frozen in the power's step";
    steps(1);
    EXPECT_EQ(gun->rb->constraints(), unsigned(ConstraintNone)) << "free again in the next";
}

// The design places a pellet still in flight at the pistol and adds the new impulse to what it
// had; taken back, it starts at rest and leaves as the first time did.
TEST_F(GunTest, APelletStillInFlightIsTakenBackAndFiredAgainFromThePistol) {
    build();
    hold({0, 1});
    steps(110);
    pushAndRelease({0, 1});
    const Vec2 firstVelocity = body(pellets[1]).velocity();
    body(pellets[1]).setVelocity({-30, -30});   // knocked about in flight
    steps(gun->Cooldown + 1);
    pushAndRelease({0, 1});
    EXPECT_EQ(gun->Cooldown, design::kPowerCooldown) << "a second power hit";
    EXPECT_NEAR(body(pellets[1]).velocity().x, firstVelocity.x, 0.3f);
    EXPECT_NEAR(body(pellets[1]).velocity().y, firstVelocity.y, 0.3f);
    EXPECT_LT((pellets[1]->transform().position() - gun->transform().position()).magnitude(), 0.5f);
}
