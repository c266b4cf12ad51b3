// The sneakers (row 11): one on each foot, driven as the boots are, with their own looks and tuning.
#include "content/weapons/WeaponKit.h"
#include "game/weapons/melee/Boot.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

PlainTuning sneakersTuning() {
    PlainTuning t;
    t.base = "Chaussure";
    t.main = {&W::Chaussure1, &W::Chaussure2};
    t.second = {&W::Chaussure11, &W::Chaussure22};
    t.mount = Mount::Feet;
    t.body = {0.3f, 1.0f, 0.3f, 1.5f};
    t.maniment = 0;
    PieceLook s;
    s.parts = {rounded({0.74f, 0.3f}, {0.14f, -0.01f}, 0.13f, Ink::Side), box({0.8f, 0.08f}, {0.14f, -0.14f}, Ink::White, 1),
               glow(box({0.22f, 0.05f}, {0.08f, 0.07f}, Ink::White, 2)), glow(box({0.22f, 0.05f}, {0.2f, 0.03f}, Ink::White, 2))};
    s.colliders = {boxCollider({0.4f, 0.3f}, {0, 0.15f})};
    t.mainLook = s;
    t.secondLook = s;
    return t;
}

} // namespace

PieceLook sneakersPicture() { return sneakersTuning().mainLook; }

void buildSneakers(const WeaponBuild& b) {
    PlainPieces p = buildPlainWeapon(b, sneakersTuning(), &plainDriver<game::Boot>);
    // The other foot's boot loses the round on a knock-out as well.
    markAs<game::Boot>(b, p.second);
}

} // namespace content::weapons
