// The brush (row 30): the brush in the weapon hand, the palette in the other, and the brush's
// ink: one blob, which flies on its line of ink from the bristles' tip, and the blob's pool of
// bars it hardens into. The blob and its bars are the side's ink pool.
#include "content/weapons/WeaponKit.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "content/Palette.h"
#include "game/weapons/ReadyColours.h"
#include "game/weapons/space/Encre.h"
#include "game/weapons/space/Pinceau.h"
#include "game/weapons/space/solidInk.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

struct BrushTuning {
    BodyTuning body{0.45f, 0.3f, 0.3f, 1.5f};
    HitTuning hit{0.07f, 2.0f, 1.8f, 1.4f, 1.4f};   // a little under the common hits (DAMAGE 0.08)
    float speed = 260;          // steering force factor
    float aim = -35;
    float tipY = 2.85f;         // the bristles' tip, where the ink leaves the brush
    // The blob: flung with 140 of impulse it flies at some 25 units/s, so 30 steps of flight
    // take it about 15 units. It is an area, not a solid: it ties or hardens where it meets a
    // body or a surface, and pushes nothing on the way.
    float blobMass = 5.6f;
    float blobGravity = 0.5f;
    float blobDiameter = 0.9f;
    int blobLife = 200;         // steps; a rope's blob lives twice the rope's length longer
    float inkWidth = 0.3f;      // the line of ink, at the brush ...
    float inkEndWidth = 0.2f;   // ... and at the blob
    // The bars: one unit thick, as long as the line of ink. A steel bar lives 300 steps (its
    // counter starts at -80), a loose one 250 (-30).
    int bars = 3;
    int barLife = 220;
    float barMass = 1.2f;
    HitTuning barHit{0.1f, 2.0f, 2.0f, 1.6f, 1.6f};
    Color steelEdge{0.62f, 0.67f, 0.76f, 1};   // the steel bar's rim, on its black
};

// The bristles, on their own object: the brush's ready indicator.
Parts bristles() { return {poly({{-0.14f, 1.95f}, {0.14f, 1.95f}, {0.22f, 2.4f}, {0, 2.85f}, {-0.22f, 2.4f}}, Ink::Side, 2)}; }

PieceLook brushLook() {
    PieceLook look;
    look.parts = {rounded({0.16f, 1.9f}, {0, 0.7f}, 0.07f, Ink::Wood), box({0.24f, 0.35f}, {0, 1.78f}, Ink::Steel, 1)};
    look.colliders = {boxCollider({0.4f, 1.0f}, {0, 2.35f}), boxCollider({0.16f, 1.6f}, {0, 0.8f})};
    return look;
}

PieceLook paletteLook() {
    PieceLook look;
    look.parts = {poly({{-0.55f, 0.1f}, {0.5f, 0.0f}, {0.65f, 0.55f}, {0.2f, 0.95f}, {-0.5f, 0.8f}, {-0.7f, 0.45f}}, Ink::Wood),
                  disc(0.22f, {-0.3f, 0.55f}, Ink::Side, 1), disc(0.2f, {0.05f, 0.7f}, Ink::Gold, 1),
                  disc(0.2f, {0.35f, 0.45f}, Ink::White, 1), ring(0.26f, 0.06f, {-0.05f, 0.25f}, Ink::Dark, 1)};
    look.colliders = {boxCollider({1.2f, 0.9f}, {0, 0.45f})};
    return look;
}

// The blob: a drop with two splashes, and its trigger.
PowerObjectSpec blobSpec(const BrushTuning& t) {
    PowerObjectSpec s;
    s.look.parts = {glow(disc(t.blobDiameter, {0, 0}, Ink::Side)), glow(disc(0.35f, {0.32f, 0.28f}, Ink::Side)),
                    glow(disc(0.28f, {-0.34f, -0.22f}, Ink::Side)), glow(disc(0.22f, {0.12f, 0.16f}, Ink::SideLight, 1))};
    s.look.colliders = {circleCollider(t.blobDiameter, {0, 0})};
    s.lifeSteps = t.blobLife;
    s.mass = t.blobMass;
    s.gravityScale = t.blobGravity;
    return s;
}

// A bar of ink, one unit square before the ink stretches it: the loose bar's look (Box), then
// the steel bar's (barAcier), each coloured when it is put out.
PowerObjectSpec barSpec(const BrushTuning& t) {
    PowerObjectSpec s;
    s.name = "Barre Encre";
    Part steel = box({1, 1}, {0, 0}, Ink::Dark);
    steel.shape.outlineColor = t.steelEdge;
    steel.shape.outlineWidth = 0.1f;
    s.look.parts = {rounded({1, 1}, {0, 0}, 0.22f, Ink::Side), steel};
    s.look.colliders = {boxCollider({1, 1}, {0, 0})};
    s.lifeSteps = t.barLife;
    s.mass = t.barMass;
    s.hits = true;
    s.hit = t.barHit;
    return s;
}

} // namespace

PieceLook brushPicture() {
    PieceLook l = brushLook();
    for (const Part& p : bristles()) l.parts.push_back(p);
    return l;
}

void buildBrush(const WeaponBuild& b) {
    const BrushTuning t;
    Scene& scene = b.scene;
    const PieceLook brush = brushLook(), palette = paletteLook();
    Piece main = buildPiece(b, {"Pinceau", false, &brush, t.body, t.hit, Mount::Hands, t.aim});
    fillSlot(b, {&W::Pinceau1, &W::Pinceau2}, main.object);
    Piece second = buildPiece(b, {"Pinceau", true, &palette, t.body, t.hit, Mount::Hands, -t.aim * 0.5f});
    fillSlot(b, {&W::Pinceau11, &W::Pinceau22}, second.object);

    SceneObject* hairs = scene.createObject("Poils", main.object);
    PieceLook hairLook;
    hairLook.parts = bristles();
    addLook(*hairs, hairLook, b.red());
    SceneObject* tip = scene.createObject("Pointe", main.object);
    tip->transform().setLocalPosition({0, t.tipY, 0});

    // The rope the ink turns into: from the tip to whatever the blob ties, slack when shorter.
    auto& rope = main.object->addComponent<DistanceJoint>();
    rope.setAnchor({0, t.tipY});
    rope.maxDistanceOnly = true;
    rope.setEnabled(false);

    std::vector<SceneObject*>& inkPool = b.red() ? b.manager.EncreRouge : b.manager.EncreBleu;
    PowerObjectSpec blobLook = blobSpec(t);
    blobLook.name = b.red() ? "Encre Rouge" : "Encre Bleu";
    blobLook.parent = poolRoot(b);
    SceneObject* blob = buildPowerObject(b, blobLook);
    blob->getComponent<Collider>()->setTrigger(true);
    inkPool.push_back(blob);
    auto& line = blob->addComponent<LineRenderer>();
    line.points = {{0, 0, 0}, {0, 0, 0}};
    line.startWidth = t.inkWidth;
    line.endWidth = t.inkEndWidth;
    // The ink is the side's ready colour, as the loaded bristles and the loose bars are.
    const Color inkTone = game::ready::of(b.red());
    blob->forEachComponent<SpriteRenderer>([&](SpriteRenderer& s) {
        s.color = s.sortingOrder > kWeaponOrder ? lerp(inkTone, Color::white(), 0.6f) : inkTone;
    });
    line.startColor = lerp(inkTone, palette::Ink, 0.3f);
    line.endColor = inkTone;
    line.sortingOrder = kWeaponOrder - 1;

    auto& ink = blob->addComponent<game::Encre>();
    ink.encreOrigin = &tip->transform();
    ink.Pinceau = main.object;
    ink.Isblue = !b.red();
    ink.Dir = b.side.own.driver;
    ink.PowerAbilityLink = b.clip("inklink");
    ink.PowerAbilitySolid = b.clip("inksolid");
    ink.PowerAbilityCaisse = b.clip("inkbox");
    ink.Solid = buildPool(b, barSpec(t), t.bars, &inkPool);
    for (SceneObject* bar : ink.Solid.objects()) {
        auto& squares = bar->addComponent<game::solidInk>();
        std::vector<SpriteRenderer*> looks = bar->getComponents<SpriteRenderer>();
        squares.Box = looks[0];
        squares.barAcier = looks[1];
    }

    auto& brushDriver = main.object->addComponent<game::Pinceau>();
    wireDriver(b, brushDriver);
    brushDriver.speed = t.speed;
    brushDriver.IsBlue = !b.red();
    brushDriver.ImageIsReady = hairs->getComponent<SpriteRenderer>();
    brushDriver.Encre = blob;
    brushDriver.PowerAbility = b.clip("inkthrow");
}

} // namespace content::weapons
