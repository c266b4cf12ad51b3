// The six melee weapons with a readiness symbol, over one table: the symbol's colour at the
// start, while the power may be armed (cyan for blue; yellow for red, red for the ice cream) and
// right after the power hit; and the cool-down that follows: a stick held through it arms
// nothing until the step the cool-down runs out, and the release after that is the next power.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/weapons/melee/Faux.h"
#include "game/weapons/melee/Hache.h"
#include "game/weapons/melee/IceCream.h"
#include "game/weapons/melee/Lancier.h"
#include "game/weapons/melee/SCi.h"
#include "game/weapons/melee/katana.h"
#include "game/weapons/melee/MeleeFixture.h"

using namespace eng;

namespace {

// The design's colours, written out (not the code's constants).
constexpr Color kCyan{0, 1, 1, 1}, kYellow{1, 1, 0, 1}, kRed{1, 0, 0, 1}, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};
constexpr Color kFaded{1, 1, 1, 0.3f};

struct SymbolCase {
    const char* name;
    std::function<game::SymbolWeapon&(meleetest::MeleeTest&, bool red)> build;
    int cooldown;
    Color startRed;   // blue starts in its ready colour
    Color readyRed;
    Color fired;
};

class SymbolWeapons : public meleetest::MeleeTest, public ::testing::WithParamInterface<SymbolCase> {
public:
    // The fixture's build, for the table.
    template <class W> game::SymbolWeapon& make(bool red) { return build<W>(red); }
};

template <class W> std::function<game::SymbolWeapon&(meleetest::MeleeTest&, bool)> maker() {
    return [](meleetest::MeleeTest& t, bool red) -> game::SymbolWeapon& {
        return static_cast<SymbolWeapons&>(t).make<W>(red);
    };
}

} // namespace

TEST_P(SymbolWeapons, TheSymbolStartsInTheSidesColourAndShowsWhenThePowerMayBeArmed) {
    for (bool red : {false, true}) {
        SCOPED_TRACE(red ? "red" : "blue");
        game::SymbolWeapon& w = GetParam().build(*this, red);
        w.Cooldown = 3;   // the first two steps are cooling: the start colour stays
        steps(1);
        EXPECT_EQ(symbol->color, red ? GetParam().startRed : kCyan) << "start";
        steps(1);
        EXPECT_EQ(symbol->color, red ? GetParam().startRed : kCyan) << "still cooling";
        steps(1);
        EXPECT_EQ(symbol->color, red ? GetParam().readyRed : kCyan) << "ready";
        weaponObject->setActive(false);
    }
}

TEST_P(SymbolWeapons, APowerHitIsFollowedByItsCooldownAndTheNextReleaseIsTheNextPower) {
    game::SymbolWeapon& w = GetParam().build(*this, false);
    fire();
    ASSERT_EQ(powers(), 1) << "the release fired";
    EXPECT_EQ(w.Cooldown, GetParam().cooldown);
    EXPECT_EQ(symbol->color, GetParam().fired);

    hold({1, 0});
    steps(GetParam().cooldown - 1);
    EXPECT_FALSE(w.PowerhitReady) << "a stick held through the cool-down arms nothing";
    EXPECT_NE(symbol->color, kCyan);
    steps(1);
    EXPECT_TRUE(w.PowerhitReady) << "armed in the step the cool-down runs out";
    EXPECT_EQ(symbol->color, kCyan);
    release();
    steps(1);
    EXPECT_EQ(powers(), 2);
    EXPECT_EQ(w.Cooldown, GetParam().cooldown);
}

INSTANTIATE_TEST_SUITE_P(
    Melee, SymbolWeapons,
    ::testing::Values(SymbolCase{"Katana", maker<game::katana>(), 375, kRed, kYellow, kFaded},
                      SymbolCase{"Scythe", maker<game::Faux>(), 370, kYellow, kYellow, kBlack},
                      SymbolCase{"Axe", maker<game::Hache>(), 270, kYellow, kYellow, kWhite},
                      SymbolCase{"Saw", maker<game::SCi>(), 220, kYellow, kYellow, kBlack},
                      SymbolCase{"SpearThrower", maker<game::Lancier>(), 200, kYellow, kYellow, kBlack},
                      SymbolCase{"IceCream", maker<game::IceCream>(), 150, kRed, kRed, kWhite}),
    [](const auto& c) { return std::string(c.param.name); });
