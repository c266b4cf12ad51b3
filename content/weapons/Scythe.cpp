// The scythe (row 17).
#include <cmath>

#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning scytheTuning() {
    PlainTuning t;
    t.base = "Faux";
    t.main = {&W::Faux1, &W::Faux2};
    t.body = {0.6f, 0.3f, 0.3f, 1.3f};
    t.hit = {0.11f, 2.2f, 2.3f, 1.7f, 1.7f};
    t.maniment = 340;
    std::vector<Vec2> blade;
    for (int i = 0; i <= 8; ++i) {
        float a = float(i) / 8.0f;
        blade.push_back({-1.5f * a, 2.75f + 0.35f * std::sin(a * kPi) + 0.15f * a});
    }
    for (int i = 8; i >= 0; --i) {
        float a = float(i) / 8.0f;
        blade.push_back({-1.5f * a, 2.75f - 0.25f * (1 - a) + 0.1f * std::sin(a * kPi)});
    }
    t.mainLook.parts = {rounded({0.14f, 3.0f}, {0, 1.35f}, 0.06f, Ink::Wood), poly(blade, Ink::Side, 1),
                    box({0.26f, 0.3f}, {0, 2.72f}, Ink::Dark, 2)};
    t.mainLook.colliders = {boxCollider({1.5f, 0.45f}, {-0.72f, 2.85f}), boxCollider({0.14f, 2.6f}, {0, 1.3f})};
    return t;
}

} // namespace

PieceLook scythePicture() { return scytheTuning().mainLook; }

void buildScythe(const WeaponBuild& b) {
    buildPlainWeapon(b, scytheTuning());
}

} // namespace content::weapons
