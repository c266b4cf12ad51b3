// The footwear rows, both driven by Boot, each with its own tuning: the boots (row 8), heavy
// and loud, and the sneakers (row 11), light and quick. One on each foot; the first carries the
// driver with a trail and the explosion of a live kick, the second a switched-off Boot so that
// it loses the round at a knock-out as well.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/melee/Boot.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct FootwearTuning {
    const char* base = "";
    Slots main, second;
    BodyTuning body;
    HitTuning hit;
    PieceLook look;          // origin at the ankle, toe forward
    // The trail behind the kicking boot, in the side's colour while the kick is ready.
    StreamSpec trail{.rate = 40, .seconds = 0.25f, .size = 0.45f, .endSize = 0.04f};
    // The explosion of a live kick at its next contact: looks, the disc that hurts, the field,
    // put out as one object.
    BlastSpec blast{.flashDiameter = 3.4f, .sparks = 34, .lookSteps = 32, .hitDiameter = 1.8f, .hitSteps = 4,
                    .hitsWithLooks = true};
    const char* kickSound = "bootkick";   // one kick sound for all footwear (every clip costs memory)
    const char* explosionSound = "explosion";
    FootwearTuning();
    ~FootwearTuning();
};
FootwearTuning::FootwearTuning() = default;
FootwearTuning::~FootwearTuning() = default;

FootwearTuning bootsTuning() {
    FootwearTuning t;
    t.base = "Boot";
    t.main = {&W::Boot1, &W::Boot2};
    t.second = {&W::Boot11, &W::Boot22};
    t.body = {0.4f, 1.0f, 0.3f, 1.5f};
    t.hit = {0.2f, 2.0f, 1.8f, 1.4f, 1.4f};
    // The collider stays above the lower leg's cap, so the leg itself still lands on the ground
    // (its foot contact lifts the fighter).
    t.look.parts = {poly({{-0.23f, -0.14f}, {0.52f, -0.14f}, {0.52f, 0.06f}, {0.2f, 0.14f}, {0.2f, 0.62f}, {-0.23f, 0.62f}},
                         Ink::Side),
                    box({0.8f, 0.09f}, {0.14f, -0.14f}, Ink::Dark, 1), box({0.52f, 0.11f}, {-0.015f, 0.62f}, Ink::SideDark, 1),
                    glow(box({0.12f, 0.05f}, {0.38f, -0.02f}, Ink::SideLight, 2))};
    t.look.colliders = {boxCollider({0.44f, 0.6f}, {0, 0.3f})};
    t.blast.name = "Explosion Boot";
    t.blast.hit = {0.2f, 2.0f, 2.2f, 1.6f, 1.6f};
    return t;
}

FootwearTuning sneakersTuning() {
    FootwearTuning t;
    t.base = "Chaussure";
    t.main = {&W::Chaussure1, &W::Chaussure2};
    t.second = {&W::Chaussure11, &W::Chaussure22};
    t.body = {0.3f, 1.0f, 0.3f, 1.5f};
    t.hit = {0.19f, 2.0f, 1.8f, 1.4f, 1.4f};
    t.look.parts = {rounded({0.74f, 0.3f}, {0.14f, -0.01f}, 0.13f, Ink::Side), box({0.8f, 0.08f}, {0.14f, -0.14f}, Ink::White, 1),
                    glow(box({0.22f, 0.05f}, {0.08f, 0.07f}, Ink::White, 2)),
                    glow(box({0.22f, 0.05f}, {0.2f, 0.03f}, Ink::White, 2))};
    t.look.colliders = {boxCollider({0.4f, 0.3f}, {0, 0.15f})};
    // A lighter shoe: a longer, thinner trail and a smaller burst of white dust.
    t.trail.rate = 55;
    t.trail.seconds = 0.35f;
    t.trail.size = 0.3f;
    t.blast.name = "Explosion Chaussure";
    t.blast.flashDiameter = 3.0f;
    t.blast.sparks = 28;
    t.blast.spark = Ink::White;
    t.blast.hitDiameter = 1.6f;
    t.blast.hit = {0.2f, 2.0f, 2.0f, 1.5f, 1.5f};
    return t;
}

void buildFootwear(const WeaponBuild& b, const FootwearTuning& t) {
    const bool red = b.red();
    // Boots count as the fighter's own feet at a knock-out.
    const int layer = b.specialWeaponLayer();
    Piece main = buildPiece(b, {t.base, false, &t.look, t.body, t.hit, Mount::Feet, 0, layer});
    Piece second = buildPiece(b, {t.base, true, &t.look, t.body, t.hit, Mount::Feet, 0, layer});
    fillSlot(b, t.main, main.object);
    fillSlot(b, t.second, second.object);

    ParticleSystem& trail = addStream(b, *main.object, t.trail);
    Blast boom = buildBlast(b, t.blast);

    auto& boot = addDriver<game::Boot>(b, main, 0);
    boot.vite = b.side.own.legDrivers[0];
    boot.vite2 = b.side.own.legDrivers[1];
    boot.YOYO = main.object;
    boot.TrailYOYO = &trail;
    boot.ExplosionYoyo = boom.looks;
    boot.IsBlue = !red;
    boot.KnockBack = boom.field.effector;
    boot.KnockBackTaille = boom.field.area;
    boot.PowerAbility = b.clip(t.kickSound);
    boot.PowerAbilityExplosion = b.clip(t.explosionSound);
    // The other foot's boot loses the round on a knock-out as well.
    markAs<game::Boot>(b, second);
}

} // namespace

PieceLook bootsPicture() { return bootsTuning().look; }
PieceLook sneakersPicture() { return sneakersTuning().look; }

void buildBoots(const WeaponBuild& b) { buildFootwear(b, bootsTuning()); }
void buildSneakers(const WeaponBuild& b) { buildFootwear(b, sneakersTuning()); }

} // namespace content::weapons
