/*
 * Turns the descriptions a weapon file writes (painted parts, colliders, tunings) into scene
 * objects for one side of a fight. A held piece is placed on a limb of its fighter, given a body
 * and its look, hinged there and wired to deal hits, after which its manager slot is filled and a
 * driver is added. Thrown things and blasts take a second path, as power objects with a lifetime
 * in steps, built singly or in pools. Descriptions are written for blue; for red, part and
 * collider offsets and aims are negated here, so one description serves both sides. Pieces and
 * power objects are handed back switched off and do nothing until they are activated.
 */
#include "content/weapons/WeaponKit.h"

#include <cmath>

#include "content/Palette.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/fighters/explsionActiveKnockBack.h"
#include "game/weapons/ChargeGauge.h"
#include "game/weapons/PlainWeapon.h"

namespace content::weapons {

using namespace eng;
namespace layers = game::layers;

namespace {

// Shared by the part makers that go through outlined(); glow() sets it back to zero and streak()
// does without it.
constexpr float kOutline = 0.05f;
constexpr float kFootwearPlay = 5;   // degrees a boot may turn on its ankle
constexpr int kSymbolOrder = 6;      // a readiness symbol is drawn on its weapon
constexpr float kSymbolScale = 1.6f; // glyphs are drawn about 0.4 across: big enough to read in a fight

// The shape comes in by value, so the caller's own shape keeps its outline settings.
Shape outlined(Shape s) {
    s.outlineWidth = kOutline;
    s.outlineColor = palette::Ink;
    return s;
}

// Moves a shape by its offset. poly() skips this step because its points are already given in the
// piece's own space.
Part placed(Shape s, Vec2 at, Ink ink, int order) {
    s.offset = at;
    return {outlined(s), ink, order};
}

// Flips both places where a shape can carry an x position: an offset of (0.3, 1) becomes (-0.3,
// 1), and so does a polygon point. The points keep their order in the list, so a red polygon runs
// round the other way.
Shape mirrored(Shape s) {
    s.offset.x = -s.offset.x;
    for (Vec2& p : s.points) p.x = -p.x;
    return s;
}

// A missing object gives the origin, not an error.
Vec2 positionOf(const SceneObject* o) { return o ? o->transform().position().xy() : Vec2{}; }

// The body a piece hangs from: the arm tip, the other hand, a foot; the torso while the
// fighter has no such body.
RigidBody* holderBody(const FighterRefs& f, Mount mount, int index) {
    // A foot that is missing or has no body falls through to the tests below, so a second boot
    // then takes the other hand if that has a body, and the arm tip or torso if not.
    if (mount == Mount::Feet && f.feet[index])
        if (auto* rb = f.feet[index]->getComponent<RigidBody>()) return rb;
    // Index 1 is the second piece of a pair, index 0 the main one. A main piece skips this and
    // goes to the arm tip.
    if (index == 1 && f.offHand)
        if (auto* rb = f.offHand->getComponent<RigidBody>()) return rb;
    if (f.armTipBody) return f.armTipBody;
    // The result is null when the fighter has no torso either; callers pass it on as it is.
    return f.torso;
}

// The ankle: the centre of the lower leg's bottom cap (a lower leg's +y points up to the knee).
Vec2 ankleOf(const SceneObject* shin) {
    // The size is full width by full length, so the cap's centre lies half of (length - width)
    // below the middle: a capsule of 0.3 by 1.1 gives (1.1 - 0.3) / 2 = 0.4. With no capsule the
    // point is the leg object's own position. transformPoint brings in the leg's angle, so the
    // point is right for a bent leg too.
    auto* capsule = shin->getComponent<CapsuleCollider>();
    float half = capsule ? (capsule->size().y - capsule->size().x) * 0.5f : 0.0f;
    return shin->transform().transformPoint({0, -half, 0}).xy();
}

// Finds where the piece is held, testing foot, other hand and arm tip in the same order as
// holderBody. Keep the two in step: if they chose different limbs, a piece would be placed at one
// and hinged to another.
Vec2 holderPoint(const FighterRefs& f, Mount mount, int index, RigidBody* holder) {
    if (mount == Mount::Feet && f.feet[index]) return ankleOf(f.feet[index]);
    if (index == 1 && f.offHand) return positionOf(f.offHand);
    if (f.armTip) return positionOf(f.armTip);
    return holder ? holder->position() : Vec2{};
}

// Adds the component that turns contacts into damage and pushes, and gives it both sides of the
// fight: the own arm tip, and the enemy's torso and health bar. The same wiring serves held pieces
// and power objects; buildPowerObject then takes the arm tip away again in most uses of its flag's
// off state.
void addHits(const WeaponBuild& b, SceneObject& o, const HitTuning& t) {
    const WeaponSide& side = b.side;
    auto& hit = o.addComponent<game::WeaponCollisionManager>();
    // Every contact counts: the layers keep a weapon away from its own fighter and side.
    hit.AttackOnlyEnnemy = false;
    // Exactly one of these two flags is set, from the side that owns the weapon.
    hit.BlueObject = !side.red;
    hit.RedObject = side.red;
    hit.collision = side.spark;
    hit.PlayerBout = side.own.armTip;
    hit.CorpsDeAutreStick = side.enemy.torso;
    hit.AutreJoueur = side.enemyBar;
    hit.DAMAGE = t.DAMAGE;
    hit.chocpowerWeapon = t.chocpowerWeapon;
    hit.chocpowerTete = t.chocpowerTete;
    hit.chocpowerMember = t.chocpowerMember;
    hit.chocpowerSmallMember = t.chocpowerSmallMember;
    hit.CoupArme = b.clip("clash1");
    hit.CoupArme2 = b.clip("clash2");
    hit.CoupArme3 = b.clip("clash3");
    hit.CoupStickman1 = b.clip("hit1");
    hit.CoupStickman2 = b.clip("hit2");
    hit.CoupStickman3 = b.clip("hit3");
}

} // namespace

// ------------------------------------------------------------------ looks

namespace {
// A flash as the player asked for it: with calm effects, dimmer and smaller.
void calmFlash(ParticleSystem& p) {
    // The scale is applied once, to values already set, so this must come after the colours and
    // sizes or they would overwrite it. Opacity falls in full proportion and size by half as much:
    // at 0.4 the alpha is multiplied by 0.4 and the size by 0.5 + 0.2 = 0.7. At 1 or above nothing
    // changes.
    const float k = palette::flashScale;
    if (k >= 1) return;
    p.startColor.a *= k;
    p.endColor.a *= k;
    p.startSize *= 0.5f + 0.5f * k;
    p.endSize *= 0.5f + 0.5f * k;
}
} // namespace

// Three inks follow the side and the rest look the same on both. SideDark goes 45% of the way from
// the side's colour to the palette's ink, SideLight 55% of the way to white.
Color inkColor(Ink ink, bool red) {
    Color side = red ? palette::Red : palette::Blue;
    switch (ink) {
    case Ink::Side: return side;
    case Ink::SideDark: return lerp(side, palette::Ink, 0.45f);
    case Ink::SideLight: return lerp(side, Color::white(), 0.55f);
    case Ink::Steel: return {0.82f, 0.85f, 0.90f};
    case Ink::SteelDark: return {0.48f, 0.52f, 0.60f};
    case Ink::Wood: return {0.55f, 0.36f, 0.20f};
    case Ink::Dark: return {0.16f, 0.17f, 0.22f};
    case Ink::Gold: return palette::Gold;
    case Ink::White: return {0.97f, 0.97f, 0.99f};
    }
    // Reached only by a value outside the listed inks, which is painted in the side's colour.
    return side;
}

// These members are defined here, outside their classes, so their code is generated in this one
// place. The defaulted copies work member by member, so a new field is copied without a change
// here.
Part::~Part() = default;
// Assigning a braced list replaces what was there; to add to a look that is already filled, use
// push_back, as the thrown spear does for its glowing line.
Parts& Parts::operator=(std::initializer_list<Part> list) {
    assign(list.begin(), list.end());
    return *this;
}
Colliders& Colliders::operator=(std::initializer_list<ColliderSpec> list) {
    assign(list.begin(), list.end());
    return *this;
}
PieceLook::PieceLook() = default;
PieceLook::PieceLook(const PieceLook&) = default;
PieceLook& PieceLook::operator=(const PieceLook&) = default;
PieceLook::~PieceLook() = default;
PlainTuning::PlainTuning() = default;
PlainTuning::~PlainTuning() = default;
PowerObjectSpec::PowerObjectSpec() = default;
PowerObjectSpec::PowerObjectSpec(const PowerObjectSpec&) = default;
PowerObjectSpec::~PowerObjectSpec() = default;

Part box(Vec2 size, Vec2 at, Ink ink, int order) { return placed(Shape::rect(size), at, ink, order); }
Part rounded(Vec2 size, Vec2 at, float radius, Ink ink, int order) {
    return placed(Shape::rounded(size, radius), at, ink, order);
}
Part disc(float diameter, Vec2 at, Ink ink, int order) { return placed(Shape::circle(diameter), at, ink, order); }
Part ring(float diameter, float width, Vec2 at, Ink ink, int order) {
    return placed(Shape::ring(diameter, width), at, ink, order);
}
Part capsule(Vec2 size, Vec2 at, Ink ink, int order) { return placed(Shape::capsule(size), at, ink, order); }
Part poly(std::vector<Vec2> points, Ink ink, int order) {
    return {outlined(Shape::polygon(std::move(points))), ink, order};
}
// Works on a copy of a finished part, so it can wrap any of the makers above.
Part glow(Part p) {
    p.shape.outlineWidth = 0;
    return p;
}

// Both ends are white and differ only in alpha, which leaves the hue to the ink passed when the
// part is drawn. headUp chooses which end of the gradient is the opaque one.
Part streak(Vec2 size, Vec2 at, Ink ink, int order, bool headUp) {
    const Color head = Color::white(), tail = Color::white().withAlpha(0);
    Shape s = headUp ? Shape::gradient(size, head, tail) : Shape::gradient(size, tail, head);
    s.offset = at;
    return {s, ink, order};
}

ColliderSpec boxCollider(Vec2 size, Vec2 at) { return {ColliderSpec::Kind::Box, size, at}; }
// Stores the diameter in both size fields; addLook halves it, because the engine's circle takes a
// radius.
ColliderSpec circleCollider(float diameter, Vec2 at) {
    return {ColliderSpec::Kind::Circle, {diameter, diameter}, at};
}

// Puts all parts and colliders on the one object, so they move as a single piece. Red mirrors the
// colliders along with the shapes; mirroring one without the other would make hits land beside the
// picture. Part orders count from kWeaponOrder, so they stack within a weapon.
void addLook(SceneObject& o, const PieceLook& look, bool red) {
    for (const Part& p : look.parts)
        o.addComponent<SpriteRenderer>(red ? mirrored(p.shape) : p.shape, inkColor(p.ink, red), kWeaponOrder + p.order);
    for (const ColliderSpec& c : look.colliders) {
        Vec2 at{red ? -c.offset.x : c.offset.x, c.offset.y};
        Collider* col = nullptr;
        // Diameter to radius: a circle collider of 0.75 becomes one of 0.375.
        if (c.kind == ColliderSpec::Kind::Box) col = &o.addComponent<BoxCollider>(c.size);
        else col = &o.addComponent<CircleCollider>(c.size.x * 0.5f);
        col->setOffset(at);
        col->setFriction(0.3f);
    }
}

// For a part whose colour is not simply its ink: the caller gives the colour and keeps the
// renderer to change it later. Mirroring and order follow the same rule as in addLook.
SpriteRenderer& addPart(SceneObject& o, const Part& part, Color color, bool red) {
    return o.addComponent<SpriteRenderer>(red ? mirrored(part.shape) : part.shape, color, kWeaponOrder + part.order);
}

// ------------------------------------------------------------------ one row, one side

int WeaponBuild::weaponLayer() const { return layers::weapon(side.red && !side.twoPlayerSurvival); }
// In two-player survival a red side is given the same layers as blue, since both then fight on one
// side; otherwise each colour has its own.
int WeaponBuild::specialWeaponLayer() const { return layers::specialWeapon(side.red && !side.twoPlayerSurvival); }
// The counterpart of the layer choice above: in two-player survival the enemy's parts are the red
// ones for either fighter, otherwise those of the opposite colour.
int WeaponBuild::enemyPartsLayer() const { return side.twoPlayerSurvival ? layers::RedParts : layers::parts(!side.red); }

AudioClip* WeaponBuild::clip(const char* name) const { return scene.runtime().audio().clip(name); }

// Slots holds two pointers to members of the weapon manager, one per side, and the side picks
// which field is written. With the spear's main slots, blue fills Spear1 and red fills Spear2. A
// second call on the same slot replaces the object stored there.
void fillSlot(const WeaponBuild& b, Slots slots, SceneObject* o) {
    Slot slot = b.red() ? slots.red : slots.blue;
    DUEL_ASSERT(slot, "a weapon object fills its manager field");
    b.manager.*slot = o;
}

// The suffix tells side and hand apart: "Spear" becomes Spear1 and Spear11 for blue's main and
// second piece, Spear2 and Spear22 for red's.
std::string objectName(const WeaponBuild& b, const char* base, bool second) {
    const char* suffix = b.red() ? (second ? "22" : "2") : (second ? "11" : "1");
    return std::string(base) + suffix;
}

// ------------------------------------------------------------------ pieces

Piece buildPiece(const WeaponBuild& b, const PieceSpec& spec) {
    DUEL_ASSERT(spec.look, "a weapon piece has its looks");
    const FighterRefs& f = b.side.own;
    const int index = spec.second ? 1 : 0;
    RigidBody* holder = holderBody(f, spec.mount, index);
    // The piece hangs under the fighter's root, not under the limb that holds it; the hinge below
    // is what ties it to the limb.
    SceneObject* o = b.scene.createObject(objectName(b, spec.base, spec.second), f.root);
    o->setTag(game::tags::Weapon);
    // A negative layer in the spec asks for the side's normal weapon layer.
    o->setLayer(spec.layer >= 0 ? spec.layer : b.weaponLayer());
    Vec2 at = holderPoint(f, spec.mount, index, holder);
    // The piece's origin is put on the holding point before the hinge is made, because the hinge's
    // anchor is that same origin. A piece left elsewhere would start with its joint pulled apart.
    o->transform().setPosition({at.x, at.y, 0});
    const bool onFoot = spec.mount == Mount::Feet && f.feet[index];
    // Footwear keeps to its lower leg; hand weapons start at their aim.
    o->transform().setAngle(onFoot ? f.feet[index]->transform().angle() : (b.red() ? -spec.aim : spec.aim));
    RigidBody::Def def;
    def.mass = spec.body.mass;
    def.gravityScale = spec.body.gravityScale;
    def.linearDrag = spec.body.linearDrag;
    def.angularDrag = spec.body.angularDrag;
    // Continuous collision keeps a thin, fast weapon from passing through a body between two
    // steps.
    def.continuous = true;
    auto& rb = o->addComponent<RigidBody>(def);
    addLook(*o, *spec.look, b.red());
    if (spec.hinged) {
        auto& hinge = o->addComponent<HingeJoint>();
        hinge.setConnectedBody(holder);
        hinge.setAnchor({0, 0});
        // Hand pieces get no limits and turn freely about the hand. A boot already starts at its
        // leg's angle, and its narrow limits keep it there.
        if (onFoot) {
            hinge.setUseLimits(true);
            hinge.setLimits({-kFootwearPlay, kFootwearPlay});
        }
    }
    if (spec.hits) addHits(b, *o, spec.hit);
    // Switched off once complete, so a fighter can own pieces that are not in use; whoever equips
    // the weapon activates it.
    o->setActive(false);
    return {o, &rb};
}

// Paints a glyph on a weapon and returns one renderer for the driver to control. If a glyph has
// several parts, the caller gets a hold on just that one.
SpriteRenderer* buildSymbol(const WeaponBuild& b, SceneObject& piece, Vec2 at, const PieceLook& glyph) {
    DUEL_ASSERT(!glyph.parts.empty(), "a symbol has its painted part");
    SceneObject* o = b.scene.createObject("symboleUlt", &piece);
    o->setTag(game::tags::Weapon);
    o->setLayer(piece.layer());
    o->transform().setLocalPosition({b.red() ? -at.x : at.x, at.y, 0});
    // A glyph drawn 0.4 across comes out at 0.4 x 1.6 = 0.64.
    o->transform().setLocalScale({kSymbolScale, kSymbolScale, 1});
    PieceLook look = glyph;
    // Works on a copy with the colliders removed, so the symbol is paint and cannot touch
    // anything.
    look.colliders.clear();
    // Raises the glyph above the weapon's own parts: a glyph part of order 0 is drawn at
    // kWeaponOrder + 6, over weapon parts of order 5 or less.
    for (Part& p : look.parts) p.order += kSymbolOrder;
    addLook(*o, look, b.red());
    return o->getComponent<SpriteRenderer>();
}

// Makes an empty, switched-off holder on a weapon; the caller adds what it shows. Particles set to
// play on enable then start each time the holder is activated.
SceneObject* buildEffect(const WeaponBuild& b, SceneObject& parent, const char* name, Vec2 at) {
    SceneObject* o = b.scene.createObject(name, &parent);
    o->setTag(game::tags::Weapon);
    o->setLayer(parent.layer());
    o->transform().setLocalPosition({b.red() ? -at.x : at.x, at.y, 0});
    o->setActive(false);
    return o;
}

ParticleSystem& addParticles(SceneObject& o, const Particles& p) {
    auto& ps = o.addComponent<ParticleSystem>();
    // A burst count above zero makes this a single puff: no loop, a short duration and room for
    // exactly the burst. Otherwise it is an endless stream whose room is rate times lifetime,
    // rounded up, plus 8 spare: 40 a second living 0.5 seconds need 20, so 28 are reserved.
    const bool burst = p.burst > 0;
    // Room for every particle alive at once, reserved now: the fight allocates nothing for them.
    ps.maxParticles = burst ? p.burst : int(std::ceil(p.rate * p.lifetime)) + 8;
    ps.loop = !burst;
    ps.playOnEnable = true;
    ps.duration = burst ? 0.1f : 1.0f;
    ps.burstOnPlay = p.burst;
    ps.rateOverTime = p.rate;
    ps.startSpeed = p.speed;
    ps.speedRandomness = p.speedRandomness;
    ps.startLifetime = p.lifetime;
    ps.startSize = p.size;
    ps.endSize = p.endSize;
    ps.spawnRadius = p.spawnRadius;
    ps.gravity = p.gravity;
    ps.startColor = p.from;
    ps.endColor = p.to;
    // This order is used as given, so the caller adds kWeaponOrder itself, unlike the orders of
    // parts.
    ps.sortingOrder = p.order;
    return ps;
}

RigidBody* holderOf(const WeaponBuild& b, Mount mount, int index) { return holderBody(b.side.own, mount, index); }

// Passes the holder as well, because its position is the last resort when the fighter has no arm
// tip.
Vec2 holdingPoint(const WeaponBuild& b, Mount mount, int index) {
    return holderPoint(b.side.own, mount, index, holderBody(b.side.own, mount, index));
}

// Builds three lines, halo, casing and charge, under one turned and stretched gauge object, and
// returns the charge line. The driver moves that line's end in units of charge, and the gauge's
// transform turns those into a length on the weapon.
LineRenderer& buildChargeLine(const WeaponBuild& b, SceneObject& piece, const ChargeLineSpec& spec) {
    Scene& scene = b.scene;
    const bool red = b.red();
    SceneObject* gauge = scene.createObject(spec.name, &piece);
    gauge->transform().setLocalPosition({spec.at.x, spec.at.y, 0});
    // The charge runs from 0 towards `full`; turned and stretched so that it grows along +y.
    gauge->transform().setLocalAngle(spec.full < 0 ? 180 : 0);
    // Length per unit of charge: a full charge of -3.4 over a length of 2.205 gives about 0.65, so
    // half a charge, -1.7, reaches about 1.1 along the blade. spec.full must not be zero, as it is
    // the divisor here.
    const float fill = spec.length / std::abs(spec.full);
    gauge->transform().setLocalScale({1, fill, 1});
    // An empty name puts the line on the gauge object itself; a named line gets a child, which
    // inherits the same turn and stretch.
    auto line = [&](const std::string& name, float width, Color c, int order) -> LineRenderer& {
        SceneObject* holder = name.empty() ? gauge : scene.createObject(name, gauge);
        auto& l = holder->addComponent<LineRenderer>();
        l.useWorldSpace = false;
        // Both points start at zero, so the line has no length until it is given a charge.
        l.points = {{0, 0, 0}, {0, 0, 0}};
        // Makes up for the gauge's stretch, which would otherwise affect the width: with a fill of
        // 0.25 the width set is doubled.
        l.startWidth = l.endWidth = width / std::sqrt(fill);
        l.startColor = l.endColor = c;
        l.sortingOrder = order;
        return l;
    };
    const Color fillEnd = lerp(inkColor(Ink::Side, red), Color::white(), 0.3f);
    const std::string base = spec.name;
    LineRenderer& halo = line(base + " Halo", spec.halo, inkColor(Ink::SideLight, red), kWeaponOrder - 1);
    LineRenderer& casing =
        line(base + " Casing", spec.casing, inkColor(Ink::SideDark, red).withAlpha(0.7f), kWeaponOrder + 2);
    LineRenderer& charge = line("", spec.width, inkColor(Ink::Side, red), kWeaponOrder + 2);
    // The helper sets both ends to one colour, so the lighter tip has to be set after it.
    charge.endColor = fillEnd;
    // Hands the three lines to the component that keeps them in step with the charge. The point at
    // which it reads ready stays at the component's own default here.
    auto& reads = gauge->addComponent<game::ChargeGauge>();
    reads.line = &charge;
    reads.full = spec.full;
    reads.casing = &casing;
    reads.halo = &halo;
    reads.fillEnd = fillEnd;
    reads.readyColour = spec.ready;
    return charge;
}

// Gives a driver its side and sticks; true in PlayerOneOrTwo means red.
void wireDriver(const WeaponBuild& b, game::WeaponFrame& d) {
    d.PlayerOneOrTwo = b.red();
    d.leftJoystick = b.side.leftStick;
    d.rightJoystick = b.side.rightStick;
}

// ------------------------------------------------------------------ plain weapons

PlainPieces buildPlainPieces(const WeaponBuild& b, const PlainTuning& t) {
    // One layer is chosen for the whole pair, so both boots, or both hand pieces, meet the same
    // things.
    const bool footwear = t.mount == Mount::Feet;
    // Boots count as the fighter's own feet at a knock-out.
    const int layer = footwear ? b.specialWeaponLayer() : b.weaponLayer();
    PlainPieces p;
    p.main = buildPiece(b, {t.base, false, &t.mainLook, t.body, t.hit, t.mount, t.aim, layer});
    fillSlot(b, t.main, p.main.object);
    // The blue slot alone tells whether there is a second piece. A weapon with one must name the
    // red slot too, or fillSlot stops at its assertion when red is built.
    if (t.second.blue) {
        // The other hand's piece leans the opposite way at half the angle: an aim of -55 gives it
        // 27.5, and buildPiece negates both for red. Boots keep the same aim for both feet.
        p.second = buildPiece(b, {t.base, true, &t.secondLook, t.body, t.hit, t.mount, footwear ? t.aim : -t.aim * 0.5f,
                                  layer});
        fillSlot(b, t.second, p.second.object);
    }
    return p;
}

PlainPieces buildPlainWeapon(const WeaponBuild& b, const PlainTuning& t) {
    // The plain case: the same build with the standard driver.
    return buildPlainWeapon(b, t, &plainDriver<game::PlainWeapon>);
}

PlainPieces buildPlainWeapon(const WeaponBuild& b, const PlainTuning& t, PlainDriver driver) {
    PlainPieces p = buildPlainPieces(b, t);
    // The driver sits on the main piece and reaches the other one through companion, so both
    // pieces must be built before it is added.
    driver(b, p.main, t.maniment).companion = p.second.body;
    return p;
}

// ------------------------------------------------------------------ pools and power objects

SceneObject* poolRoot(const WeaponBuild& b) {
    const char* name = b.red() ? kPoolRootRed : kPoolRootBlue;
    // Each side has one root, made on first use and found again afterwards. The search includes
    // inactive objects, or a switched-off root would be missed and a second one made. The root has
    // no parent, so pooled objects do not move with a fighter.
    if (SceneObject* root = b.scene.findIncludingInactive(name)) return root;
    return b.scene.createObject(name);
}

SceneObject* buildPowerObject(const WeaponBuild& b, const PowerObjectSpec& spec) {
    DUEL_ASSERT(spec.lifeSteps > 0, "a power object has a lifetime, or nothing may ever switch it off");
    SceneObject* o = b.scene.createObject(spec.name, spec.parent);
    o->setTag(game::tags::Weapon);
    o->setLayer(b.weaponLayer());
    // The kinematic flag wins over the spec's body type, and the next lines then drop gravity for
    // it.
    const BodyType type = spec.kinematic ? BodyType::Kinematic : spec.type;
    RigidBody::Def def{type, spec.mass};
    def.gravityScale = type == BodyType::Kinematic ? 0.0f : spec.gravityScale;
    def.linearDrag = spec.linearDrag;
    def.continuous = true;
    o->addComponent<RigidBody>(def);
    addLook(*o, spec.look, b.red());
    if (spec.hits) {
        addHits(b, *o, spec.hit);
        // addHits has just set the fighter's own arm tip; it is cleared again unless the spec asks
        // for hits to affect that arm.
        if (!spec.stunsOwnArm) o->getComponent<game::WeaponCollisionManager>()->PlayerBout = nullptr;
    }
    // Counts in steps and ends the object's use, which is why the lifetime must be above zero.
    o->addComponent<Lifetime>(spec.lifeSteps);
    o->setActive(false);
    return o;
}

// Takes the spec by value because it rewrites the name and parent for each copy; a parent set by
// the caller is replaced by the pool root. Two blue objects named "Caisse" become "Caisse Bleu 1"
// and "Caisse Bleu 2". The optional list is added to, not cleared, so several pools can share it.
ObjectPool buildPool(const WeaponBuild& b, PowerObjectSpec spec, int count, std::vector<SceneObject*>* into) {
    const std::string base = spec.name + (b.red() ? " Rouge " : " Bleu ");
    spec.parent = poolRoot(b);
    ObjectPool pool;
    for (int i = 0; i < count; ++i) {
        spec.name = base + std::to_string(i + 1);
        SceneObject* o = buildPowerObject(b, spec);
        pool.add(o);
        if (into) into->push_back(o);
    }
    return pool;
}

// Builds a particle effect in one of two modes. With a lifetime it starts switched off and plays
// each time it is activated. Without one it stays active, and a burst with no rate then waits for
// the caller to play it.
Effect buildEffect(const WeaponBuild& b, const std::string& name, SceneObject* parent, int lifeSteps,
                   const ParticleLook& look) {
    SceneObject* o = b.scene.createObject(name, parent ? parent : poolRoot(b));
    auto& p = o->addComponent<ParticleSystem>();
    DUEL_ASSERT(look.maxParticles <= p.maxParticles, "an effect holds no more particles than a system has room for when built");
    p.maxParticles = look.maxParticles;
    p.burstOnPlay = look.burst;
    p.rateOverTime = look.rate;
    // Any rate makes the effect a loop; with no rate it is a burst over in 0.05 seconds.
    p.loop = look.rate > 0;
    p.duration = look.rate > 0 ? 1.0f : 0.05f;
    p.playOnEnable = lifeSteps > 0 || look.rate > 0;
    p.startSpeed = look.speed;
    p.speedRandomness = look.speedRandomness;
    p.coneAngle = look.cone;
    p.spawnRadius = look.spawnRadius;
    p.startLifetime = look.lifetime;
    p.lifetimeRandomness = look.lifetimeRandomness;
    p.startSize = look.size;
    p.endSize = look.endSize;
    p.gravity = look.gravity;
    p.startColor = look.start;
    p.endColor = look.end;
    if (look.flash) calmFlash(p);
    p.sortingOrder = kWeaponOrder + look.order;
    if (lifeSteps > 0) {
        o->addComponent<Lifetime>(lifeSteps);
        o->setActive(false);
    }
    return {o, &p};
}

// Makes a round trigger area that pushes without blocking, and its mask limits the push to the
// enemy's parts. No strength is set here; the effector and its circle are both returned so that
// the caller can set force and reach.
KnockBackField buildKnockBackField(const WeaponBuild& b, SceneObject& head, Vec2 at) {
    SceneObject* o = b.scene.createObject("KnockBack", &head);
    o->setLayer(head.layer());
    o->transform().setLocalPosition({b.red() ? -at.x : at.x, at.y, 0});
    auto& area = o->addComponent<CircleCollider>(0.5f);
    area.setTrigger(true);
    area.setUsedByEffector(true);
    auto& field = o->addComponent<PointEffector>();
    field.forceMode = EffectorForceMode::Constant;
    field.colliderMask = layerBit(b.enemyPartsLayer());
    return {&field, &area};
}

// Builds an explosion as two objects: the looks, with flash and sparks, and the hits, with the
// damaging circle and the push field. Each has its own lifetime, so the harm can end well before
// the sparks do.
Blast buildBlast(const WeaponBuild& b, const BlastSpec& spec, SceneObject* parent) {
    const bool red = b.red();
    const std::string name = std::string(spec.name) + (red ? " Rouge" : " Bleu");
    Blast blast;
    SceneObject* looks = b.scene.createObject(name, parent);
    auto& flash = looks->addComponent<ParticleSystem>();
    flash.maxParticles = 4;
    flash.playOnEnable = true;
    flash.duration = 0.02f;
    flash.burstOnPlay = 2;
    flash.startSpeed = 0;
    flash.startLifetime = spec.flashSeconds;
    flash.lifetimeRandomness = 0;
    // The flash opens at 60% of its diameter and grows to the full one while it fades: 3 to 5 for
    // a diameter of 5.
    flash.startSize = spec.flashDiameter * 0.6f;
    flash.endSize = spec.flashDiameter;
    flash.startColor = lerp(inkColor(spec.flash, red), Color::white(), 0.5f).withAlpha(0.95f);
    flash.endColor = inkColor(Ink::Side, red).withAlpha(0);
    flash.sortingOrder = kWeaponOrder + 5;
    // Calm effects dim the flash alone; the sparks keep their brightness.
    calmFlash(flash);
    auto& sparks = looks->addComponent<ParticleSystem>();
    sparks.maxParticles = spec.sparks + 4;
    sparks.playOnEnable = true;
    sparks.duration = 0.02f;
    sparks.burstOnPlay = spec.sparks;
    sparks.startSpeed = spec.sparkSpeed;
    sparks.speedRandomness = 0.6f;
    sparks.startLifetime = spec.sparkSeconds;
    sparks.lifetimeRandomness = 0.4f;
    sparks.startSize = 0.34f;
    sparks.endSize = 0.04f;
    sparks.gravity = 9;
    sparks.startColor = inkColor(spec.spark, red);
    sparks.endColor = inkColor(Ink::Side, red).withAlpha(0);
    sparks.sortingOrder = kWeaponOrder + 6;
    looks->addComponent<Lifetime>(spec.lookSteps);
    looks->setActive(false);
    blast.looks = looks;

    PowerObjectSpec hits;
    hits.name = name + " Collider";
    // The painted ring has the same diameter as the collider, so what is seen matches what hits.
    hits.look.parts = {glow(ring(spec.hitDiameter, 0.08f, {0, 0}, spec.flash))};
    hits.look.colliders = {circleCollider(spec.hitDiameter, {0, 0})};
    hits.lifeSteps = spec.hitSteps;
    hits.gravityScale = 0;
    hits.hits = true;
    hits.hit = spec.hit;
    // Tied to the looks, the hits become their child and are handed to the component added below.
    // Otherwise they stand apart, and the caller has to place and activate them as well.
    if (spec.hitsWithLooks) hits.parent = looks;
    blast.hits = buildPowerObject(b, hits);
    if (spec.hitsWithLooks) looks->addComponent<game::explsionActiveKnockBack>().KnockBack = blast.hits;
    // It stands where it went off, whatever it meets.
    blast.hits->getComponent<RigidBody>()->setConstraints(FreezeAll);
    // The field is a child of the hits, so it goes on and off with them.
    blast.field = buildKnockBackField(b, *blast.hits, {0, 0});
    return blast;
}

ParticleSystem& addStream(const WeaponBuild& b, SceneObject& o, const StreamSpec& spec) {
    const bool red = b.red();
    auto& ps = o.addComponent<ParticleSystem>();
    // The capacity is the caller's to work out here, unlike in addParticles: it should cover rate
    // times lifetime, so 60 a second living 0.5 seconds need at least 30.
    ps.maxParticles = spec.capacity;
    ps.loop = true;
    ps.playOnEnable = true;
    ps.rateOverTime = float(spec.rate);
    ps.startSpeed = spec.speed;
    ps.speedRandomness = spec.speedRandomness;
    ps.coneAngle = spec.cone;
    ps.spawnRadius = spec.spawnRadius;
    ps.startLifetime = spec.seconds;
    ps.startSize = spec.size;
    ps.endSize = spec.endSize;
    // The inks follow the side, while the alphas come from the spec and replace the ink's own.
    ps.startColor = inkColor(spec.from, red).withAlpha(spec.fromAlpha);
    ps.endColor = inkColor(spec.to, red).withAlpha(spec.toAlpha);
    ps.sortingOrder = spec.order;
    return ps;
}

} // namespace content::weapons
