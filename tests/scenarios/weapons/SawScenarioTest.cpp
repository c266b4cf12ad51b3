// The saw in the real fight: its power makes the blade five times as long for 85 steps, long
// enough to reach a head some 6 units from the grip that the plain blade does not reach;
// then the blade is its own length again.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Collider.h"
#include "game/weapons/melee/SCi.h"
#include "scenarios/weapons/SymbolScenario.h"

using namespace eng;
using weaponscenario::Side;

namespace {

class SawScenario : public weaponscenario::SymbolScenario {
protected:
    // The blade's collider: its length along the saw (its longer side).
    float bladeLength() const {
        const SceneObject* saw = weapon(Side::Blue);
        for (const SceneObject* child : saw->children())
            if (const auto* box = child->getComponent<BoxCollider>()) return box->size().y * child->transform().localScale().y;
        return 0;
    }
    // Holds blue's saw, and blue with it, still, pointing at red's head.
    void pointAtTheRedHead() {
        SceneObject& saw = *weapon(Side::Blue);
        const Vec2 d = headPosition(Side::Red) - position(saw);
        saw.transform().setAngle(std::atan2(-d.x, d.y) * 180 / kPi);
    }
};

} // namespace

TEST_F(SawScenario, TheLongBladeReachesAHeadThePlainBladeDoesNot) {
    fight(18);
    moveFighter(Side::Red, {-6, 0});
    step(5);
    pinFighter(Side::Blue, {0, 0});   // the saw too: it points where it is put
    const float length = bladeLength();
    pointAtTheRedHead();
    const float reach = (headPosition(Side::Red) - weaponPosition(Side::Blue)).magnitude();
    ASSERT_GT(reach, 4) << "beyond the plain blade";
    ASSERT_LT(reach, 8) << "within the long one";
    step(5);
    EXPECT_FLOAT_EQ(hp(Side::Red), 1) << "out of reach";

    pointAtTheRedHead();
    aimAndRelease({1, 0}, 3);
    auto& saw = driver<game::SCi>(Side::Blue);
    EXPECT_NEAR(bladeLength(), 5 * length, 1e-4f);
    step(3);
    EXPECT_LT(hp(Side::Red), 1) << "the long blade reached the head";
    EXPECT_GE(tally(Side::Blue).hits, 1);

    while (saw.Cooldown > game::SCi::kShrinkAt) {
        ASSERT_NEAR(bladeLength(), 5 * length, 1e-4f) << saw.Cooldown;
        step(1);
    }
    EXPECT_EQ(saw.Cooldown, 135) << "85 steps after the power";
    EXPECT_NEAR(bladeLength(), length, 1e-5f) << "its own length again";
}
