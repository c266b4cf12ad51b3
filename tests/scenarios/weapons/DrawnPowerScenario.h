#pragma once
// The fixture of a weapon that draws its power at random: `readyWith(p)` boots the fight with
// the first seed whose draw charges the blue weapon with power p when it is first ready (red's
// weapon put away), and steps to that moment. The seed is searched, not written down: a fight
// that draws a little differently (a new weapon or arena using the generator) still finds one.

#include <cstdint>

#include "scenarios/WeaponScenario.h"

namespace weaponscenario {

template <class Driver, int Row>
class DrawnPowerScenario : public WeaponScenario {
protected:
    static constexpr uint64_t kSeedsTried = 64;
    Driver* drawn = nullptr;
    uint64_t seed = 0;

    void readyWith(int power) {
        for (uint64_t s = 1; s <= kSeedsTried; ++s) {
            boot({.blue = Row, .red = 1, .seed = s});
            weapon(Side::Red)->setActive(false);
            pastTheOpening();
            pastTheArming();
            drawn = &driver<Driver>(Side::Blue);
            if (drawn->StatePower == power) {
                seed = s;
                break;
            }
        }
        ASSERT_NE(seed, 0u) << "no seed up to " << kSeedsTried << " draws power " << power;
        ASSERT_LE(drawn->Cooldown, 0) << "ready";
    }
};

} // namespace weaponscenario
