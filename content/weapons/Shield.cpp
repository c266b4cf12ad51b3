// The shield (row 22): the shield with its ready sign, and the shock wave it fires.
#include <cmath>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Assert.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/Scene.h"
#include "game/weapons/shooters/Bouclier.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct ShieldTuning {
    BodyTuning body{0.9f, 0.3f, 0.5f, 5.0f};
    HitTuning hit{0.03f, 2.4f, 1.6f, 1.6f, 1.6f};
    // Strong enough to hold the shield's face to the aim while the fighter runs (at the plain
    // weapons' 260 it trails behind the hand and a shock wave would leave backwards).
    float maniment = 1500;
    float aim = -70;
    float diameter = 1.7f;
    float centre = 0.55f;           // the disc's centre along the shield's +y, from the grip
    float signDiameter = 0.5f;      // the ready sign on the boss
    // The shock wave: its impulse is the design's (0, 60); with a mass of 3 it leaves at 20
    // units a second and flies 18 units in its life.
    float waveMass = 3;
    int waveLife = 45;
    float waveWidth = 2.4f;
    float waveDepth = 0.7f;
    HitTuning waveHit{0.1f, 3.0f, 3.0f, 2.6f, 2.6f};
};

PieceLook shieldLook(const ShieldTuning& t) {
    PieceLook look;
    const Vec2 c{0, t.centre};
    const float rim = t.diameter * 0.5f - 0.1f;
    look.parts = {disc(t.diameter, c, Ink::Side), glow(disc(t.diameter * 0.55f, c + Vec2{-0.22f, 0.22f}, Ink::SideLight, 1)),
                  ring(t.diameter - 0.04f, 0.16f, c, Ink::SteelDark, 2)};
    for (Vec2 at : {Vec2{rim, 0}, Vec2{-rim, 0}, Vec2{0, rim}, Vec2{0, -rim}})
        look.parts.push_back(disc(0.11f, c + at, Ink::Steel, 3));
    // The ready sign: the boss, coloured by the power it holds (the last sprite).
    look.parts.push_back(disc(t.signDiameter, c, Ink::Steel, 4));
    look.colliders = {circleCollider(t.diameter, c)};
    return look;
}

// A crescent bulging along +y, `width` across and `depth` deep.
std::vector<Vec2> crescent(float width, float depth, float thickness) {
    std::vector<Vec2> pts;
    constexpr int kSteps = 10;
    for (int i = 0; i <= kSteps; ++i) {
        float u = -1 + 2 * float(i) / kSteps;
        pts.push_back({u * width * 0.5f, depth * (1 - u * u)});
    }
    for (int i = kSteps; i >= 0; --i) {
        float u = -1 + 2 * float(i) / kSteps;
        pts.push_back({u * width * 0.42f, (depth - thickness) * (1 - u * u)});
    }
    return pts;
}

PowerObjectSpec waveSpec(const ShieldTuning& t) {
    PowerObjectSpec s;
    s.name = "Shockwave";
    s.look.parts = {glow(poly(crescent(t.waveWidth * 1.2f, t.waveDepth * 1.35f, t.waveDepth * 1.1f), Ink::Side, 4)),
                    glow(poly(crescent(t.waveWidth, t.waveDepth * 1.1f, t.waveDepth * 0.75f), Ink::SideLight, 5)),
                    poly(crescent(t.waveWidth * 0.85f, t.waveDepth, t.waveDepth * 0.4f), Ink::White, 6)};
    s.look.colliders = {boxCollider({t.waveWidth * 0.9f, t.waveDepth * 0.8f}, {0, t.waveDepth * 0.45f})};
    s.lifeSteps = t.waveLife;
    s.mass = t.waveMass;
    s.gravityScale = 0;
    s.hits = true;
    s.hit = t.waveHit;
    return s;
}

} // namespace

PieceLook shieldPicture() { return shieldLook(ShieldTuning{}); }

void buildShield(const WeaponBuild& b) {
    const ShieldTuning t;
    const PieceLook look = shieldLook(t);
    const FighterRefs& f = b.side.own;
    Piece piece = buildPiece(b, {"Bouclier", false, &look, t.body, t.hit, Mount::Hands, t.aim});
    fillSlot(b, {&W::Bouclier1, &W::Bouclier2}, piece.object);
    // Not a bullet: a shield driven through a crowd of parts by its charge would make Box2D's
    // time-of-impact loop begin and end hundreds of contacts in one step; the disc is too large
    // to pass through a part between two steps.
    piece.body->setContinuous(false);

    PowerObjectSpec wave = waveSpec(t);
    wave.name += b.red() ? " Rouge" : " Bleu";
    wave.parent = poolRoot(b);
    SceneObject* shockwave = buildPowerObject(b, wave);
    SceneObject* trail = b.scene.createObject("Shockwave Trail", shockwave);
    auto& p = trail->addComponent<ParticleSystem>();
    p.maxParticles = 40;
    p.loop = true;
    p.playOnEnable = true;
    p.rateOverTime = 70;
    p.spawnRadius = t.waveWidth * 0.4f;
    p.coneAngle = 40;
    p.startSpeed = 1.5f;
    p.startLifetime = 0.3f;
    p.startSize = 0.22f;
    p.endSize = 0.05f;
    p.startColor = inkColor(Ink::SideLight, b.red()).withAlpha(0.8f);
    p.endColor = inkColor(Ink::Side, b.red()).withAlpha(0);
    p.sortingOrder = kWeaponOrder + 3;
    trail->transform().setLocalAngle(180);   // trailing behind the wave

    auto& shield = addDriver<game::Bouclier>(b, piece, t.maniment);
    const std::vector<SpriteRenderer*> sprites = piece.object->getComponents<SpriteRenderer>();
    DUEL_ASSERT(!sprites.empty(), "the shield has its looks");
    shield.ImageIsReady = sprites.back();
    shield.IsBlue = !b.red();
    shield.Bras = f.upperArm;
    shield.avantBras = f.forearm;
    shield.Corps = f.torso ? f.torso->gameObject() : nullptr;
    shield.Shockwave = shockwave;
    shield.PowerAbility = b.clip("shieldcharge");
    shield.ShockWave = b.clip("shockwave");
}

} // namespace content::weapons
