// The knife (row 12).
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning knifeTuning() {
    PlainTuning t;
    t.base = "Knife";
    t.main = {&W::Knife1, &W::Knife2};
    t.body = {0.3f, 0.3f, 0.3f, 1.5f};
    t.hit = {0.07f, 1.8f, 2.0f, 1.5f, 1.5f};
    t.mainLook.parts = {rounded({0.2f, 0.55f}, {0, 0}, 0.07f, Ink::Side), box({0.42f, 0.1f}, {0, 0.32f}, Ink::Dark, 1),
                    poly({{-0.12f, 0.37f}, {0.12f, 0.37f}, {0.12f, 1.05f}, {-0.12f, 1.4f}}, Ink::Steel, 0)};
    t.mainLook.colliders = {boxCollider({0.24f, 1.05f}, {0, 0.88f})};
    return t;
}

} // namespace

PieceLook knifePicture() { return knifeTuning().mainLook; }

void buildKnife(const WeaponBuild& b) {
    buildPlainWeapon(b, knifeTuning());
}

} // namespace content::weapons
