// The katana (row 14): a long curved blade, a dark wrapped grip and a flat guard in the side's
// colour; a flame symbol on the blade's base; the blaze of its power: a glow over the blade and
// flames licking off it.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/melee/katana.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct KatanaTuning {
    BodyTuning body;
    HitTuning hit{0.11f, 2.0f, 2.2f, 1.6f, 1.6f};
    float maniment = 260;      // steering; ten times this while the blade burns
    float aim = -35;
    Vec2 symbolAt{0, 0.92f};   // on the blade, above the guard
    // The blaze: a glow around the blade, flames rising off three points along it.
    Color glow{1.0f, 0.55f, 0.12f, 0.6f};
    float glowWidth = 0.12f;   // beyond the blade's edge
    Color flameStart{1.0f, 0.93f, 0.5f, 1};
    Color flameEnd{0.95f, 0.18f, 0.04f, 0};
    float flamesAt[3] = {1.1f, 2.0f, 2.85f};
    int flameRate = 90;        // particles per second, per point
    float flameLifetime = 0.45f;
    float flameSize = 0.3f;
    float flameRise = 10.0f;   // upwards in the world, units per second squared
};

// The blade's outline: a slight curve to the back, a point at 3.2.
std::vector<Vec2> bladeOutline(float grow) {
    std::vector<Vec2> blade;
    for (int i = 0; i <= 6; ++i)
        blade.push_back({grow + 0.1f + 0.05f * float(i * i) / 36.0f, 0.55f + 0.42f * float(i)});
    blade.push_back({-0.02f, 3.2f + grow * 1.5f});
    for (int i = 6; i >= 0; --i)
        blade.push_back({-grow - 0.1f + 0.05f * float(i * i) / 36.0f * 1.4f, 0.55f + 0.42f * float(i)});
    return blade;
}

PlainTuning katanaLook() {
    PlainTuning t;
    t.base = "Katana";
    t.main = {&W::Katana1, &W::Katana2};
    t.mainLook.parts = {rounded({0.18f, 0.85f}, {0, 0.05f}, 0.06f, Ink::Dark), glow(box({0.2f, 0.08f}, {0, -0.1f}, Ink::Side, 1)),
                        glow(box({0.2f, 0.08f}, {0, 0.15f}, Ink::Side, 1)), poly(bladeOutline(0), Ink::Steel, 0),
                        rounded({0.5f, 0.1f}, {0, 0.5f}, 0.05f, Ink::Side, 2)};
    t.mainLook.colliders = {boxCollider({0.22f, 2.65f}, {0.02f, 1.85f})};
    return t;
}

PieceLook flameSymbol() {
    PieceLook l;
    l.parts = {poly({{0, 0.24f}, {0.12f, 0.06f}, {0.15f, -0.08f}, {0.08f, -0.17f}, {0, -0.19f}, {-0.08f, -0.17f},
                     {-0.15f, -0.08f}, {-0.12f, 0.06f}},
                    Ink::Side),
               glow(disc(0.1f, {0, -0.07f}, Ink::White, 1))};
    return l;
}

void flames(const WeaponBuild& b, SceneObject& fire, const KatanaTuning& t, Vec2 at, float spread) {
    SceneObject* o = buildEffect(b, fire, "Flammes", at);
    o->setActive(true);   // lit whenever the blaze is
    addParticles(*o, {.rate = float(t.flameRate), .lifetime = t.flameLifetime, .size = t.flameSize, .endSize = 0.06f,
                      .spawnRadius = spread, .gravity = -t.flameRise, .from = t.flameStart, .to = t.flameEnd,
                      .order = kWeaponOrder + 4});
}

} // namespace

PieceLook katanaPicture() { return katanaLook().mainLook; }

void buildKatana(const WeaponBuild& b) {
    const KatanaTuning t;
    PlainTuning look = katanaLook();
    look.body = t.body;
    look.hit = t.hit;
    look.aim = t.aim;
    Piece blade = buildPlainPieces(b, look).main;
    SceneObject& o = *blade.object;

    SceneObject* fire = buildEffect(b, o, "fire", {0, 0});
    Shape halo = Shape::polygon(bladeOutline(t.glowWidth));
    if (b.red())
        for (Vec2& p : halo.points) p.x = -p.x;
    fire->addComponent<SpriteRenderer>(halo, t.glow, kWeaponOrder - 1);
    for (float y : t.flamesAt) flames(b, *fire, t, {0, y}, 0.3f);

    auto& k = addDriver<game::katana>(b, blade, t.maniment);
    k.isBlue = !b.red();
    k.symboleUlt = buildSymbol(b, o, t.symbolAt, flameSymbol());
    k.fire = fire;
    k.PowerAbility = b.clip("blaze");
}

} // namespace content::weapons
