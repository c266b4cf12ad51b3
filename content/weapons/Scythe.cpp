// The scythe (row 17): a long wooden shaft with a curved blade in the side's colour; a crescent
// symbol on the shaft; the wave of its power: a ring in the side's light colour around a
// translucent disc, the size of the wave's collider, with a burst of wisps as it goes out.
#include <cmath>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/melee/Faux.h"
#include "game/weapons/melee/WaveRing.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct ScytheTuning {
    BodyTuning body{0.6f, 0.3f, 0.3f, 1.3f};
    HitTuning hit{0.07f, 2.2f, 2.3f, 1.7f, 1.7f};
    float maniment = 340;
    Vec2 symbolAt{0, 1.05f};
    // The wave: the design's radius 15 is in the wave's own units; at this scale it reaches 3
    // units from the scythe's grip, about the scythe's own reach, and shrinks to nothing.
    float waveScale = 0.2f;
    HitTuning waveHit{0.1f, 2.0f, 2.0f, 1.6f, 1.6f};
    int waveLife = 120;        // steps; the scythe itself puts it out after 100
    float ringWidth = 0.14f;   // in the ring's own units (radius 1)
    float discAlpha = 0.2f;
    int wisps = 36;
};

PlainTuning scytheLook() {
    PlainTuning t;
    t.base = "Faux";
    t.main = {&W::Faux1, &W::Faux2};
    std::vector<Vec2> blade;
    for (int i = 0; i <= 8; ++i) {
        float a = float(i) / 8.0f;
        blade.push_back({-1.5f * a, 2.75f + 0.35f * std::sin(a * kPi) + 0.15f * a});
    }
    for (int i = 8; i >= 0; --i) {
        float a = float(i) / 8.0f;
        blade.push_back({-1.5f * a, 2.75f - 0.25f * (1 - a) + 0.1f * std::sin(a * kPi)});
    }
    t.mainLook.parts = {rounded({0.14f, 3.0f}, {0, 1.35f}, 0.06f, Ink::Wood), poly(blade, Ink::Side, 1),
                        box({0.26f, 0.3f}, {0, 2.72f}, Ink::Dark, 2)};
    t.mainLook.colliders = {boxCollider({1.5f, 0.45f}, {-0.72f, 2.85f}), boxCollider({0.14f, 2.6f}, {0, 1.3f})};
    return t;
}

PieceLook crescentSymbol() {
    std::vector<Vec2> moon;
    for (int i = 0; i <= 10; ++i) {
        float a = kPi * (0.5f + float(i) / 10.0f);
        moon.push_back({0.2f * std::cos(a), 0.2f * std::sin(a)});
    }
    for (int i = 10; i >= 0; --i) {
        float a = kPi * (0.5f + float(i) / 10.0f);
        moon.push_back({0.06f + 0.11f * std::cos(a), 0.2f * std::sin(a)});
    }
    PieceLook l;
    l.parts = {poly(moon, Ink::Side)};
    return l;
}

SceneObject* buildWave(const WeaponBuild& b, const ScytheTuning& t) {
    PowerObjectSpec spec;
    spec.name = objectName(b, "Vague", false);
    spec.look.colliders = {circleCollider(2 * game::Faux::kWaveRadius, {0, 0})};
    spec.lifeSteps = t.waveLife;
    spec.kinematic = true;
    spec.hits = true;
    spec.hit = t.waveHit;
    SceneObject* wave = buildPowerObject(b, spec);
    wave->transform().setLocalScale({t.waveScale, t.waveScale, 1});

    const bool red = b.red();
    SceneObject* ring = b.scene.createObject("Vague Anneau", wave);
    ring->addComponent<SpriteRenderer>(Shape::circle(2), inkColor(Ink::SideLight, red).withAlpha(t.discAlpha),
                                       kWeaponOrder - 2);
    Shape edge = Shape::ring(2, t.ringWidth);
    ring->addComponent<SpriteRenderer>(edge, inkColor(Ink::SideLight, red).withAlpha(0.9f), kWeaponOrder - 2);
    auto& look = ring->addComponent<game::WaveRing>();
    look.wave = wave->getComponent<CircleCollider>();
    look.fullRadius = game::Faux::kWaveRadius;

    addParticles(*wave, {.burst = t.wisps, .speed = 9, .speedRandomness = 0.5f, .lifetime = 0.45f, .size = 0.35f,
                         .from = inkColor(Ink::SideLight, red), .to = inkColor(Ink::SideDark, red).withAlpha(0),
                         .order = kWeaponOrder - 1});
    return wave;
}

} // namespace

PieceLook scythePicture() { return scytheLook().mainLook; }

void buildScythe(const WeaponBuild& b) {
    const ScytheTuning t;
    PlainTuning look = scytheLook();
    look.body = t.body;
    look.hit = t.hit;
    Piece scythe = buildPlainPieces(b, look).main;

    auto& f = addDriver<game::Faux>(b, scythe, t.maniment);
    f.isBlue = !b.red();
    f.symboleUlt = buildSymbol(b, *scythe.object, t.symbolAt, crescentSymbol());
    f.ObjectEnvoi = buildWave(b, t);
    f.PlayerParent = b.side.own.root;
    f.Bras = b.side.own.forearm ? b.side.own.forearm->getComponent<RigidBody>() : nullptr;
    f.PowerAbility = b.clip("reap");
}

} // namespace content::weapons
