// The bazooka (row 26).
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning bazookaTuning() {
    PlainTuning t;
    t.base = "Bazouka";
    t.main = {&W::Bazouka1, &W::Bazouka2};
    t.aim = -75;
    t.body = {0.9f, 0.3f, 0.3f, 1.5f};
    t.mainLook.parts = {rounded({0.58f, 2.5f}, {0, 0.55f}, 0.12f, Ink::Side), box({0.72f, 0.28f}, {0, -0.75f}, Ink::Dark, 1),
                    box({0.7f, 0.22f}, {0, 1.72f}, Ink::SideDark, 1), rounded({0.2f, 0.5f}, {0.4f, 0.2f}, 0.07f, Ink::Dark, 2),
                    glow(box({0.12f, 1.8f}, {-0.14f, 0.55f}, Ink::SideLight, 1))};
    t.mainLook.colliders = {boxCollider({0.6f, 2.6f}, {0, 0.55f})};
    return t;
}

} // namespace

PieceLook bazookaPicture() { return bazookaTuning().mainLook; }

void buildBazooka(const WeaponBuild& b) {
    buildPlainWeapon(b, bazookaTuning());
}

} // namespace content::weapons
