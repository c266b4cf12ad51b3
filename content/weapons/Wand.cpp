// The magic wand (row 5): a star wand and a smaller one in the other hand.
#include <cmath>

#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning wandTuning() {
    PlainTuning t;
    t.base = "Baguette";
    t.main = {&W::Baguette1, &W::Baguette2};
    t.second = {&W::Baguette11, &W::Baguette22};
    auto star = [](float cy, float r) {
        std::vector<Vec2> pts;
        for (int i = 0; i < 10; ++i) {
            float a = kPi * 0.5f + float(i) * kPi / 5;
            float rr = i % 2 == 0 ? r : r * 0.45f;
            pts.push_back({std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        return pts;
    };
    t.mainLook.parts = {rounded({0.12f, 1.7f}, {0, 0.75f}, 0.05f, Ink::Dark), box({0.16f, 0.3f}, {0, 0.05f}, Ink::Gold, 1),
                    poly(star(1.75f, 0.45f), Ink::Side, 2), glow(disc(0.16f, {0, 1.75f}, Ink::White, 3))};
    t.mainLook.colliders = {circleCollider(0.75f, {0, 1.75f}), boxCollider({0.12f, 1.5f}, {0, 0.7f})};
    t.secondLook.parts = {rounded({0.1f, 1.1f}, {0, 0.45f}, 0.05f, Ink::Dark), poly(star(1.1f, 0.3f), Ink::SideLight, 2)};
    t.secondLook.colliders = {circleCollider(0.5f, {0, 1.1f})};
    return t;
}

} // namespace

PieceLook wandPicture() { return wandTuning().mainLook; }

void buildWand(const WeaponBuild& b) {
    buildPlainWeapon(b, wandTuning());
}

} // namespace content::weapons
