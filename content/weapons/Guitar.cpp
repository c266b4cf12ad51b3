// The guitar (row 13).
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning guitarTuning() {
    PlainTuning t;
    t.base = "Guitare";
    t.main = {&W::Guitare1, &W::Guitare2};
    t.body = {0.7f, 0.35f, 0.3f, 1.2f};
    t.hit = {0.11f, 2.3f, 2.3f, 1.8f, 1.8f};
    t.maniment = 380;
    t.mainLook.parts = {rounded({0.3f, 0.35f}, {0, -0.1f}, 0.06f, Ink::Dark), box({0.18f, 1.5f}, {0, 0.8f}, Ink::Wood, 1),
                    disc(1.05f, {0, 1.75f}, Ink::Side, 2), disc(1.3f, {0, 2.45f}, Ink::Side, 2),
                    ring(0.42f, 0.07f, {0, 1.95f}, Ink::Dark, 3), box({0.5f, 0.12f}, {0, 2.55f}, Ink::Dark, 3)};
    t.mainLook.colliders = {circleCollider(1.25f, {0, 2.3f}), boxCollider({0.18f, 1.4f}, {0, 0.8f})};
    return t;
}

} // namespace

PieceLook guitarPicture() { return guitarTuning().mainLook; }

void buildGuitar(const WeaponBuild& b) {
    buildPlainWeapon(b, guitarTuning());
}

} // namespace content::weapons
