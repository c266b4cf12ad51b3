// The yoyo (row 6): the yoyo on its string.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning yoyoTuning() {
    PlainTuning t;
    t.base = "Yoyo";
    t.main = {&W::Yoyo1, &W::Yoyo2};
    t.mainLook.parts = {glow(box({0.04f, 1.35f}, {0, 0.65f}, Ink::White)), disc(0.95f, {0, 1.6f}, Ink::Side, 1),
                    ring(0.62f, 0.09f, {0, 1.6f}, Ink::SideLight, 2), disc(0.2f, {0, 1.6f}, Ink::Dark, 3)};
    t.mainLook.colliders = {circleCollider(0.95f, {0, 1.6f})};
    return t;
}

} // namespace

PieceLook yoyoPicture() { return yoyoTuning().mainLook; }

void buildYoyo(const WeaponBuild& b) {
    buildPlainWeapon(b, yoyoTuning());
}

} // namespace content::weapons
