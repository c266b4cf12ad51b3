// The spear (row 24): the spear and its butt in the other hand, driven by the spear thrower.
#include "content/weapons/WeaponKit.h"
#include "game/weapons/melee/Lancier.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning spearTuning() {
    PlainTuning t;
    t.base = "Spear";
    t.main = {&W::Spear1, &W::Spear2};
    t.second = {&W::Spear11, &W::Spear22};
    t.aim = -55;
    t.mainLook.parts = {rounded({0.13f, 2.9f}, {0, 1.1f}, 0.05f, Ink::Wood),
                    poly({{0, 2.45f}, {0.24f, 2.85f}, {0, 3.55f}, {-0.24f, 2.85f}}, Ink::Side, 1), box({0.2f, 0.16f}, {0, 2.45f}, Ink::Dark, 2)};
    t.mainLook.colliders = {boxCollider({0.45f, 1.1f}, {0, 3.0f}), boxCollider({0.13f, 2.5f}, {0, 1.1f})};
    t.secondLook.parts = {rounded({0.13f, 0.9f}, {0, 0}, 0.05f, Ink::Wood), box({0.2f, 0.18f}, {0, -0.45f}, Ink::SideDark, 1)};
    t.secondLook.colliders = {boxCollider({0.15f, 0.9f}, {0, 0})};
    return t;
}

} // namespace

PieceLook spearPicture() { return spearTuning().mainLook; }

void buildSpear(const WeaponBuild& b) {
    buildPlainWeapon(b, spearTuning(), &plainDriver<game::Lancier>);
}

} // namespace content::weapons
