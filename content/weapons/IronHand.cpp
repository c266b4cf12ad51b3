// The iron hand (row 29).
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning ironHandTuning() {
    PlainTuning t;
    t.base = "IronHand";
    t.main = {&W::IronHand1, &W::IronHand2};
    t.body = {0.8f, 0.3f, 0.4f, 2.0f};
    t.mainLook.parts = {rounded({0.55f, 0.55f}, {0, -0.05f}, 0.12f, Ink::SteelDark), rounded({0.95f, 0.8f}, {0, 0.62f}, 0.16f, Ink::Side, 1),
                    rounded({0.17f, 0.55f}, {-0.32f, 1.2f}, 0.08f, Ink::Side, 2), rounded({0.17f, 0.65f}, {-0.1f, 1.25f}, 0.08f, Ink::Side, 2),
                    rounded({0.17f, 0.62f}, {0.12f, 1.24f}, 0.08f, Ink::Side, 2), rounded({0.17f, 0.5f}, {0.34f, 1.16f}, 0.08f, Ink::Side, 2),
                    glow(disc(0.26f, {0, 0.6f}, Ink::Gold, 3))};
    t.mainLook.colliders = {boxCollider({0.95f, 1.5f}, {0, 0.75f})};
    return t;
}

} // namespace

PieceLook ironHandPicture() { return ironHandTuning().mainLook; }

void buildIronHand(const WeaponBuild& b) {
    buildPlainWeapon(b, ironHandTuning());
}

} // namespace content::weapons
