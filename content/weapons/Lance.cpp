// The lance (row 20).
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning lanceTuning() {
    PlainTuning t;
    t.base = "Lance";
    t.main = {&W::Lance1, &W::Lance2};
    t.body = {0.6f, 0.25f, 0.3f, 1.4f};
    t.aim = -60;
    t.mainLook.parts = {rounded({0.2f, 0.8f}, {0, -0.1f}, 0.07f, Ink::Dark), poly({{-0.6f, 0.45f}, {0.6f, 0.45f}, {0.14f, 1.1f}, {-0.14f, 1.1f}}, Ink::Side, 1),
                    poly({{-0.16f, 0.6f}, {0.16f, 0.6f}, {0, 3.6f}}, Ink::SideLight, 0),
                    glow(poly({{-0.05f, 1.1f}, {0.05f, 1.1f}, {0, 3.2f}}, Ink::White, 1))};
    t.mainLook.colliders = {boxCollider({0.26f, 2.9f}, {0, 2.05f}), boxCollider({1.2f, 0.3f}, {0, 0.6f})};
    return t;
}

} // namespace

PieceLook lancePicture() { return lanceTuning().mainLook; }

void buildLance(const WeaponBuild& b) {
    buildPlainWeapon(b, lanceTuning());
}

} // namespace content::weapons
