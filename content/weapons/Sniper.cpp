// The sniper rifle (row 21).
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning sniperTuning() {
    PlainTuning t;
    t.base = "Sniper";
    t.main = {&W::Sniper1, &W::Sniper2};
    t.body = {0.7f, 0.3f, 0.3f, 1.5f};
    t.mainLook.parts = {poly({{-0.25f, -0.6f}, {0.25f, -0.6f}, {0.2f, 0.2f}, {-0.15f, 0.3f}}, Ink::Wood),
                    rounded({0.36f, 1.5f}, {0, 0.85f}, 0.08f, Ink::Side, 1), box({0.12f, 1.6f}, {0, 2.35f}, Ink::Dark, 1),
                    rounded({0.2f, 0.75f}, {-0.3f, 1.05f}, 0.09f, Ink::Dark, 2), glow(disc(0.14f, {-0.3f, 1.42f}, Ink::SideLight, 3))};
    t.mainLook.colliders = {boxCollider({0.36f, 3.4f}, {0, 1.2f})};
    return t;
}

} // namespace

PieceLook sniperPicture() { return sniperTuning().mainLook; }

void buildSniper(const WeaponBuild& b) {
    buildPlainWeapon(b, sniperTuning());
}

} // namespace content::weapons
