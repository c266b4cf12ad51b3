// The punch (row 9): a glove on each hand. Its driver, the gauntlets, comes with their own work; until then they fight plain.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning punchTuning() {
    PlainTuning t;
    t.base = "Punch";
    t.main = {&W::Punch1, &W::Punch2};
    t.second = {&W::Punch11, &W::Punch22};
    t.body = {0.55f, 0.3f, 0.4f, 2.0f};
    t.hit = {0.07f, 2.0f, 2.0f, 1.6f, 1.6f};
    PieceLook g;
    g.parts = {rounded({0.5f, 0.35f}, {0, 0.05f}, 0.08f, Ink::White), rounded({0.8f, 0.75f}, {0, 0.55f}, 0.3f, Ink::Side, 1),
               rounded({0.3f, 0.4f}, {-0.33f, 0.45f}, 0.14f, Ink::Side, 2), glow(box({0.35f, 0.05f}, {0.05f, 0.75f}, Ink::SideLight, 3))};
    g.colliders = {circleCollider(0.8f, {0, 0.55f})};
    t.mainLook = g;
    t.secondLook = g;
    return t;
}

} // namespace

PieceLook punchPicture() { return punchTuning().mainLook; }

void buildPunch(const WeaponBuild& b) {
    buildPlainWeapon(b, punchTuning());
}

} // namespace content::weapons
