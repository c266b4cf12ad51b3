// The colour a shooter shows its power's state with: its ready tint from the step its power may
// arm, its cooling tint from the step after a power hit until the cool-down is over. A tint
// multiplies the sprite's own colour. The bazooka's cooling tint of the design has alpha 0 (it
// would vanish for 220 steps); it turns black like the others.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/weapons/shooters/Bazouka.h"
#include "game/weapons/shooters/Gun.h"
#include "game/weapons/shooters/Sniper.h"
#include "game/weapons/shooters/ShooterFixture.h"

using namespace eng;

namespace {

struct TintCase {
    const char* name;
    int weapon;         // 4 pistol, 21 sniper, 26 bazooka
    bool red;
    Color drawn;        // the sprite's own colour
    Color ready;        // what the player sees while the power may arm
    Color cooling;
    int cooldown;       // the power's cool-down
};

class ShooterTint : public shooters::ShooterTest, public ::testing::WithParamInterface<TintCase> {
protected:
    game::Shooter* shooter = nullptr;

    void build(const TintCase& c) {
        SceneObject* o = weaponBody("Shooter", c.drawn);
        if (c.weapon == 4) shooter = &o->addComponent<game::Gun>();
        else if (c.weapon == 21) shooter = &o->addComponent<game::Sniper>();
        else shooter = &o->addComponent<game::Bazouka>();
        shooter->PlayerOneOrTwo = c.red;
        shooter->leftJoystick = left;
        shooter->rightJoystick = right;
        shooter->gunsprite = o->getComponent<SpriteRenderer>();
        shooter->Cooldown = 100;
        shooter->arrow = pool(2);
        scene().commit();
    }
};

} // namespace

TEST_P(ShooterTint, TheReadyTintWhileItMayArmTheCoolingTintAfterAPowerHit) {
    const TintCase& c = GetParam();
    build(c);
    const Color& shown = shooter->gunsprite->color;
    steps(1);
    EXPECT_EQ(shown, c.cooling) << "cooling at the start";
    steps(99);
    EXPECT_EQ(shown, c.ready) << "ready from Cooldown 0";
    steps(10);
    pushAndRelease({c.red ? -1.0f : 1.0f, 0}, 2, c.red);
    ASSERT_EQ(shooter->Cooldown, c.cooldown) << "the power hit";
    steps(1);
    EXPECT_EQ(shown, c.cooling);
    EXPECT_EQ(shown.a, c.drawn.a) << "never invisible";
    steps(c.cooldown - 2);
    EXPECT_EQ(shown, c.cooling);
    steps(1);
    EXPECT_EQ(shown, c.ready) << "ready again when the cool-down is over";
}

INSTANTIATE_TEST_SUITE_P(
    Shooters, ShooterTint,
    ::testing::Values(TintCase{"PistolBlue", 4, false, Color::white(), {0, 0.7f, 1, 1}, Color::black(), 190},
                      TintCase{"PistolRed", 4, true, Color::white(), {1, 0, 0, 1}, Color::black(), 190},
                      TintCase{"SniperBlue", 21, false, Color::white(), {0, 1, 1, 1}, Color::black(), 220},
                      TintCase{"SniperRed", 21, true, Color::white(), {1, 0, 0, 1}, Color::black(), 220},
                      TintCase{"SniperOnAGreySprite", 21, false, {0.5f, 0.5f, 0.5f, 1}, {0, 0.5f, 0.5f, 1}, Color::black(), 220},
                      TintCase{"BazookaInItsOwnColours", 26, false, {0.2f, 0.5f, 1, 1}, {0.2f, 0.5f, 1, 1}, Color::black(), 220},
                      TintCase{"BazookaRed", 26, true, {1, 0.3f, 0.3f, 1}, {1, 0.3f, 0.3f, 1}, Color::black(), 220}),
    [](const auto& c) { return std::string(c.param.name); });
