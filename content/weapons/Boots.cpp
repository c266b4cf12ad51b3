// The boots (row 8): one on each foot.
#include "content/weapons/WeaponKit.h"
#include "game/weapons/melee/Boot.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning bootsTuning() {
    PlainTuning t;
    t.base = "Boot";
    t.main = {&W::Boot1, &W::Boot2};
    t.second = {&W::Boot11, &W::Boot22};
    t.mount = Mount::Feet;
    t.body = {0.4f, 1.0f, 0.3f, 1.5f};
    t.maniment = 0;
    // Origin at the ankle, toe forward. The collider stays above the lower leg's cap, so the
    // leg itself still lands on the ground (its foot contact lifts the fighter).
    PieceLook b;
    b.parts = {poly({{-0.23f, -0.14f}, {0.52f, -0.14f}, {0.52f, 0.06f}, {0.2f, 0.14f}, {0.2f, 0.62f}, {-0.23f, 0.62f}}, Ink::Side),
               box({0.8f, 0.09f}, {0.14f, -0.14f}, Ink::Dark, 1), box({0.52f, 0.11f}, {-0.015f, 0.62f}, Ink::SideDark, 1),
               glow(box({0.12f, 0.05f}, {0.38f, -0.02f}, Ink::SideLight, 2))};
    b.colliders = {boxCollider({0.44f, 0.6f}, {0, 0.3f})};
    t.mainLook = b;
    t.secondLook = b;
    return t;
}

} // namespace

PieceLook bootsPicture() { return bootsTuning().mainLook; }

void buildBoots(const WeaponBuild& b) {
    PlainPieces p = buildPlainWeapon(b, bootsTuning(), &plainDriver<game::Boot>);
    // The other foot's boot loses the round on a knock-out as well.
    markAs<game::Boot>(b, p.second);
}

} // namespace content::weapons
