// The portal gun (row 16) and its portals.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning portalGunTuning() {
    PlainTuning t;
    t.base = "PortalGun";
    t.main = {&W::PortalGun1, &W::PortalGun2};
    t.mainLook.parts = {rounded({0.34f, 0.6f}, {0, 0.05f}, 0.1f, Ink::White), rounded({0.7f, 1.2f}, {0, 0.9f}, 0.3f, Ink::White, 1),
                    glow(capsule({0.3f, 0.8f}, {0, 0.95f}, Ink::Side, 2)), ring(0.6f, 0.12f, {0, 1.6f}, Ink::Side, 3),
                    glow(disc(0.3f, {0, 1.6f}, Ink::SideLight, 4))};
    t.mainLook.colliders = {boxCollider({0.7f, 1.5f}, {0, 1.0f})};
    return t;
}

// The portals fired.
PowerObjectSpec portalSpec() {
    PowerObjectSpec s;
    s.name = "Portal";
    s.look.parts = {ring(1.8f, 0.22f, {0, 0}, Ink::Side), glow(disc(1.3f, {0, 0}, Ink::SideLight, -1))};
    s.lifeSteps = 500;
    return s;
}

} // namespace

PieceLook portalGunPicture() { return portalGunTuning().mainLook; }

void buildPortalGun(const WeaponBuild& b) {
    buildPlainWeapon(b, portalGunTuning());
    buildPool(b, portalSpec(), 2, b.red() ? &b.manager.PortalRouge : &b.manager.PortalBleu);
}

} // namespace content::weapons
