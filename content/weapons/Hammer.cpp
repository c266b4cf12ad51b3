// The hammer (row 2): a heavy head on a long handle, the grip in the other hand.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning hammerTuning() {
    PlainTuning t;
    t.base = "Marteau";
    t.main = {&W::Marteau1, &W::Marteau2};
    t.second = {&W::Marteau11, &W::Marteau22};
    t.body = {0.8f, 0.35f, 0.3f, 1.2f};
    t.hit = {0.12f, 2.4f, 2.4f, 1.8f, 1.8f};
    t.maniment = 420;
    t.mainLook.parts = {rounded({0.18f, 2.3f}, {0, 0.95f}, 0.08f, Ink::Wood), rounded({1.35f, 0.78f}, {0, 2.25f}, 0.16f, Ink::Side, 2),
                    box({0.18f, 0.86f}, {-0.55f, 2.25f}, Ink::Steel, 3), box({0.18f, 0.86f}, {0.55f, 2.25f}, Ink::Steel, 3)};
    t.mainLook.colliders = {boxCollider({1.35f, 0.78f}, {0, 2.25f}), boxCollider({0.18f, 1.9f}, {0, 0.95f})};
    t.secondLook.parts = {rounded({0.22f, 0.7f}, {0, 0.1f}, 0.08f, Ink::Wood), disc(0.32f, {0, -0.3f}, Ink::SideDark, 1)};
    t.secondLook.colliders = {boxCollider({0.22f, 0.8f}, {0, 0})};
    return t;
}

} // namespace

PieceLook hammerPicture() { return hammerTuning().mainLook; }

void buildHammer(const WeaponBuild& b) {
    buildPlainWeapon(b, hammerTuning());
}

} // namespace content::weapons
