// The bombs (row 15): the bomb in hand and the pool it throws.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning bombsTuning() {
    PlainTuning t;
    t.base = "Bomb";
    t.main = {&W::Bomb1, &W::Bomb2};
    t.body = {0.6f, 0.4f, 0.3f, 1.5f};
    t.mainLook.parts = {box({0.08f, 0.5f}, {0, 0.2f}, Ink::SteelDark), disc(1.0f, {0, 0.95f}, Ink::Dark, 1),
                    glow(disc(0.28f, {-0.2f, 1.15f}, Ink::SideLight, 2)), box({0.3f, 0.22f}, {0.25f, 1.4f}, Ink::Side, 2),
                    glow(disc(0.18f, {0.38f, 1.6f}, Ink::Gold, 3))};
    t.mainLook.colliders = {circleCollider(1.0f, {0, 0.95f})};
    return t;
}

// The bombs thrown (their fuse, up to 29 s, is the bombs' own work: their life outlasts it).
PowerObjectSpec bombSpec() {
    PowerObjectSpec s;
    s.name = "Bombe";
    s.look.parts = {disc(0.8f, {0, 0}, Ink::Dark), box({0.24f, 0.18f}, {0.2f, 0.4f}, Ink::Side, 1)};
    s.look.colliders = {circleCollider(0.8f, {0, 0})};
    s.lifeSteps = 1600;
    return s;
}

} // namespace

PieceLook bombsPicture() { return bombsTuning().mainLook; }

void buildBombs(const WeaponBuild& b) {
    buildPlainWeapon(b, bombsTuning());
    buildPool(b, bombSpec(), 3, b.red() ? &b.manager.BombRouge : &b.manager.BombBleu);
}

} // namespace content::weapons
