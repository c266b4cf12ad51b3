// The pickaxe (row 27): the pick and its grip, the logo of the power it holds, the symbol of
// its recovery, and the side's pool of pickaxe powers: a stick of TNT and its blast, a boulder
// and a piston.
#include <cmath>
#include <vector>

#include "content/weapons/WeaponKit.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Effector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/weapons/powers/Dynamite.h"
#include "game/weapons/powers/Pioche.h"
#include "game/weapons/powers/PistonRam.h"
#include "game/weapons/powers/PowerSound.h"

namespace content::weapons {
namespace {

using namespace eng;
using W = game::WeaponManager;

// Both pickaxeTuning() and buildPickaxe() make their own const instance from these defaults, so a
// number is changed here and nowhere else; the two copies cannot drift apart. Lives, fuses and
// holds count steps, while sizes and offsets are in world units.
struct PickaxeTuning {
    BodyTuning body{0.7f, 0.35f, 0.3f, 1.2f};
    HitTuning hit{0.075f, 2.3f, 2.3f, 1.8f, 1.8f};
    float maniment = 380;
    float aim = -35;
    // Cool-down at the start: ready when the fight's weapons may arm.
    int readyAfter = 100;
    // The logo badge on the handle, under the head.
    Vec2 logoAt{0, 1.45f};
    // The three logo pictures are drawn for a badge of 0.62 and scale by size / 0.62, so the
    // factor is 1 at this value. A badge of 0.31 would halve every length in them.
    float logoSize = 0.62f;
    // TNT: a light stick, so the pick's impulse of 4 throws it some 15 units a second.
    float tntMass = 0.25f;
    float tntGravity = 0.8f;
    // The fuse is shorter than tntLife (45 steps against 80), which leaves it room to burn down
    // before the stick's own life runs out. Keep that order when changing either.
    int tntFuse = 45;
    int tntLife = 80;
    HitTuning tntHit{0.08f, 2.0f, 2.0f, 1.6f, 1.6f};
    float blastForce = 380;      // per body part, every step of the blast
    float blastRadius = 3.2f;
    int blastSteps = 6;
    // The boulder: heavy, it falls hard on what is below.
    float rockMass = 3.0f;
    float rockGravity = 1.6f;
    float rockDiameter = 1.5f;
    int rockLife = 150;
    HitTuning rockHit{0.14f, 2.6f, 2.4f, 2.0f, 2.0f};
    // The piston: a ram 2.4 out in 5 steps, held 8, back in 14.
    float pistonReach = 2.4f;
    // The whole stroke takes 5 + 8 + 14 = 27 steps and has to fit in pistonLife, which is 40. If
    // the sum grew past that, the housing would retire with the ram still out.
    int pistonOut = 5, pistonHold = 8, pistonBack = 14;
    int pistonLife = 40;
    HitTuning ramHit{0.12f, 2.6f, 2.4f, 2.0f, 2.0f};
};

// These four colours are the same for both sides, unlike the Ink::Side family, which inkColor()
// resolves by side.
const Color kTntRed{0.86f, 0.16f, 0.14f};
const Color kRockGrey{0.52f, 0.48f, 0.45f};
const Color kRockDark{0.36f, 0.33f, 0.31f};
const Color kFlame{1.0f, 0.62f, 0.15f};

// Translates the numbers above into the PlainTuning that buildPlainPieces() takes. The weapon's
// picture uses the same mainLook, so a change to the drawing here shows in both places.
PlainTuning pickaxeTuning() {
    const PickaxeTuning p;
    PlainTuning t;
    t.base = "Pioche";
    t.main = {&W::Pioche1, &W::Pioche2};
    t.second = {&W::Pioche11, &W::Pioche22};
    t.body = p.body;
    t.hit = p.hit;
    t.maniment = p.maniment;
    t.aim = p.aim;
    t.mainLook.parts = {rounded({0.17f, 2.5f}, {0, 1.0f}, 0.07f, Ink::Wood),
                    poly({{-1.05f, 1.95f}, {-0.3f, 2.35f}, {0.3f, 2.35f}, {1.05f, 1.95f}, {0.3f, 2.15f}, {-0.3f, 2.15f}}, Ink::Side, 1),
                    box({0.3f, 0.4f}, {0, 2.25f}, Ink::Dark, 2)};
    // The first box covers the head: 0.45 high around y 2.15, it spans 1.925 to 2.375, just around
    // the drawn 1.95 to 2.35. The second covers the handle from -0.05 to 1.95, so the two overlap
    // slightly and leave no gap below the head.
    t.mainLook.colliders = {boxCollider({2.0f, 0.45f}, {0, 2.15f}), boxCollider({0.17f, 2.0f}, {0, 0.95f})};
    t.secondLook.parts = {rounded({0.2f, 0.7f}, {0, 0.05f}, 0.07f, Ink::Wood), disc(0.3f, {0, -0.3f}, Ink::SideDark, 1)};
    t.secondLook.colliders = {boxCollider({0.2f, 0.7f}, {0, 0})};
    return t;
}

// ---- the logos: a badge on the handle with the drawn power's picture in it

SceneObject* logoObject(Scene& s, const char* name, SceneObject* parent, Vec2 at) {
    SceneObject* o = s.createObject(name, parent);
    o->transform().setLocalPosition({at.x, at.y, 0});
    // The badge and its pictures all start hidden. The pictures are children of the badge, so one
    // is seen only while both it and the badge are active.
    o->setActive(false);
    return o;
}

// Every length and offset is multiplied by k, so the picture keeps its proportions at any badge
// size. Its orders 3 and 4 put it over the badge's disc, which is at 2. The other two pictures
// work the same way.
void tntPicture(SceneObject& o, float size, bool red) {
    const float k = size / 0.62f;
    for (float x : {-0.13f, 0.0f, 0.13f}) addPart(o, rounded({0.12f * k, 0.36f * k}, {x * k, -0.02f * k}, 0.04f * k, Ink::Dark, 3), kTntRed, red);
    addPart(o, box({0.4f * k, 0.06f * k}, {0, 0.02f * k}, Ink::Dark, 4), {0.2f, 0.18f, 0.16f}, red);
    addPart(o, glow(disc(0.11f * k, {0.07f * k, 0.23f * k}, Ink::Gold, 4)), kFlame, red);
}

void rockPicture(SceneObject& o, float size, bool red) {
    const float k = size / 0.62f;
    addPart(o, poly({{-0.22f * k, -0.16f * k}, {-0.25f * k, 0.02f * k}, {-0.1f * k, 0.2f * k}, {0.12f * k, 0.18f * k},
                     {0.25f * k, 0.0f}, {0.18f * k, -0.17f * k}},
                    Ink::Dark, 3),
            kRockGrey, red);
    addPart(o, glow(disc(0.08f * k, {-0.06f * k, 0.05f * k}, Ink::Dark, 4)), kRockDark, red);
}

void pistonPicture(SceneObject& o, float size, bool red) {
    const float k = size / 0.62f;
    addPart(o, rounded({0.3f * k, 0.2f * k}, {0, 0.1f * k}, 0.04f * k, Ink::Dark, 3), inkColor(Ink::SteelDark, red), red);
    addPart(o, box({0.08f * k, 0.16f * k}, {0, -0.06f * k}, Ink::Dark, 3), inkColor(Ink::Steel, red), red);
    addPart(o, rounded({0.26f * k, 0.08f * k}, {0, -0.16f * k}, 0.03f * k, Ink::Dark, 4), inkColor(Ink::Side, red), red);
}

// ---- the powers

struct Powers {
    SceneObject* tnt = nullptr;
    // Not handed to the Pioche driver as the other three are: the stick of TNT holds the pointer
    // to its blast. It is kept here so that buildPowers() can put it in the pool as well.
    SceneObject* blast = nullptr;
    SceneObject* rock = nullptr;
    SceneObject* piston = nullptr;
};

// The blast of the TNT: a flash, a ring and sparks, and a field that throws the other side's
// parts away for a few steps.
SceneObject* buildBlast(const WeaponBuild& b, const PickaxeTuning& t) {
    const bool red = b.red();
    SceneObject* o = b.scene.createObject(objectName(b, "Pioche Explosion", false), poolRoot(b));
    addPart(*o, glow(disc(t.blastRadius * 1.6f, {0, 0}, Ink::Gold, 6)), kFlame.withAlpha(0.55f), red);
    addPart(*o, glow(disc(t.blastRadius * 0.9f, {0, 0}, Ink::Gold, 7)), Color(1, 0.92f, 0.6f, 0.9f), red);
    // ring() takes a diameter and the field a radius, hence the factor of 2: with a blastRadius of
    // 3.2 the ring is 6.4 across and marks the edge of the field. The two discs inside it, 5.12
    // and 2.88 across, are only light.
    addPart(*o, glow(ring(t.blastRadius * 2.0f, 0.18f, {0, 0}, Ink::Side, 8)), inkColor(Ink::SideLight, red), red);
    auto& sparks = o->addComponent<ParticleSystem>();
    sparks.maxParticles = 40;
    sparks.playOnEnable = true;
    sparks.duration = 0.05f;
    sparks.burstOnPlay = 28;
    sparks.startSpeed = 11;
    sparks.speedRandomness = 0.6f;
    sparks.startLifetime = 0.45f;
    sparks.startSize = 0.3f;
    sparks.gravity = 6;
    sparks.startColor = {1, 0.85f, 0.4f, 1};
    sparks.endColor = Color(0.35f, 0.3f, 0.28f, 0);
    sparks.sortingOrder = kWeaponOrder + 9;
    KnockBackField field = buildKnockBackField(b, *o, {0, 0});
    field.effector->forceMagnitude = t.blastForce;
    field.area->setRadius(t.blastRadius);
    // The field pushes in every step the blast is active, so this count sets the strength of the
    // throw as well as the length of the flash. Going from 6 to 12 steps would double the pushes
    // on a part that stays inside.
    o->addComponent<Lifetime>(t.blastSteps);
    auto& boom = o->addComponent<game::PowerSound>();
    boom.clip = b.clip("explosion");
    o->setActive(false);
    return o;
}

SceneObject* buildTnt(const WeaponBuild& b, const PickaxeTuning& t, SceneObject* blast) {
    PowerObjectSpec s;
    s.name = objectName(b, "Tnt", false);
    s.parent = poolRoot(b);
    s.lifeSteps = t.tntLife;
    s.mass = t.tntMass;
    s.gravityScale = t.tntGravity;
    s.hits = true;
    s.hit = t.tntHit;
    // The spec's look carries only the collider. The visible parts are added afterwards with
    // addPart(), which takes an explicit colour such as kTntRed instead of one of the Ink shades.
    s.look.colliders = {boxCollider({0.5f, 0.7f}, {0, 0})};
    SceneObject* o = buildPowerObject(b, s);
    const bool red = b.red();
    for (float x : {-0.16f, 0.0f, 0.16f}) addPart(*o, rounded({0.16f, 0.72f}, {x, 0}, 0.05f, Ink::Dark, 1), kTntRed, red);
    addPart(*o, box({0.52f, 0.1f}, {0, 0.12f}, Ink::Dark, 2), {0.22f, 0.2f, 0.18f}, red);
    addPart(*o, glow(box({0.34f, 0.08f}, {0, -0.1f}, Ink::White, 2)), Color(1, 0.95f, 0.85f, 0.8f), red);
    addPart(*o, rounded({0.05f, 0.3f}, {0.05f, 0.5f}, 0.02f, Ink::Dark, 1), {0.3f, 0.26f, 0.2f}, red);
    // The burning fuse.
    SceneObject* fuse = b.scene.createObject("Tnt Fuse", o);
    // The sparks sit just above the drawn fuse, which is 0.3 long around y 0.5 and so ends at
    // 0.65. A child's position is not mirrored by addPart(), so the sign of x is turned by hand
    // for the red side to stay on the fuse.
    fuse->transform().setLocalPosition({red ? -0.05f : 0.05f, 0.68f, 0});
    auto& sparks = fuse->addComponent<ParticleSystem>();
    sparks.maxParticles = 24;
    sparks.loop = true;
    sparks.playOnEnable = true;
    sparks.rateOverTime = 45;
    sparks.startSpeed = 2.5f;
    sparks.coneAngle = 120;
    sparks.startLifetime = 0.25f;
    sparks.startSize = 0.16f;
    sparks.startColor = {1, 0.9f, 0.45f, 1};
    sparks.endColor = Color(1, 0.4f, 0.1f, 0);
    sparks.sortingOrder = kWeaponOrder + 3;
    auto& dynamite = o->addComponent<game::Dynamite>();
    dynamite.fuseSteps = t.tntFuse;
    dynamite.blast = blast;
    // The mask joins the other side's body parts and the other side's weapons. The own side's
    // layers are left out, so the pick that knocks the stick away is not among the things that set
    // it off.
    dynamite.blowsOn = layerBit(b.enemyPartsLayer()) | layerBit(game::layers::weapon(!b.red()));
    auto& hiss = o->addComponent<game::PowerSound>();
    hiss.clip = b.clip("tntfuse");
    return o;
}

SceneObject* buildRock(const WeaponBuild& b, const PickaxeTuning& t) {
    PowerObjectSpec s;
    s.name = objectName(b, "Rocher", false);
    s.parent = poolRoot(b);
    s.lifeSteps = t.rockLife;
    s.mass = t.rockMass;
    s.gravityScale = t.rockGravity;
    s.hits = true;
    s.hit = t.rockHit;
    s.look.colliders = {circleCollider(t.rockDiameter * 0.9f, {0, 0})};
    SceneObject* o = buildPowerObject(b, s);
    const bool red = b.red();
    std::vector<Vec2> outline;
    for (int i = 0; i < 9; ++i) {
        // Nine corners stand 40 degrees apart, and every third one reaches further out: with a
        // diameter of 1.5, corners 0, 3 and 6 lie at 0.78 and the others at 0.705. The collider
        // stays a plain circle of radius 0.675, a little inside the drawn edge.
        const float a = float(i) * 2 * kPi / 9, r = t.rockDiameter * 0.5f * ((i % 3) ? 0.94f : 1.04f);
        outline.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    addPart(*o, poly(outline, Ink::Dark, 1), kRockGrey, red);
    addPart(*o, glow(disc(t.rockDiameter * 0.3f, {-0.22f, 0.18f}, Ink::Dark, 2)), kRockDark, red);
    addPart(*o, glow(disc(t.rockDiameter * 0.16f, {0.25f, -0.2f}, Ink::Dark, 2)), kRockDark, red);
    addPart(*o, glow(box({t.rockDiameter * 0.4f, 0.06f}, {0.1f, 0.35f}, Ink::White, 2)), Color(1, 1, 1, 0.35f), red);
    auto& crash = o->addComponent<game::PowerSound>();
    crash.clip = b.clip("rock");
    return o;
}

// The piston: a housing that stays where it was put and a ram that strikes out of its -y end.
SceneObject* buildPiston(const WeaponBuild& b, const PickaxeTuning& t) {
    const bool red = b.red();
    SceneObject* o = b.scene.createObject(objectName(b, "Piston", false), poolRoot(b));
    // The housing is put together by hand and not by buildPowerObject(), so its tag and layer have
    // to be set here. It gets no body or collider of its own; only the ram below can touch
    // anything.
    o->setTag(game::tags::Weapon);
    o->setLayer(b.weaponLayer());
    addPart(*o, rounded({0.8f, 1.1f}, {0, 0.35f}, 0.12f, Ink::Dark, 1), inkColor(Ink::SteelDark, red), red);
    addPart(*o, box({0.84f, 0.12f}, {0, 0.7f}, Ink::Dark, 2), inkColor(Ink::Side, red), red);
    addPart(*o, box({0.84f, 0.12f}, {0, 0.05f}, Ink::Dark, 2), inkColor(Ink::Side, red), red);
    addPart(*o, glow(box({0.12f, 0.8f}, {-0.22f, 0.38f}, Ink::White, 2)), Color(1, 1, 1, 0.3f), red);
    o->addComponent<Lifetime>(t.pistonLife);
    PowerObjectSpec ram;
    ram.name = "Piston Ram";
    ram.parent = o;
    ram.type = BodyType::Kinematic;
    ram.lifeSteps = t.pistonLife + 10;   // the housing's life ends the ram's
    ram.hits = true;
    ram.hit = t.ramHit;
    // Only the wide striking head collides; the rod is just drawn. The box has the same size and
    // centre as the head's rounded part below, so change the two together or the hit will not
    // match the picture.
    ram.look.colliders = {boxCollider({1.0f, 0.35f}, {0, -0.35f})};
    SceneObject* r = buildPowerObject(b, ram);
    addPart(*r, box({0.24f, 0.9f}, {0, 0.15f}, Ink::Dark, 0), inkColor(Ink::Steel, red), red);
    addPart(*r, rounded({1.0f, 0.35f}, {0, -0.35f}, 0.1f, Ink::Dark, 1), inkColor(Ink::Side, red), red);
    addPart(*r, glow(box({0.8f, 0.07f}, {0, -0.3f}, Ink::White, 2)), Color(1, 1, 1, 0.4f), red);
    r->setActive(true);   // it comes and goes with its housing
    // The driver sits on the housing and moves the ram through its RigidBody, so the ram has to be
    // built before this point. The body is kinematic: gravity and impacts do not push it off its
    // stroke.
    auto& ramDriver = o->addComponent<game::PistonRam>();
    ramDriver.ram = r->getComponent<RigidBody>();
    ramDriver.reach = t.pistonReach;
    ramDriver.outSteps = t.pistonOut;
    ramDriver.holdSteps = t.pistonHold;
    ramDriver.backSteps = t.pistonBack;
    auto& clank = o->addComponent<game::PowerSound>();
    clank.clip = b.clip("piston");
    o->setActive(false);
    return o;
}

Powers buildPowers(const WeaponBuild& b, const PickaxeTuning& t) {
    Powers p;
    // The blast comes first because buildTnt() stores its pointer in the Dynamite component.
    p.blast = buildBlast(b, t);
    p.tnt = buildTnt(b, t, p.blast);
    p.rock = buildRock(b, t);
    p.piston = buildPiston(b, t);
    // This has to be a reference: it binds to the manager's own list for the side, and pushing
    // into a copy would leave the manager without the powers.
    std::vector<SceneObject*>& pool = b.red() ? b.manager.PiocheRouge : b.manager.PiocheBleu;
    for (SceneObject* o : {p.tnt, p.blast, p.rock, p.piston}) pool.push_back(o);
    return p;
}

} // namespace

PieceLook pickaxePicture() { return pickaxeTuning().mainLook; }

void buildPickaxe(const WeaponBuild& b) {
    const PickaxeTuning t;
    const bool red = b.red();
    // The pieces come first, since the driver, the badge and the recovery symbol are all attached
    // to the main one. Its object is dereferenced at once on the next line, so the main piece must
    // exist; the grip is not used here.
    PlainPieces pieces = buildPlainPieces(b, pickaxeTuning());
    SceneObject& pick = *pieces.main.object;
    auto& pioche = addDriver<game::Pioche>(b, pieces.main, t.maniment);
    pioche.Cooldown = t.readyAfter;
    pioche.isBlue = !red;
    pioche.PowerAbility = b.clip("pickaxe");

    // The badge on the handle: the drawn power's picture while ready, the recovery's symbol
    // (a grey ring) in its place after a hit.
    const Vec2 at{red ? -t.logoAt.x : t.logoAt.x, t.logoAt.y};
    // The badge is placed by a local position, which nothing mirrors later, so `at` already has
    // its x turned for the red side. With logoAt.x at 0 both sides get the same spot, but an
    // offset badge depends on it.
    SceneObject* logo = logoObject(b.scene, "Logo", &pick, at);
    addPart(*logo, disc(t.logoSize, {0, 0}, Ink::Dark, 2), Color(0.97f, 0.95f, 0.88f), red);
    addPart(*logo, glow(ring(t.logoSize, 0.07f, {0, 0}, Ink::Side, 3)), inkColor(Ink::Side, red), red);
    SceneObject* tntLogo = logoObject(b.scene, "TntLogo", logo, {0, 0});
    tntPicture(*tntLogo, t.logoSize, red);
    SceneObject* rockLogo = logoObject(b.scene, "RockLogo", logo, {0, 0});
    rockPicture(*rockLogo, t.logoSize, red);
    SceneObject* pistonLogo = logoObject(b.scene, "PistonLogo", logo, {0, 0});
    pistonPicture(*pistonLogo, t.logoSize, red);
    // The symbol is a sprite on the pick itself and not a child of the badge, so it can show while
    // the badge is hidden. Its mirror argument is false because `at` is already turned for the
    // side; passing `red` would turn it back.
    SpriteRenderer& symbol = addPart(pick, ring(t.logoSize * 0.8f, 0.12f, at, Ink::Dark, 3), inkColor(Ink::SteelDark, red), false);
    pioche.Logo = logo;
    pioche.TntLogo = tntLogo;
    pioche.RockLogo = rockLogo;
    pioche.PistonLogo = pistonLogo;
    pioche.symboleUlt = &symbol;

    const Powers powers = buildPowers(b, t);
    // The driver gets pointers to the pooled objects themselves, one of each, so a power is reused
    // and not created for each hit. They hang under the pool's root and not under the pick, so the
    // moving hand does not drag them along.
    pioche.Tnt = powers.tnt;
    pioche.Rock = powers.rock;
    pioche.Piston = powers.piston;
}

} // namespace content::weapons
