// The ice cream (row 10): a waffle cone with two scoops and a cherry; a star symbol on the cone;
// the scoop it throws, trailing sprinkles.
#include <cmath>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "game/weapons/melee/IceCream.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct IceCreamTuning {
    BodyTuning body;
    HitTuning hit{0.18f, 2.0f, 1.8f, 1.4f, 1.4f};
    float maniment = 260;
    Vec2 symbolAt{0, 0.42f};   // on the cone
    // The thrown scoop: the impulse of 30 throws it at about 30 units a second.
    float scoopMass = 1.0f;
    float scoopDiameter = 0.7f;
    float scoopFrom = 1.62f;   // the top scoop's height on the cone
    HitTuning scoopHit{0.22f, 2.0f, 2.0f, 1.5f, 1.5f};
    int scoopLife = 120;       // steps; the cool-down is 150
    int sprinkleRate = 60;
};

PlainTuning iceCreamLook() {
    PlainTuning t;
    t.base = "IceCream";
    t.main = {&W::IceCream1, &W::IceCream2};
    t.mainLook.parts = {poly({{-0.32f, 0.9f}, {0.32f, 0.9f}, {0, -0.15f}}, Ink::Wood), disc(0.72f, {0, 1.15f}, Ink::SideLight, 1),
                        disc(0.6f, {0.05f, 1.62f}, Ink::Side, 2), disc(0.16f, {0.05f, 2.0f}, Ink::Gold, 3)};
    t.mainLook.colliders = {circleCollider(0.8f, {0, 1.4f})};
    return t;
}

PieceLook starSymbol() {
    std::vector<Vec2> star;
    for (int i = 0; i < 10; ++i) {
        float a = kPi * (0.5f + float(i) / 5.0f);
        float r = i % 2 ? 0.07f : 0.17f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    PieceLook l;
    l.parts = {poly(star, Ink::Side)};
    return l;
}

// The scoop. It is put out at the cone's grip, turned about (its -y is the cone's +y), so it
// is drawn where the cone's top scoop is and leaves from there.
SceneObject* buildScoop(const WeaponBuild& b, const IceCreamTuning& t) {
    PowerObjectSpec spec;
    spec.name = objectName(b, "Boule", false);
    const float d = t.scoopDiameter;
    const Vec2 c{0, -t.scoopFrom};
    spec.look.parts = {disc(d, c, Ink::SideLight), glow(disc(d * 0.35f, c + Vec2{-d * 0.15f, d * 0.18f}, Ink::White, 1)),
                       glow(box({0.05f, 0.14f}, c + Vec2{0.12f, -0.1f}, Ink::Gold, 1)),
                       glow(box({0.05f, 0.14f}, c + Vec2{-0.1f, -0.16f}, Ink::Side, 1))};
    spec.look.colliders = {circleCollider(d, c)};
    spec.lifeSteps = t.scoopLife;
    spec.mass = t.scoopMass;
    spec.hits = true;
    spec.hit = t.scoopHit;
    SceneObject* scoop = buildPowerObject(b, spec);

    SceneObject* trail = b.scene.createObject("Vermicelles", scoop);
    trail->transform().setLocalPosition({0, c.y, 0});
    addParticles(*trail, {.rate = float(t.sprinkleRate), .speed = 1.2f, .lifetime = 0.4f, .size = 0.12f, .endSize = 0.08f,
                          .spawnRadius = d * 0.4f, .gravity = 6, .from = inkColor(Ink::Gold, b.red()),
                          .to = inkColor(Ink::SideLight, b.red()).withAlpha(0), .order = kWeaponOrder + 2});
    return scoop;
}

} // namespace

PieceLook iceCreamPicture() { return iceCreamLook().mainLook; }

void buildIceCream(const WeaponBuild& b) {
    const IceCreamTuning t;
    PlainTuning look = iceCreamLook();
    look.body = t.body;
    look.hit = t.hit;
    Piece cone = buildPlainPieces(b, look).main;

    auto& ice = addDriver<game::IceCream>(b, cone, t.maniment);
    ice.isBlue = !b.red();
    ice.symboleUlt = buildSymbol(b, *cone.object, t.symbolAt, starSymbol());
    ice.Montagne = buildScoop(b, t);
    ice.PowerAbility = b.clip("scoop");
}

} // namespace content::weapons
