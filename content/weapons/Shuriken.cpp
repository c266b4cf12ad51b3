// The shuriken (row 28).
#include <cmath>

#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning shurikenTuning() {
    PlainTuning t;
    t.base = "Shuriken";
    t.main = {&W::Shuriken1, &W::Shuriken2};
    t.body = {0.3f, 0.3f, 0.3f, 1.0f};
    std::vector<Vec2> star;
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * kPi / 4;
        float r = i % 2 == 0 ? 0.75f : 0.2f;
        star.push_back({std::cos(a) * r, 0.8f + std::sin(a) * r});
    }
    t.mainLook.parts = {box({0.1f, 0.4f}, {0, 0.1f}, Ink::Dark), poly(star, Ink::SteelDark, 1), ring(0.42f, 0.08f, {0, 0.8f}, Ink::Side, 2),
                    disc(0.14f, {0, 0.8f}, Ink::Dark, 3)};
    t.mainLook.colliders = {circleCollider(1.2f, {0, 0.8f})};
    return t;
}

} // namespace

PieceLook shurikenPicture() { return shurikenTuning().mainLook; }

void buildShuriken(const WeaponBuild& b) {
    buildPlainWeapon(b, shurikenTuning());
}

} // namespace content::weapons
