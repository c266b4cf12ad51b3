// The two-player sword (no catalogue row; a practice fight takes it by name): a broad steel
// blade with the side's colour down its fuller, a gold swept guard and a long two-hand grip,
// the gauge along the blade and the gold jet of its dash.
#include <cmath>
#include <vector>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/ChargeGauge.h"
#include "game/weapons/melee/EpeDoublePlayer.h"

namespace content::weapons {
namespace {

using namespace eng;
using game::EpeDoublePlayer;

struct TwoPlayerSwordTuning {
    BodyTuning body{0.5f, 0.25f, 0.3f, 1.5f};
    // The blade goes where the stick sends the arm tip, at the arm tip's own speed, so the
    // hand and the blade move as one.
    float speed = FighterTuning{}.speed;
    float speed2 = 30;           // dash: 15 units/s at full reach
    // The pushes of its own contacts: a head hit at 15 units/s pushes about as hard as the
    // sword's, a clash with (speed + 25) along the contact.
    float chocpower = 25;
    bool active = true;
    float aim = -35;
    float bladeLength = 2.7f;    // from the guard to the start of the point
    float bladeWidth = 0.38f;
    float pointLength = 0.5f;
    float fullerWidth = 0.12f;
    int waves = 4;               // the flame-shaped edges' waves along the blade
    float waveDepth = 0.05f;
    float guardWidth = 1.15f;
    float guardDrop = 0.22f;     // how far the guard's ends curl down towards the grip
    float gripLength = 0.85f;
    float pommel = 0.3f;
    float gaugeWidth = 0.08f;
    float gaugeCasing = 0.12f;
    float gaugeHalo = 0.75f;
    float gaugeFill = 0.85f;     // share of the blade a full gauge covers
    Color gaugeReady{1.0f, 0.9f, 0.45f, 1};
    int jetRate = 170;
    float jetSpeed = 9;
    float jetLifetime = 0.3f;
    float jetSize = 0.55f;
    Color jetStart{1.0f, 0.88f, 0.4f, 1};
};

float guardTop(const TwoPlayerSwordTuning& t) { return t.gripLength * 0.5f + 0.12f; }

// The flame-shaped blade: both edges wave from the guard to the point.
std::vector<Vec2> wavyBlade(const TwoPlayerSwordTuning& t, float bladeStart, float bladeEnd) {
    const float w = t.bladeWidth * 0.5f;
    std::vector<Vec2> right, outline;
    for (int i = 0; i <= t.waves * 4; ++i) {
        const float u = float(i) / float(t.waves * 4);
        right.push_back({w + t.waveDepth * std::sin(u * float(t.waves) * 2 * kPi), bladeStart + u * (bladeEnd - bladeStart)});
    }
    outline = right;
    outline.push_back({0, bladeEnd + t.pointLength});
    for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back({-it->x, it->y});
    return outline;
}

PieceLook bladeLook(const TwoPlayerSwordTuning& t) {
    const float gripTop = t.gripLength * 0.5f;
    const float bladeStart = guardTop(t);
    const float bladeEnd = bladeStart + t.bladeLength;
    const float f = t.fullerWidth * 0.5f;
    const float g = t.guardWidth * 0.5f - 0.06f;
    PieceLook look;
    look.parts = {
        ring(t.pommel, 0.09f, {0, -gripTop - t.pommel * 0.35f}, Ink::Gold, 1),
        rounded({0.19f, t.gripLength}, {0, 0}, 0.07f, Ink::Dark, 1),
        glow(box({0.2f, 0.07f}, {0, -gripTop * 0.45f}, Ink::SideDark, 2)),
        glow(box({0.2f, 0.07f}, {0, gripTop * 0.3f}, Ink::SideDark, 2)),
        poly(wavyBlade(t, bladeStart, bladeEnd), Ink::Steel, 0),
        glow(poly({{-f, bladeStart + 0.1f}, {f, bladeStart + 0.1f}, {f, bladeEnd - 0.1f}, {0, bladeEnd + t.pointLength * 0.4f},
                   {-f, bladeEnd - 0.1f}},
                  Ink::Side, 1)),
        // A broad gold guard whose ends curl down to the grip, a gem at each end and one at the
        // blade's root.
        rounded({t.guardWidth, 0.17f}, {0, gripTop + 0.04f}, 0.08f, Ink::Gold, 3),
        disc(0.24f, {-g, gripTop - t.guardDrop * 0.5f}, Ink::Gold, 3),
        disc(0.24f, {g, gripTop - t.guardDrop * 0.5f}, Ink::Gold, 3),
        disc(0.12f, {-g, gripTop - t.guardDrop * 0.5f}, Ink::Side, 4),
        disc(0.12f, {g, gripTop - t.guardDrop * 0.5f}, Ink::Side, 4),
        disc(0.22f, {0, gripTop + 0.04f}, Ink::Side, 4),
    };
    look.colliders = {boxCollider({t.bladeWidth, t.bladeLength + t.pointLength * 0.7f},
                                  {0, bladeStart + (t.bladeLength + t.pointLength * 0.7f) * 0.5f}),
                      boxCollider({t.guardWidth, 0.17f}, {0, gripTop + 0.04f})};
    return look;
}

// The gauge grows from the guard towards the point as Propulsion goes from 0 to -3.4, in a
// casing of a full gauge's length; it reads ready from -3.1, where a release dashes.
LineRenderer& buildGauge(const WeaponBuild& b, const TwoPlayerSwordTuning& t, SceneObject& blade) {
    Scene& scene = b.scene;
    const bool red = b.red();
    SceneObject* gauge = scene.createObject("Sword Charge", &blade);
    gauge->transform().setLocalPosition({0, guardTop(t) + 0.1f, 0});
    gauge->transform().setLocalAngle(180);
    const float fill = t.bladeLength * t.gaugeFill / -EpeDoublePlayer::kGaugeFull;
    gauge->transform().setLocalScale({1, fill, 1});
    auto line = [&](const char* name, float width, Color c, int order) -> LineRenderer& {
        SceneObject* holder = name ? scene.createObject(name, gauge) : gauge;
        auto& l = holder->addComponent<LineRenderer>();
        l.useWorldSpace = false;
        l.points = {{0, 0, 0}, {0, 0, 0}};
        l.startWidth = l.endWidth = width / std::sqrt(fill);
        l.startColor = l.endColor = c;
        l.sortingOrder = order;
        return l;
    };
    const Color fillEnd = lerp(inkColor(Ink::Side, red), Color::white(), 0.3f);
    LineRenderer& halo = line("Sword Charge Halo", t.gaugeHalo, inkColor(Ink::SideLight, red), kWeaponOrder - 1);
    LineRenderer& casing = line("Sword Charge Casing", t.gaugeCasing, inkColor(Ink::SideDark, red).withAlpha(0.7f), kWeaponOrder + 2);
    LineRenderer& charge = line(nullptr, t.gaugeWidth, inkColor(Ink::Side, red), kWeaponOrder + 2);
    charge.endColor = fillEnd;
    auto& reads = gauge->addComponent<game::ChargeGauge>();
    reads.line = &charge;
    reads.full = EpeDoublePlayer::kGaugeFull;
    reads.readyAt = EpeDoublePlayer::kDashFrom;
    reads.casing = &casing;
    reads.halo = &halo;
    reads.fillEnd = fillEnd;
    reads.readyColour = t.gaugeReady;
    return charge;
}

// The jet blows out of the pommel, away from the point.
SceneObject* buildJet(const WeaponBuild& b, const TwoPlayerSwordTuning& t, SceneObject& blade) {
    SceneObject* gaz = b.scene.createObject("Gaz", &blade);
    gaz->transform().setLocalPosition({0, -t.gripLength * 0.5f - t.pommel * 0.5f, 0});
    gaz->transform().setLocalAngle(180);
    auto& jet = gaz->addComponent<ParticleSystem>();
    jet.maxParticles = 64;   // the capacity every particle system reserves when built: none at the first dash
    jet.loop = true;
    jet.duration = 1;
    jet.playOnEnable = true;
    jet.rateOverTime = float(t.jetRate);
    jet.startSpeed = t.jetSpeed;
    jet.speedRandomness = 0.4f;
    jet.coneAngle = 34;
    jet.startLifetime = t.jetLifetime;
    jet.startSize = t.jetSize;
    jet.endSize = 0.05f;
    jet.startColor = t.jetStart;
    jet.endColor = inkColor(Ink::Side, b.red()).withAlpha(0);
    jet.sortingOrder = kWeaponOrder - 1;
    gaz->setActive(false);
    return gaz;
}

} // namespace

std::vector<SceneObject*> buildTwoPlayerSword(const WeaponBuild& b) {
    const TwoPlayerSwordTuning t;
    const PieceLook look = bladeLook(t);
    PieceSpec spec;
    spec.base = "EpeDouble";
    spec.look = &look;
    spec.body = t.body;
    spec.aim = t.aim;
    spec.hits = false;   // it pushes by its own contacts and takes no health
    Piece blade = buildPiece(b, spec);

    auto& sword = blade.object->addComponent<EpeDoublePlayer>();
    wireDriver(b, sword);
    sword.speed = t.speed;
    sword.speed2 = t.speed2;
    sword.chocpower = t.chocpower;
    sword.active = t.active;
    sword.SwordCharge = &buildGauge(b, t, *blade.object);
    sword.Gaz = buildJet(b, t, *blade.object);
    sword.collision = b.side.spark;
    sword.PowerAbility = b.clip("twoplayerdash");
    return {blade.object};
}

} // namespace content::weapons
