// The hammer (row 2): a heavy head on a long handle, the grip in the other hand. Its gauge runs
// up the handle; while its power swings the head, the head glows with the reach of its
// knock-back field and throws sparks.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/weapons/ChargeGauge.h"
#include "game/weapons/melee/Hammer.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct HammerTuning {
    BodyTuning body{0.8f, 0.35f, 0.3f, 1.2f};
    HitTuning hit{0.095f, 2.4f, 2.4f, 1.8f, 1.8f};
    float maniment = 420;      // steering of the head outside the power
    // The power's push across the handle (a force of speed2 * step length): with the fighter
    // in tow it swings the hammer round its grip in about a third of a second.
    float speed2 = 2600;
    float aim = -35;
    float handleLength = 2.3f;
    float handleWidth = 0.18f;
    Vec2 headSize{1.35f, 0.78f};
    float headY = 2.25f;       // the head's centre along the handle
    float faceWidth = 0.18f;   // the steel striking faces at both ends of the head
    // The gauge runs up the handle from near the grip to below the head.
    float gaugeFrom = 0.12f;
    float gaugeLength = 1.55f;
    float gaugeWidth = 0.08f;
    float gaugeCasing = 0.12f;
    float gaugeHalo = 0.55f;
    Color gaugeReady{1.0f, 0.9f, 0.45f, 1};
    // While the power runs: the reach of the knock-back field drawn round the head, and sparks.
    float auraAlpha = 0.28f;
    StreamSpec sparks{.rate = 90, .seconds = 0.3f, .size = 0.3f, .endSize = 0.05f, .speed = 6, .speedRandomness = 0.5f,
                      .spawnRadius = 0.39f, .from = Ink::Gold, .fromAlpha = 1, .to = Ink::Side,
                      .order = kWeaponOrder + 4, .capacity = 48};
    const char* sound = "hammer";
};

PieceLook headLook(const HammerTuning& t) {
    const float faceX = (t.headSize.x - t.faceWidth) * 0.5f;
    PieceLook look;
    look.parts = {rounded({t.handleWidth, t.handleLength}, {0, t.handleLength * 0.5f - 0.2f}, 0.08f, Ink::Wood),
                  rounded(t.headSize, {0, t.headY}, 0.16f, Ink::Side, 2),
                  box({t.faceWidth, t.headSize.y + 0.08f}, {-faceX, t.headY}, Ink::Steel, 3),
                  box({t.faceWidth, t.headSize.y + 0.08f}, {faceX, t.headY}, Ink::Steel, 3),
                  glow(box({t.headSize.x * 0.55f, 0.08f}, {0, t.headY + 0.12f}, Ink::SideLight, 3))};
    look.colliders = {boxCollider(t.headSize, {0, t.headY}), boxCollider({t.handleWidth, 1.9f}, {0, 0.95f})};
    return look;
}

PieceLook gripLook() {
    PieceLook look;
    look.parts = {rounded({0.22f, 0.7f}, {0, 0.1f}, 0.08f, Ink::Wood), disc(0.32f, {0, -0.3f}, Ink::SideDark, 1)};
    look.colliders = {boxCollider({0.22f, 0.8f}, {0, 0})};
    return look;
}

// What shows while the power runs, on the head: the field's reach, sparks, and the field.
SceneObject* buildSwing(const WeaponBuild& b, SceneObject& head, const HammerTuning& t, game::Hammer& hammer) {
    const bool red = b.red();
    SceneObject* gaz = b.scene.createObject("Gaz", &head);
    gaz->setLayer(head.layer());
    gaz->transform().setLocalPosition({0, t.headY, 0});
    gaz->addComponent<SpriteRenderer>(Shape::circle(game::Hammer::kKnockBackRadius * 2),
                                      inkColor(Ink::SideLight, red).withAlpha(t.auraAlpha), kWeaponOrder - 1);
    gaz->addComponent<SpriteRenderer>(Shape::ring(game::Hammer::kKnockBackRadius * 2, 0.07f),
                                      inkColor(Ink::Side, red).withAlpha(0.8f), kWeaponOrder - 1);
    addStream(b, *gaz, t.sparks);
    KnockBackField field = buildKnockBackField(b, *gaz, {0, 0});
    hammer.KnockBack = field.effector;
    hammer.KnockBackTaille = field.area;
    gaz->setActive(false);
    return gaz;
}

} // namespace

PieceLook hammerPicture() { return headLook(HammerTuning{}); }

void buildHammer(const WeaponBuild& b) {
    const HammerTuning t;
    const PieceLook head = headLook(t);
    const PieceLook grip = gripLook();
    Piece main = buildPiece(b, {"Marteau", false, &head, t.body, t.hit, Mount::Hands, t.aim});
    Piece second = buildPiece(b, {"Marteau", true, &grip, t.body, t.hit, Mount::Hands, -t.aim * 0.5f});
    fillSlot(b, {&W::Marteau1, &W::Marteau2}, main.object);
    fillSlot(b, {&W::Marteau11, &W::Marteau22}, second.object);

    ChargeLineSpec gauge;
    gauge.name = "Marteau Charge";
    gauge.at = {0, t.gaugeFrom};
    gauge.length = t.gaugeLength;
    gauge.full = game::Sword::kGaugeFull;
    gauge.width = t.gaugeWidth;
    gauge.casing = t.gaugeCasing;
    gauge.halo = t.gaugeHalo;
    gauge.ready = t.gaugeReady;
    LineRenderer& line = buildChargeLine(b, *main.object, gauge);
    // The whole gauge in front of the fighters, where the hammer draws its line.
    if (auto* reads = line.gameObject()->getComponent<game::ChargeGauge>()) {
        if (reads->casing) reads->casing->sortingLayer = game::Hammer::kForeground;
        if (reads->halo) reads->halo->sortingLayer = game::Hammer::kForeground;
    }

    auto& hammer = addDriver<game::Hammer>(b, main, t.maniment);
    hammer.rbSword = main.body;
    hammer.speed2 = t.speed2;
    hammer.SwordCharge = &line;
    hammer.Gaz = buildSwing(b, *main.object, t, hammer);
    hammer.Jambe1 = b.side.own.legs[0];
    hammer.Jambe2 = b.side.own.legs[1];
    hammer.PowerAbility = b.clip(t.sound);
}

} // namespace content::weapons
