// The light sabre (row 25): a sabre in each hand, and the pool of thrown sabres.
#include "content/weapons/WeaponKit.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PieceLook saberLook(float length) {
    PieceLook s;
    s.parts = {rounded({0.2f, 0.7f}, {0, 0}, 0.05f, Ink::SteelDark), box({0.26f, 0.1f}, {0, 0.3f}, Ink::Dark, 1),
               glow(capsule({0.3f, length}, {0, 0.35f + length * 0.5f}, Ink::Side, 0)),
               glow(capsule({0.12f, length - 0.12f}, {0, 0.35f + length * 0.5f}, Ink::White, 1))};
    s.colliders = {boxCollider({0.24f, length}, {0, 0.35f + length * 0.5f})};
    return s;
}

PlainTuning lightsaberTuning() {
    PlainTuning t;
    t.base = "Lightsaber";
    t.main = {&W::Lightsaber1, &W::Lightsaber2};
    t.second = {&W::Lightsaber11, &W::Lightsaber22};
    t.body = {0.35f, 0.2f, 0.3f, 1.5f};
    t.hit = {0.09f, 2.0f, 2.0f, 1.6f, 1.6f};
    t.mainLook = saberLook(2.5f);
    t.secondLook = saberLook(1.8f);
    return t;
}

// The sabres thrown.
PowerObjectSpec thrownSaberSpec() {
    PowerObjectSpec s;
    s.name = "LightSaber Lance";
    s.look = saberLook(2.0f);
    s.lifeSteps = 150;
    return s;
}

} // namespace

PieceLook lightsaberPicture() { return lightsaberTuning().mainLook; }

void buildLightsaber(const WeaponBuild& b) {
    buildPlainWeapon(b, lightsaberTuning());
    buildPool(b, thrownSaberSpec(), 2, b.red() ? &b.manager.LightSaberRouge : &b.manager.LightSaberBleu);
}

} // namespace content::weapons
