// The grappling hook (row 3): the launcher and its hook, one in each hand.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning grappleTuning() {
    PlainTuning t;
    t.base = "Grappin";
    t.main = {&W::Grappin1, &W::Grappin2};
    t.second = {&W::Grappin11, &W::Grappin22};
    t.mainLook.parts = {rounded({0.32f, 0.7f}, {0, 0.05f}, 0.08f, Ink::Dark), rounded({0.62f, 1.25f}, {0, 0.85f}, 0.16f, Ink::Side, 1),
                    box({0.3f, 0.4f}, {0, 1.6f}, Ink::SteelDark, 2), ring(0.36f, 0.08f, {0, 1.82f}, Ink::Gold, 3)};
    t.mainLook.colliders = {boxCollider({0.62f, 1.6f}, {0, 0.95f})};
    t.secondLook.parts = {box({0.12f, 0.8f}, {0, 0.45f}, Ink::Steel),
                      poly({{0, 0.85f}, {-0.5f, 1.35f}, {-0.38f, 1.45f}, {0, 1.1f}, {0.38f, 1.45f}, {0.5f, 1.35f}}, Ink::Side, 1),
                      poly({{-0.07f, 1.0f}, {0.07f, 1.0f}, {0, 1.6f}}, Ink::SteelDark, 2)};
    t.secondLook.colliders = {boxCollider({1.0f, 0.7f}, {0, 1.2f})};
    return t;
}

} // namespace

PieceLook grapplePicture() { return grappleTuning().mainLook; }

void buildGrapple(const WeaponBuild& b) {
    buildPlainWeapon(b, grappleTuning());
}

} // namespace content::weapons
