// The sword (row 1), complete: blade, guard, grip, pommel, the gauge line along the blade and
// the jet of the dash at the pommel.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/melee/Sword.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct SwordTuning {
    // A blade light enough that a dash thrusts it rather than flinging the whole fighter
    // across the arena (and onto the far spikes when it misses).
    BodyTuning body{0.5f, 0.25f, 0.3f, 1.5f};
    // A head hit takes 1/30 of the bar (the duel's 0.4 of DAMAGE 0.1, over 1.2) and throws the
    // head back hard. Bodies that stay tangled trade hits at every new touch, both ways; a bar
    // that lasts some 25 of those leaves the round to the side that lands more dashes
    // (docs/balance.md).
    HitTuning hit{0.1f, 2.0f, 2.2f, 1.6f, 1.6f};
    float speed2 = 30;         // dash speed: 15 units/s at full reach
    float aim = -35;
    float bladeLength = 2.45f; // from the guard to the start of the point
    float bladeWidth = 0.28f;
    float pointLength = 0.42f;
    float guardWidth = 0.95f;
    float guardHeight = 0.17f;
    float gripLength = 0.55f;
    float pommel = 0.26f;
    // The gauge along the blade: the charge line in the side's colour (black while dashing)
    // in a dark casing of the full charge's length; when full, the line's tip turns gold and
    // a halo in the side's colour pulses around the blade.
    float gaugeWidth = 0.09f;
    float gaugeCasing = 0.13f;
    float gaugeHalo = 0.7f;
    float gaugeFill = 0.9f;    // share of the blade a full gauge covers
    Color gaugeReady{1.0f, 0.9f, 0.45f, 1};
    int jetRate = 110;         // particles per second while dashing
    float jetSpeed = 7;
    float jetLifetime = 0.22f;
    float jetSize = 0.4f;
};

PieceLook swordLook(const SwordTuning& t) {
    const float guardY = t.gripLength * 0.5f;
    const float bladeStart = guardY + t.guardHeight * 0.5f;
    const float bladeEnd = bladeStart + t.bladeLength;
    const float w = t.bladeWidth * 0.5f;
    PieceLook look;
    look.parts = {
        disc(t.pommel, {0, -t.gripLength * 0.5f - t.pommel * 0.3f}, Ink::SideDark, 1),
        rounded({0.17f, t.gripLength}, {0, 0}, 0.06f, Ink::Dark, 1),
        poly({{-w, bladeStart}, {w, bladeStart}, {w, bladeEnd}, {0, bladeEnd + t.pointLength}, {-w, bladeEnd}},
             Ink::SideLight, 0),
        glow(poly({{-w * 0.22f, bladeStart}, {w * 0.22f, bladeStart}, {w * 0.22f, bladeEnd}, {0, bladeEnd + t.pointLength * 0.6f},
                   {-w * 0.22f, bladeEnd}},
                  Ink::Side, 1)),
        rounded({t.guardWidth, t.guardHeight}, {0, guardY}, 0.07f, Ink::Side, 3),
        disc(0.2f, {0, guardY}, Ink::Gold, 4),
    };
    look.colliders = {boxCollider({t.bladeWidth, t.bladeLength + t.pointLength * 0.7f},
                                  {0, bladeStart + (t.bladeLength + t.pointLength * 0.7f) * 0.5f}),
                      boxCollider({t.guardWidth, t.guardHeight}, {0, guardY})};
    return look;
}

} // namespace

PieceLook swordPicture() { return swordLook(SwordTuning{}); }

void buildSword(const WeaponBuild& b) {
    const SwordTuning t;
    Scene& scene = b.scene;
    const float guardY = t.gripLength * 0.5f;
    const float bladeStart = guardY + t.guardHeight * 0.5f;
    const PieceLook look = swordLook(t);
    Piece blade = buildPiece(b, {"Sword", false, &look, t.body, t.hit, Mount::Hands, t.aim});
    SceneObject* o = blade.object;

    // The gauge grows from the guard towards the point as Propulsion goes from 0 to -3.4.
    ChargeLineSpec gauge;
    gauge.name = "Sword Charge";
    gauge.at = {0, bladeStart + 0.08f};
    gauge.length = t.bladeLength * t.gaugeFill;
    gauge.full = game::Sword::kGaugeFull;
    gauge.width = t.gaugeWidth;
    gauge.casing = t.gaugeCasing;
    gauge.halo = t.gaugeHalo;
    gauge.ready = t.gaugeReady;
    LineRenderer& line = buildChargeLine(b, *o, gauge);

    // The jet blows out of the pommel, away from the point.
    SceneObject* gaz = scene.createObject("Gaz", o);
    gaz->transform().setLocalPosition({0, -t.gripLength * 0.5f - t.pommel * 0.5f, 0});
    gaz->transform().setLocalAngle(180);
    auto& jet = gaz->addComponent<ParticleSystem>();
    jet.maxParticles = 64;
    jet.loop = true;
    jet.duration = 1;
    jet.playOnEnable = true;
    jet.rateOverTime = float(t.jetRate);
    jet.startSpeed = t.jetSpeed;
    jet.speedRandomness = 0.4f;
    jet.coneAngle = 28;
    jet.startLifetime = t.jetLifetime;
    jet.startSize = t.jetSize;
    jet.endSize = 0.05f;
    jet.startColor = inkColor(Ink::SideLight, b.red());
    jet.endColor = inkColor(Ink::Side, b.red()).withAlpha(0);
    jet.sortingOrder = kWeaponOrder - 1;
    gaz->setActive(false);

    auto& sword = o->addComponent<game::Sword>();
    wireDriver(b, sword);
    sword.rbSword = blade.body;
    sword.speed2 = t.speed2;
    sword.Gaz = gaz;
    sword.SwordCharge = &line;
    sword.Jambe1 = b.side.own.legs[0];
    sword.Jambe2 = b.side.own.legs[1];
    sword.PowerAbility = b.clip("dash");
    fillSlot(b, {&W::Sword1, &W::Sword2}, o);
}

} // namespace content::weapons
