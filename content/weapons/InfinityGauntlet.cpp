// The infinity gauntlet (row 23). Its driver comes with its own work; until then it fights plain.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning infinityGauntletTuning() {
    PlainTuning t;
    t.base = "Gauntlet";
    t.main = {&W::Gauntlet1, &W::Gauntlet2};
    t.body = {0.7f, 0.3f, 0.4f, 2.0f};
    t.mainLook.parts = {rounded({0.62f, 0.55f}, {0, 0.05f}, 0.1f, Ink::SteelDark), rounded({0.85f, 0.7f}, {0, 0.65f}, 0.18f, Ink::Side, 1),
                    box({0.85f, 0.12f}, {0, 0.85f}, Ink::Steel, 2), box({0.85f, 0.12f}, {0, 0.55f}, Ink::Steel, 2),
                    glow(disc(0.2f, {0, 0.3f}, Ink::Gold, 3))};
    t.mainLook.colliders = {boxCollider({0.85f, 1.1f}, {0, 0.45f})};
    return t;
}

} // namespace

PieceLook infinityGauntletPicture() { return infinityGauntletTuning().mainLook; }

void buildInfinityGauntlet(const WeaponBuild& b) {
    buildPlainWeapon(b, infinityGauntletTuning());
}

} // namespace content::weapons
