// The brush (row 30): the brush and the palette in the other hand, and the pool of ink blobs.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning brushTuning() {
    PlainTuning t;
    t.base = "Pinceau";
    t.main = {&W::Pinceau1, &W::Pinceau2};
    t.second = {&W::Pinceau11, &W::Pinceau22};
    t.mainLook.parts = {rounded({0.16f, 1.9f}, {0, 0.7f}, 0.07f, Ink::Wood), box({0.24f, 0.35f}, {0, 1.78f}, Ink::Steel, 1),
                    poly({{-0.14f, 1.95f}, {0.14f, 1.95f}, {0.22f, 2.4f}, {0, 2.85f}, {-0.22f, 2.4f}}, Ink::Side, 2)};
    t.mainLook.colliders = {boxCollider({0.4f, 1.0f}, {0, 2.35f}), boxCollider({0.16f, 1.6f}, {0, 0.8f})};
    t.secondLook.parts = {poly({{-0.55f, 0.1f}, {0.5f, 0.0f}, {0.65f, 0.55f}, {0.2f, 0.95f}, {-0.5f, 0.8f}, {-0.7f, 0.45f}}, Ink::Wood),
                      disc(0.22f, {-0.3f, 0.55f}, Ink::Side, 1), disc(0.2f, {0.05f, 0.7f}, Ink::Gold, 1),
                      disc(0.2f, {0.35f, 0.45f}, Ink::White, 1), ring(0.26f, 0.06f, {-0.05f, 0.25f}, Ink::Dark, 1)};
    t.secondLook.colliders = {boxCollider({1.2f, 0.9f}, {0, 0.45f})};
    return t;
}

// The ink blobs the brush throws.
PowerObjectSpec inkSpec() {
    PowerObjectSpec s;
    s.name = "Encre";
    s.look.parts = {glow(disc(0.7f, {0, 0}, Ink::Side)), glow(disc(0.35f, {0.3f, 0.25f}, Ink::Side)),
                    glow(disc(0.3f, {-0.3f, -0.2f}, Ink::Side))};
    s.look.colliders = {circleCollider(0.7f, {0, 0})};
    s.lifeSteps = 500;
    return s;
}

} // namespace

PieceLook brushPicture() { return brushTuning().mainLook; }

void buildBrush(const WeaponBuild& b) {
    buildPlainWeapon(b, brushTuning());
    buildPool(b, inkSpec(), 3, b.red() ? &b.manager.EncreRouge : &b.manager.EncreBleu);
}

} // namespace content::weapons
