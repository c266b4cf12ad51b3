// The saw (row 18): the blade and the grip in the other hand.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning sawTuning() {
    PlainTuning t;
    t.base = "Scie";
    t.main = {&W::Scie1, &W::Scie2};
    t.second = {&W::Scie11, &W::Scie22};
    std::vector<Vec2> blade{{-0.28f, 0.45f}, {0.28f, 0.45f}, {0.2f, 2.5f}};
    for (int i = 0; i < 9; ++i) {
        float y = 2.5f - 0.22f * float(i);
        blade.push_back({-0.05f, y - 0.02f});
        blade.push_back({-0.2f - 0.01f * float(i), y - 0.11f});
    }
    t.mainLook.parts = {rounded({0.48f, 0.62f}, {0, 0.12f}, 0.2f, Ink::Side), ring(0.3f, 0.1f, {0, 0.12f}, Ink::Dark, 1),
                    poly(blade, Ink::Steel, 0)};
    t.mainLook.colliders = {boxCollider({0.5f, 2.1f}, {0, 1.5f})};
    t.secondLook.parts = {rounded({0.4f, 0.5f}, {0, 0.1f}, 0.18f, Ink::SideDark)};
    t.secondLook.colliders = {boxCollider({0.4f, 0.5f}, {0, 0.1f})};
    return t;
}

} // namespace

PieceLook sawPicture() { return sawTuning().mainLook; }

void buildSaw(const WeaponBuild& b) {
    buildPlainWeapon(b, sawTuning());
}

} // namespace content::weapons
