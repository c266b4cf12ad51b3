// The axe (row 19).
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning axeTuning() {
    PlainTuning t;
    t.base = "Hache";
    t.main = {&W::Hache1, &W::Hache2};
    t.body = {0.7f, 0.35f, 0.3f, 1.2f};
    t.hit = {0.12f, 2.4f, 2.4f, 1.8f, 1.8f};
    t.maniment = 380;
    t.mainLook.parts = {rounded({0.17f, 2.4f}, {0, 0.95f}, 0.07f, Ink::Wood),
                    poly({{0.05f, 1.75f}, {0.55f, 1.55f}, {0.85f, 1.85f}, {0.85f, 2.55f}, {0.55f, 2.8f}, {0.05f, 2.55f}}, Ink::Side, 1),
                    glow(poly({{0.72f, 1.75f}, {0.85f, 1.85f}, {0.85f, 2.55f}, {0.72f, 2.65f}}, Ink::Steel, 2)),
                    box({0.26f, 0.7f}, {0, 2.15f}, Ink::Dark, 2)};
    t.mainLook.colliders = {boxCollider({0.85f, 1.1f}, {0.42f, 2.15f}), boxCollider({0.17f, 1.9f}, {0, 0.9f})};
    return t;
}

} // namespace

PieceLook axePicture() { return axeTuning().mainLook; }

void buildAxe(const WeaponBuild& b) {
    buildPlainWeapon(b, axeTuning());
}

} // namespace content::weapons
