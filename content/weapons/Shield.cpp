// The shield (row 22).
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning shieldTuning() {
    PlainTuning t;
    t.base = "Bouclier";
    t.main = {&W::Bouclier1, &W::Bouclier2};
    t.aim = -70;
    t.body = {0.9f, 0.3f, 0.5f, 2.5f};
    t.hit = {0.05f, 2.4f, 1.6f, 1.6f, 1.6f};
    t.mainLook.parts = {disc(1.7f, {0, 0.55f}, Ink::Side), ring(1.25f, 0.1f, {0, 0.55f}, Ink::SideLight, 1),
                    disc(0.42f, {0, 0.55f}, Ink::Steel, 2), glow(box({0.08f, 1.1f}, {0, 0.55f}, Ink::SideDark, 1))};
    t.mainLook.colliders = {circleCollider(1.7f, {0, 0.55f})};
    return t;
}

} // namespace

PieceLook shieldPicture() { return shieldTuning().mainLook; }

void buildShield(const WeaponBuild& b) {
    buildPlainWeapon(b, shieldTuning());
}

} // namespace content::weapons
