// The pistol (row 4).
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning pistolTuning() {
    PlainTuning t;
    t.base = "Shoot";
    t.main = {&W::Shoot1, &W::Shoot2};
    t.mainLook.parts = {rounded({0.34f, 0.75f}, {0, 0.1f}, 0.08f, Ink::Dark), rounded({0.5f, 1.35f}, {0.12f, 0.9f}, 0.1f, Ink::Side, 1),
                    box({0.22f, 0.45f}, {0.12f, 1.75f}, Ink::SteelDark, 2), ring(0.34f, 0.07f, {-0.15f, 0.55f}, Ink::Dark, 2)};
    t.mainLook.colliders = {boxCollider({0.5f, 1.6f}, {0.12f, 1.0f})};
    return t;
}

} // namespace

PieceLook pistolPicture() { return pistolTuning().mainLook; }

void buildPistol(const WeaponBuild& b) {
    buildPlainWeapon(b, pistolTuning());
}

} // namespace content::weapons
