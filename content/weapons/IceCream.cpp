// The ice cream (row 10).
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning iceCreamTuning() {
    PlainTuning t;
    t.base = "IceCream";
    t.main = {&W::IceCream1, &W::IceCream2};
    t.mainLook.parts = {poly({{-0.32f, 0.9f}, {0.32f, 0.9f}, {0, -0.15f}}, Ink::Wood), disc(0.72f, {0, 1.15f}, Ink::SideLight, 1),
                    disc(0.6f, {0.05f, 1.62f}, Ink::Side, 2), disc(0.16f, {0.05f, 2.0f}, Ink::Gold, 3)};
    t.mainLook.colliders = {circleCollider(0.8f, {0, 1.4f})};
    return t;
}

} // namespace

PieceLook iceCreamPicture() { return iceCreamTuning().mainLook; }

void buildIceCream(const WeaponBuild& b) {
    buildPlainWeapon(b, iceCreamTuning());
}

} // namespace content::weapons
