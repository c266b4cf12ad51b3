// The electric axe (row 31): an axe in each hand, and the pool of lightning bolts.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PieceLook electricAxeLook(float scale) {
    PieceLook a;
    auto s = [scale](Vec2 v) { return Vec2{v.x * scale, v.y * scale}; };
    a.parts = {rounded({0.16f * scale, 2.1f * scale}, s({0, 0.85f}), 0.07f, Ink::Dark),
               poly({s({0.05f, 1.5f}), s({0.6f, 1.3f}), s({0.85f, 1.65f}), s({0.85f, 2.25f}), s({0.6f, 2.5f}), s({0.05f, 2.3f})}, Ink::Side, 1),
               glow(poly({s({0.45f, 2.3f}), s({0.3f, 1.95f}), s({0.5f, 1.95f}), s({0.35f, 1.55f}), s({0.62f, 2.05f}), s({0.42f, 2.05f})},
                         Ink::Gold, 2))};
    a.colliders = {boxCollider(s({0.85f, 1.1f}), s({0.42f, 1.9f})), boxCollider(s({0.16f, 1.6f}), s({0, 0.8f}))};
    return a;
}

PlainTuning electricAxeTuning() {
    PlainTuning t;
    t.base = "electricAxe";
    t.main = {&W::electricAxe1, &W::electricAxe2};
    t.second = {&W::electricAxe11, &W::electricAxe22};
    t.body = {0.6f, 0.35f, 0.3f, 1.2f};
    t.hit = {0.1f, 2.3f, 2.3f, 1.7f, 1.7f};
    t.maniment = 340;
    t.mainLook = electricAxeLook(1.0f);
    t.secondLook = electricAxeLook(0.8f);
    return t;
}

// The lightning bolts.
PowerObjectSpec boltSpec() {
    PowerObjectSpec s;
    s.name = "Thor";
    s.look.parts = {glow(poly({{0.2f, 1.2f}, {-0.3f, 0.1f}, {0.05f, 0.1f}, {-0.25f, -1.2f}, {0.35f, 0.25f}, {0.0f, 0.25f}},
                              Ink::Gold))};
    s.look.colliders = {boxCollider({0.4f, 2.2f}, {0, 0})};
    s.lifeSteps = 50;
    return s;
}

} // namespace

PieceLook electricAxePicture() { return electricAxeTuning().mainLook; }

void buildElectricAxe(const WeaponBuild& b) {
    buildPlainWeapon(b, electricAxeTuning());
    buildPool(b, boltSpec(), 3, b.red() ? &b.manager.ThorRouge : &b.manager.ThorBleu);
}

} // namespace content::weapons
