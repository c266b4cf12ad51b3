// The bow (row 7) and its arrows.
#include <cmath>

#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning bowTuning() {
    PlainTuning t;
    t.base = "Arc";
    t.main = {&W::Arc1, &W::Arc2};
    t.aim = -10;
    std::vector<Vec2> limb;
    for (int i = 0; i <= 8; ++i) {
        float a = -1.1f + 2.2f * float(i) / 8;
        limb.push_back({0.55f * std::cos(a) - 0.1f, 1.25f * std::sin(a) + 0.0f});
    }
    for (int i = 8; i >= 0; --i) {
        float a = -1.1f + 2.2f * float(i) / 8;
        limb.push_back({0.4f * std::cos(a) - 0.1f, 1.12f * std::sin(a)});
    }
    t.mainLook.parts = {glow(box({0.03f, 2.2f}, {-0.1f, 0}, Ink::White)), poly(limb, Ink::Side, 1),
                    rounded({0.2f, 0.45f}, {0.38f, 0}, 0.07f, Ink::Wood, 2)};
    t.mainLook.colliders = {boxCollider({0.55f, 2.2f}, {0.2f, 0})};
    return t;
}

// The arrows the bow shoots (the bow's own work gives them their flight and sticking).
PowerObjectSpec arrowSpec() {
    PowerObjectSpec s;
    s.name = "Fleche";
    s.look.parts = {box({0.07f, 1.4f}, {0, 0}, Ink::Wood), poly({{-0.14f, 0.65f}, {0.14f, 0.65f}, {0, 0.95f}}, Ink::Steel, 1),
                    poly({{-0.16f, -0.7f}, {0, -0.45f}, {0.16f, -0.7f}, {0, -0.55f}}, Ink::Side, 1)};
    s.look.colliders = {boxCollider({0.1f, 1.5f}, {0, 0})};
    s.lifeSteps = 250;
    return s;
}

} // namespace

PieceLook bowPicture() { return bowTuning().mainLook; }

void buildBow(const WeaponBuild& b) {
    buildPlainWeapon(b, bowTuning());
    buildPool(b, arrowSpec(), 6, b.red() ? &b.manager.FlecheRouge : &b.manager.FlecheBLeu);
}

} // namespace content::weapons
