// The pickaxe (row 27): the pick and its grip, and the pool of thrown picks.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning pickaxeTuning() {
    PlainTuning t;
    t.base = "Pioche";
    t.main = {&W::Pioche1, &W::Pioche2};
    t.second = {&W::Pioche11, &W::Pioche22};
    t.body = {0.7f, 0.35f, 0.3f, 1.2f};
    t.hit = {0.11f, 2.3f, 2.3f, 1.8f, 1.8f};
    t.maniment = 380;
    t.mainLook.parts = {rounded({0.17f, 2.5f}, {0, 1.0f}, 0.07f, Ink::Wood),
                    poly({{-1.05f, 1.95f}, {-0.3f, 2.35f}, {0.3f, 2.35f}, {1.05f, 1.95f}, {0.3f, 2.15f}, {-0.3f, 2.15f}}, Ink::Side, 1),
                    box({0.3f, 0.4f}, {0, 2.25f}, Ink::Dark, 2)};
    t.mainLook.colliders = {boxCollider({2.0f, 0.45f}, {0, 2.15f}), boxCollider({0.17f, 2.0f}, {0, 0.95f})};
    t.secondLook.parts = {rounded({0.2f, 0.7f}, {0, 0.05f}, 0.07f, Ink::Wood), disc(0.3f, {0, -0.3f}, Ink::SideDark, 1)};
    t.secondLook.colliders = {boxCollider({0.2f, 0.7f}, {0, 0})};
    return t;
}

// The picks thrown.
PowerObjectSpec pickSpec() {
    PowerObjectSpec s;
    s.name = "Pioche Lancee";
    s.look.parts = {rounded({0.12f, 1.2f}, {0, 0}, 0.05f, Ink::Wood),
                    poly({{-0.6f, 0.45f}, {0, 0.7f}, {0.6f, 0.45f}, {0, 0.55f}}, Ink::Side, 1)};
    s.look.colliders = {boxCollider({1.2f, 0.3f}, {0, 0.55f})};
    s.lifeSteps = 250;
    return s;
}

} // namespace

PieceLook pickaxePicture() { return pickaxeTuning().mainLook; }

void buildPickaxe(const WeaponBuild& b) {
    buildPlainWeapon(b, pickaxeTuning());
    buildPool(b, pickSpec(), 3, b.red() ? &b.manager.PiocheRouge : &b.manager.PiocheBleu);
}

} // namespace content::weapons
