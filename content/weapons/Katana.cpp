// The katana (row 14).
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning katanaTuning() {
    PlainTuning t;
    t.base = "Katana";
    t.main = {&W::Katana1, &W::Katana2};
    t.hit = {0.1f, 2.0f, 2.2f, 1.6f, 1.6f};
    std::vector<Vec2> blade;
    for (int i = 0; i <= 6; ++i) blade.push_back({0.1f + 0.05f * float(i * i) / 36.0f, 0.55f + 0.42f * float(i)});
    blade.push_back({-0.02f, 3.2f});
    for (int i = 6; i >= 0; --i) blade.push_back({-0.1f + 0.05f * float(i * i) / 36.0f * 1.4f, 0.55f + 0.42f * float(i)});
    t.mainLook.parts = {rounded({0.18f, 0.85f}, {0, 0.05f}, 0.06f, Ink::Dark), glow(box({0.2f, 0.08f}, {0, -0.1f}, Ink::Side, 1)),
                    glow(box({0.2f, 0.08f}, {0, 0.15f}, Ink::Side, 1)), poly(blade, Ink::Steel, 0),
                    rounded({0.5f, 0.1f}, {0, 0.5f}, 0.05f, Ink::Side, 2)};
    t.mainLook.colliders = {boxCollider({0.22f, 2.65f}, {0.02f, 1.85f})};
    return t;
}

} // namespace

PieceLook katanaPicture() { return katanaTuning().mainLook; }

void buildKatana(const WeaponBuild& b) {
    buildPlainWeapon(b, katanaTuning());
}

} // namespace content::weapons
