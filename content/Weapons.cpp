/*
 * Builds one side's weapons into the scene and stores them in the manager's slots and pools. Each
 * weapon is described as data: shapes, colliders, body, hit strength and manager slots, laid out
 * for the blue side and mirrored for red. buildWeapons turns that data into objects through
 * buildPiece, which places a piece at the fighter's hand or foot, hinges it there and adds its
 * looks and hit component; a driver component is then added for steering. The sword has its own
 * builder because of its gauge and jet. The fighter must exist first, since pieces take their
 * pose, parent and hinge body from it. Pieces and pooled objects start inactive.
 */
#include "content/Weapons.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/FighterPrefab.h"
#include "content/Palette.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/fighters/ParticleAutoDisable.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/weapons/Boot.h"
#include "game/weapons/PlainWeapon.h"
#include "game/weapons/Sword.h"
#include "game/weapons/WeaponManager.h"

namespace content {
namespace {

using namespace eng;
using game::WeaponManager;
using Slot = WeaponManager::Slot;

namespace layers = game::layers;
// The base that each part's own order is added to. Held weapons use 20 to 24, the sword's jet 19
// and the sparks 60, so a new part order should stay well under 40 to remain behind the sparks.
constexpr int kWeaponOrder = 20;         // in front of the fighters
constexpr float kOutline = 0.05f;
constexpr float kFootwearPlay = 5;       // degrees a boot may turn on its ankle

// ------------------------------------------------------------------ looks

// Colour roles of a weapon's parts; the side colour leads, the rest are shared materials.
enum class Ink { Side, SideDark, SideLight, Steel, SteelDark, Wood, Dark, Gold, White };

// Only the three Side roles depend on `red`; the other materials look the same on both sides.
// SideDark goes 45% of the way from the side colour to the palette's ink, SideLight 55% of the way
// to white.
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
    // Reached only by a value outside the enumerators; it keeps every path returning a colour.
    return side;
}

// One drawn layer of a weapon. The catalogue fills it through the small makers below, which add
// the outline, so a part without one has to go through glow afterwards.
struct Part {
    Shape shape;   // weapon-local units, blue side (the red side is mirrored)
    Ink ink;
    int order = 0; // on top of the weapon's base order
};

// Works on a copy, so a shape used in several parts is never changed behind the caller's back. The
// width is absolute: a small part gets as thick an outline as a large one.
Shape outlined(Shape s) {
    s.outlineWidth = kOutline;
    s.outlineColor = palette::Ink;
    return s;
}
// An outlined shape moved to `at` in the weapon's own units.
Part placed(Shape s, Vec2 at, Ink ink, int order) {
    // The position goes into the shape's offset, whereas poly writes it straight into its points.
    // That is why mirrored has to flip both.
    s.offset = at;
    return {outlined(s), ink, order};
}
Part box(Vec2 size, Vec2 at, Ink ink, int order = 0) { return placed(Shape::rect(size), at, ink, order); }
Part rounded(Vec2 size, Vec2 at, float radius, Ink ink, int order = 0) {
    return placed(Shape::rounded(size, radius), at, ink, order);
}
Part disc(float diameter, Vec2 at, Ink ink, int order = 0) { return placed(Shape::circle(diameter), at, ink, order); }
Part ring(float diameter, float width, Vec2 at, Ink ink, int order = 0) {
    return placed(Shape::ring(diameter, width), at, ink, order);
}
Part capsule(Vec2 size, Vec2 at, Ink ink, int order = 0) { return placed(Shape::capsule(size), at, ink, order); }
Part poly(std::vector<Vec2> points, Ink ink, int order = 0) { return {outlined(Shape::polygon(std::move(points))), ink, order}; }

// A shape drawn without outline (glows, cores).
Part glow(Part p) {
    // Has to wrap the finished part, because the makers always set an outline: glow(disc(...))
    // takes off what disc put on.
    p.shape.outlineWidth = 0;
    return p;
}

// Flips a shape about the weapon's long axis: a point at (0.85, 1.85) goes to (-0.85, 1.85), and
// an offset of 0.12 to -0.12. Points keep their sequence, so a polygon's winding turns round with
// the flip. Boxes, discs and capsules are symmetric and need only the offset.
Shape mirrored(Shape s) {
    s.offset.x = -s.offset.x;
    for (Vec2& p : s.points) p.x = -p.x;
    return s;
}

// Collision shapes are listed apart from the drawn parts, so they can be fewer and simpler.
// Positions are in the same blue-side units as the parts, and addLook mirrors them for red.
struct ColliderSpec {
    enum class Kind { Box, Circle } kind = Kind::Box;
    Vec2 size{0.3f, 1};   // circle: diameter in size.x
    Vec2 offset;
};
ColliderSpec boxCollider(Vec2 size, Vec2 at) { return {ColliderSpec::Kind::Box, size, at}; }
// Stores the diameter, like the drawn discs, so the same number can be used for a disc and its
// collider; addLook halves it into the radius.
ColliderSpec circleCollider(float diameter, Vec2 at) { return {ColliderSpec::Kind::Circle, {diameter, diameter}, at}; }

struct PieceLook {
    std::vector<Part> parts;
    std::vector<ColliderSpec> colliders;
};

// ------------------------------------------------------------------ tuning

struct BodyTuning {
    // The catalogue fills this by position, as {mass, gravityScale, linearDrag, angularDrag}. All
    // four are floats, so swapping two fields here would still compile and quietly change each
    // weapon that sets its own body.
    float mass = 0.45f;
    float gravityScale = 0.3f;
    float linearDrag = 0.3f;
    float angularDrag = 1.5f;
};

// Hit strength of the weapon's parts (see WeaponCollisionManager): DAMAGE is the health one
// hit takes (a head takes DAMAGE / 1.2, the torso DAMAGE / 1.5, a limb DAMAGE / 2).
struct HitTuning {
    // Also filled by position: damage first, then the push against a weapon, the head, a limb and
    // a small limb. With the divisors above, the default 0.032 costs about 0.027 of the bar on a
    // head, 0.021 on the torso and 0.016 on a limb.
    float DAMAGE = 0.032f;
    float chocpowerWeapon = 2.0f;
    float chocpowerTete = 1.8f;
    float chocpowerMember = 1.4f;
    float chocpowerSmallMember = 1.4f;
};

enum class Mount { Hands, Feet };

// One weapon of the catalogue driven by the plain weapon component (or the boots'): which
// manager fields it fills, how it hangs, its body, hits, steering and looks.
struct WeaponTuning {
    // Indexes the name table in buildPlainWeapon, so it must lie within that table (up to 31); it
    // is not checked there. The value 8 also selects the Boot driver.
    int number = 0;
    // Pointers to WeaponManager members, so one builder can fill any slot. `blue` and `red` must
    // both be set, as they are written through without a check. A null second slot means the
    // weapon has one piece, and `second` is then ignored.
    Slot blue = nullptr, blueSecond = nullptr, red = nullptr, redSecond = nullptr;
    Mount mount = Mount::Hands;
    float aim = -35;   // starting angle from straight up, blue side (the red side is mirrored)
    BodyTuning body;
    HitTuning hit;
    float maniment = 260;
    PieceLook main, second;
};

// The sword, complete: blade, guard, grip, pommel, the gauge line along the blade and the jet
// of the dash at the pommel.
struct SwordTuning {
    // A blade light enough that a dash thrusts it rather than flinging the whole fighter
    // across the arena (and onto the far spikes when it misses).
    BodyTuning body{0.5f, 0.25f, 0.3f, 1.5f};
    // A head hit takes 1/30 of the bar and throws the head back hard. Bodies that stay tangled
    // trade hits at every new touch, both ways; a bar that lasts some 25 of those leaves the
    // round to the side that lands more dashes (docs/balance.md).
    HitTuning hit{0.04f, 2.0f, 2.2f, 1.6f, 1.6f};
    float speed2 = 30;         // dash speed: 15 units/s at full reach
    float aim = -35;
    float bladeLength = 2.45f; // from the guard to the start of the point
    float bladeWidth = 0.28f;
    float pointLength = 0.42f;
    float guardWidth = 0.95f;
    float guardHeight = 0.17f;
    float gripLength = 0.55f;
    float pommel = 0.26f;
    float gaugeWidth = 0.09f;  // the gauge line inside the blade
    float gaugeFill = 0.9f;    // share of the blade a full gauge covers
    Color gaugeStart{1.0f, 0.82f, 0.25f, 1};   // the line's own colour (black while dashing)
    Color gaugeEnd{1.0f, 0.95f, 0.7f, 1};
    int jetRate = 110;         // particles per second while dashing
    float jetSpeed = 7;
    float jetLifetime = 0.22f;
    float jetSize = 0.4f;
};

// ------------------------------------------------------------------ building

struct Built {
    // Hands the body back along with the object, so that buildSword can wire it into the sword
    // component without looking it up again.
    SceneObject* object = nullptr;
    RigidBody* body = nullptr;
};

// A null object gives the origin rather than a crash.
Vec2 positionOf(const SceneObject* o) { return o ? o->transform().position().xy() : Vec2{}; }

// The body a piece hangs from: the arm tip, the other hand, a foot; the torso while the
// fighter has no such body.
RigidBody* holderBody(const FighterRefs& f, Mount mount, int index) {
    // `index` is 0 for the main piece and 1 for the second. Each test falls through to the next,
    // so a foot that is absent or has no body leads on to the off hand (second piece only), then
    // the arm tip, then the torso. The result is null only if the torso is null too.
    if (mount == Mount::Feet && f.feet[index])
        if (auto* rb = f.feet[index]->getComponent<RigidBody>()) return rb;
    if (index == 1 && f.offHand)
        if (auto* rb = f.offHand->getComponent<RigidBody>()) return rb;
    if (f.armTipBody) return f.armTipBody;
    return f.torso;
}

// The ankle: the centre of the lower leg's bottom cap (a lower leg's +y points up to the knee).
Vec2 ankleOf(const SceneObject* shin) {
    // A capsule's size includes its round caps, so the cap centre lies half of (height minus
    // width) from the middle: 1.0 tall and 0.3 wide puts it 0.35 below. transformPoint then
    // applies the leg's position and rotation. Without a capsule the result is the leg's own
    // position.
    auto* capsule = shin->getComponent<CapsuleCollider>();
    float half = capsule ? (capsule->size().y - capsule->size().x) * 0.5f : 0.0f;
    return shin->transform().transformPoint({0, -half, 0}).xy();
}

// Chooses in the same order as holderBody, so that the piece starts at the body it is hinged to;
// change the two together. The holder's own position is the last resort, for a fighter without an
// arm tip object, and a null holder gives the origin.
Vec2 holderPoint(const FighterRefs& f, Mount mount, int index, RigidBody* holder) {
    if (mount == Mount::Feet && f.feet[index]) return ankleOf(f.feet[index]);
    if (index == 1 && f.offHand) return positionOf(f.offHand);
    if (f.armTip) return positionOf(f.armTip);
    return holder ? holder->position() : Vec2{};
}

// All parts become renderers on one object and all colliders belong to one body, so a weapon piece
// is rigid however many shapes it is drawn with. The colours are worked out here, which lets both
// sides share one look.
void addLook(SceneObject& o, const PieceLook& look, bool red) {
    for (const Part& p : look.parts)
        o.addComponent<SpriteRenderer>(red ? mirrored(p.shape) : p.shape, inkColor(p.ink, red), kWeaponOrder + p.order);
    for (const ColliderSpec& c : look.colliders) {
        // Box and circle are symmetric, so moving the centre across is all the mirroring a
        // collider needs: the axe head at x 0.42 sits at -0.42 for red.
        Vec2 at{red ? -c.offset.x : c.offset.x, c.offset.y};
        Collider* col = nullptr;
        if (c.kind == ColliderSpec::Kind::Box) col = &o.addComponent<BoxCollider>(c.size);
        else col = &o.addComponent<CircleCollider>(c.size.x * 0.5f);
        col->setOffset(at);
        col->setFriction(0.3f);
    }
}

// Copies the references from `side` as they stand now, so the spark, the bars and both fighters
// have to be in place before the weapons are built. The same spark object is given to every piece
// of the side.
void addHits(Scene& scene, SceneObject& o, const WeaponSide& side, const HitTuning& t) {
    AudioSystem& audio = scene.runtime().audio();
    auto& hit = o.addComponent<game::WeaponCollisionManager>();
    // Every contact counts: the layers keep a weapon away from its own fighter and side.
    hit.AttackOnlyEnnemy = false;
    hit.BlueObject = !side.red;
    hit.RedObject = side.red;
    hit.collision = side.spark;
    hit.PlayerBout = side.own->armTip;
    // A side may be built without an opponent; the torso reference is then null.
    hit.CorpsDeAutreStick = side.enemy ? side.enemy->torso : nullptr;
    hit.AutreJoueur = side.enemyBar;
    hit.DAMAGE = t.DAMAGE;
    hit.chocpowerWeapon = t.chocpowerWeapon;
    hit.chocpowerTete = t.chocpowerTete;
    hit.chocpowerMember = t.chocpowerMember;
    hit.chocpowerSmallMember = t.chocpowerSmallMember;
    hit.CoupArme = audio.clip("clash1");
    hit.CoupArme2 = audio.clip("clash2");
    hit.CoupArme3 = audio.clip("clash3");
    hit.CoupStickman1 = audio.clip("hit1");
    hit.CoupStickman2 = audio.clip("hit2");
    hit.CoupStickman3 = audio.clip("hit3");
}

// A weapon piece: a dynamic body at the holder, hinged to it at the grip, tagged "arme" on
// the side's weapon layer, with its looks, colliders and hit component; inactive.
Built buildPiece(Scene& scene, const WeaponSide& side, const std::string& name, const PieceLook& look,
                 const BodyTuning& body, const HitTuning& hits, Mount mount, int index, float aim, int layer) {
    // Dereferenced without a check here; buildWeapons asserts that the fighter and its root exist.
    const FighterRefs& f = *side.own;
    RigidBody* holder = holderBody(f, mount, index);
    // The parent is the fighter's root, not the hand or foot. Only the hinge ties the piece to its
    // holder, so it can swing freely instead of copying the holder's transform.
    SceneObject* o = scene.createObject(name, f.root);
    o->setTag(game::tags::Weapon);
    o->setLayer(layer);
    Vec2 at = holderPoint(f, mount, index, holder);
    // Position and angle are set before the body and the hinge are added, so both are created with
    // the grip already on the holder's point.
    o->transform().setPosition({at.x, at.y, 0});
    // Asks for a real foot as well as the mount. Footwear on a fighter without that foot is
    // treated like a hand weapon: it starts at its aim and its hinge has no limits.
    const bool onFoot = mount == Mount::Feet && f.feet[index];
    // Footwear keeps to its lower leg; hand weapons start at their aim.
    o->transform().setAngle(onFoot ? f.feet[index]->transform().angle() : (side.red ? -aim : aim));
    RigidBody::Def def;
    def.mass = body.mass;
    def.gravityScale = body.gravityScale;
    def.linearDrag = body.linearDrag;
    def.angularDrag = body.angularDrag;
    // Continuous collision detection, because a thin blade swung fast could otherwise pass through
    // a target between two physics steps.
    def.continuous = true;
    auto& rb = o->addComponent<RigidBody>(def);
    addLook(*o, look, side.red);
    auto& hinge = o->addComponent<HingeJoint>();
    hinge.setConnectedBody(holder);
    // The piece's own origin is the pivot. That is why the looks are drawn around the grip or the
    // ankle at (0, 0): shifting a look's coordinates shifts where the weapon is held.
    hinge.setAnchor({0, 0});
    if (onFoot) {
        // Only footwear is limited, so that it turns with the leg. A hand weapon's hinge stays
        // free to go right round.
        hinge.setUseLimits(true);
        hinge.setLimits({-kFootwearPlay, kFootwearPlay});
    }
    addHits(scene, *o, side, hits);
    o->setActive(false);
    return {o, &rb};
}

// A template because it only needs Boot and PlainWeapon to have fields of the same names. True in
// PlayerOneOrTwo stands for the red side.
template <class Driver> void addPlainDriver(SceneObject& o, const WeaponSide& side, float maniment) {
    auto& d = o.addComponent<Driver>();
    d.PlayerOneOrTwo = side.red;
    d.leftJoystick = side.leftStick;
    d.rightJoystick = side.rightStick;
    d.maniment = maniment;
}

void buildPlainWeapon(Scene& scene, WeaponManager& wm, const WeaponSide& side, const WeaponTuning& t) {
    const bool footwear = t.mount == Mount::Feet;
    // Boots count as the fighter's own feet at a knock-out.
    const int layer = footwear ? layers::specialWeapon(side.red) : layers::weapon(side.red);
    // Picking the slots by side up front lets the rest of the function ignore which manager fields
    // it writes.
    Slot mainSlot = side.red ? t.red : t.blue;
    Slot secondSlot = side.red ? t.redSecond : t.blueSecond;
    // Only number 8 gets the Boot driver. Chaussure, number 11, is also mounted on the feet but is
    // steered by PlainWeapon.
    const bool boot = t.number == 8;

    // Indexed by WeaponTuning::number; the empty first entry makes the numbers start at 1. The
    // entries must keep their places, since inserting a name in the middle would rename every
    // weapon after it.
    static const char* const kNames[] = {
        "", "Sword", "Marteau", "Grappin", "Shoot", "Baguette", "Yoyo", "Arc", "Boot", "Punch", "IceCream",
        "Chaussure", "Knife", "Guitare", "Katana", "Bomb", "PortalGun", "Faux", "Scie", "Hache", "Lance", "Sniper",
        "Bouclier", "Gauntlet", "Spear", "Lightsaber", "Bazouka", "Pioche", "Shuriken", "IronHand", "Pinceau",
        "electricAxe"};
    std::string base = kNames[t.number];
    // Doubled for the second piece, so the objects are called Marteau1 and Marteau11 for blue,
    // Marteau2 and Marteau22 for red, like the manager's fields.
    std::string suffix = side.red ? "2" : "1";

    Built main = buildPiece(scene, side, base + suffix, t.main, t.body, t.hit, t.mount, 0, t.aim, layer);
    if (boot) addPlainDriver<game::Boot>(*main.object, side, t.maniment);
    else addPlainDriver<game::PlainWeapon>(*main.object, side, t.maniment);
    wm.*mainSlot = main.object;
    if (secondSlot) {
        // Shares body, hits and steering with the main piece; only the look differs. In the other
        // hand it leans the opposite way at half the angle: an aim of -35 gives 17.5 for blue, and
        // buildPiece turns that into -17.5 for red.
        Built second = buildPiece(scene, side, base + suffix + suffix, t.second, t.body, t.hit, t.mount, 1,
                                  footwear ? t.aim : -t.aim * 0.5f, layer);
        if (boot) addPlainDriver<game::Boot>(*second.object, side, t.maniment);
        else addPlainDriver<game::PlainWeapon>(*second.object, side, t.maniment);
        wm.*secondSlot = second.object;
    }
}

// ------------------------------------------------------------------ the sword

void buildSword(Scene& scene, WeaponManager& wm, const WeaponSide& side, const SwordTuning& t) {
    // Heights are stacked up from the middle of the grip at y 0. With the defaults the guard sits
    // at 0.275, the blade runs from 0.36 to 2.81 and its point ends at 3.23. Changing one length
    // moves everything above it, including the collider and the gauge.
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
    // The box takes in only 70% of the tapering point, where a full-width box would stick out past
    // the drawn edge. By default it is 2.744 tall and ends at 3.104, a little short of the tip at
    // 3.23. Grip and pommel have no collider.
    look.colliders = {boxCollider({t.bladeWidth, t.bladeLength + t.pointLength * 0.7f},
                                  {0, bladeStart + (t.bladeLength + t.pointLength * 0.7f) * 0.5f}),
                      boxCollider({t.guardWidth, t.guardHeight}, {0, guardY})};
    const int layer = layers::weapon(side.red);
    Built blade = buildPiece(scene, side, side.red ? "Sword2" : "Sword1", look, t.body, t.hit, Mount::Hands, 0,
                             t.aim, layer);
    SceneObject* o = blade.object;

    // The gauge grows from the guard towards the point as Propulsion goes from 0 to -3.4.
    SceneObject* gauge = scene.createObject("Sword Charge", o);
    gauge->transform().setLocalPosition({0, bladeStart + 0.08f, 0});
    // Turned half round so that negative y runs up the blade, which lets the negative charge serve
    // as the line's end without a change of sign.
    gauge->transform().setLocalAngle(180);
    // Scales a full charge to the wanted length. 90% of the 2.45 blade is 2.205 units; divided by
    // 3.4 that gives a scale of about 0.65. The full line then ends near y 2.65, still below the
    // start of the point at 2.81.
    float fill = t.bladeLength * t.gaugeFill / -game::Sword::kGaugeFull;
    gauge->transform().setLocalScale({1, fill, 1});
    auto& line = gauge->addComponent<LineRenderer>();
    // The points are read in the gauge's own space, so the half turn and the scale above apply to
    // them.
    line.useWorldSpace = false;
    // Both ends start at the guard, so the gauge begins with no length.
    line.points = {{0, 0, 0}, {0, 0, 0}};
    // Makes up for the object's uneven scale, 1 across and `fill` along, by dividing by the square
    // root of their product: 0.09 becomes about 0.11. Keep it in step with setLocalScale.
    line.startWidth = line.endWidth = t.gaugeWidth / std::sqrt(fill);
    line.startColor = t.gaugeStart;
    line.endColor = t.gaugeEnd;
    // Above the blade (20) and its coloured core (21), but below the guard (23), which covers the
    // line's lower end.
    line.sortingOrder = kWeaponOrder + 2;

    // The jet blows out of the pommel, away from the point.
    SceneObject* gaz = scene.createObject("Gaz", o);
    gaz->transform().setLocalPosition({0, -t.gripLength * 0.5f - t.pommel * 0.5f, 0});
    gaz->transform().setLocalAngle(180);
    auto& jet = gaz->addComponent<ParticleSystem>();
    // Room to spare: 110 particles a second living 0.22 seconds make about 24 at once. Raising the
    // rate or the lifetime needs this limit checked again.
    jet.maxParticles = 64;
    jet.loop = true;
    jet.duration = 1;
    // Together with the inactive start below, this makes the jet blow as soon as its object is
    // activated, with no separate call to play it.
    jet.playOnEnable = true;
    jet.rateOverTime = float(t.jetRate);
    jet.startSpeed = t.jetSpeed;
    jet.speedRandomness = 0.4f;
    jet.coneAngle = 28;
    jet.startLifetime = t.jetLifetime;
    jet.startSize = t.jetSize;
    jet.endSize = 0.05f;
    jet.startColor = inkColor(Ink::SideLight, side.red);
    jet.endColor = inkColor(Ink::Side, side.red).withAlpha(0);
    // One below the weapon's base order, so the jet comes out from behind the pommel.
    jet.sortingOrder = kWeaponOrder - 1;
    gaz->setActive(false);

    // Added last because it is given the gauge line, the jet and the blade's body, which all have
    // to exist by now.
    auto& sword = o->addComponent<game::Sword>();
    sword.PlayerOneOrTwo = side.red;
    sword.leftJoystick = side.leftStick;
    sword.rightJoystick = side.rightStick;
    sword.rbSword = blade.body;
    sword.speed2 = t.speed2;
    sword.Gaz = gaz;
    sword.SwordCharge = &line;
    sword.Jambe1 = side.own->legs[0];
    sword.Jambe2 = side.own->legs[1];
    sword.PowerAbility = scene.runtime().audio().clip("dash");
    (side.red ? wm.Sword2 : wm.Sword1) = o;
}

// ------------------------------------------------------------------ the catalogue's looks

using W = WeaponManager;

// The base pattern for a two-handed weapon: the main piece carries the head, the second is a short
// stub of handle for the other hand. Slots left unset stay null, and tuning left unset keeps its
// default.
WeaponTuning hammer() {
    WeaponTuning t;
    t.number = 2;
    t.blue = &W::Marteau1, t.blueSecond = &W::Marteau11, t.red = &W::Marteau2, t.redSecond = &W::Marteau22;
    t.body = {0.8f, 0.35f, 0.3f, 1.2f};
    t.hit = {0.048f, 2.4f, 2.4f, 1.8f, 1.8f};
    // Raised from the default 260 along with the mass, which goes from 0.45 to 0.8. The guitar,
    // scythe and axes follow the same pattern.
    t.maniment = 420;
    t.main.parts = {rounded({0.18f, 2.3f}, {0, 0.95f}, 0.08f, Ink::Wood), rounded({1.35f, 0.78f}, {0, 2.25f}, 0.16f, Ink::Side, 2),
                    box({0.18f, 0.86f}, {-0.55f, 2.25f}, Ink::Steel, 3), box({0.18f, 0.86f}, {0.55f, 2.25f}, Ink::Steel, 3)};
    // The handle's box ends at y 1.9 and the head's begins at 1.86; the small overlap leaves no
    // gap for a limb to catch in.
    t.main.colliders = {boxCollider({1.35f, 0.78f}, {0, 2.25f}), boxCollider({0.18f, 1.9f}, {0, 0.95f})};
    t.second.parts = {rounded({0.22f, 0.7f}, {0, 0.1f}, 0.08f, Ink::Wood), disc(0.32f, {0, -0.3f}, Ink::SideDark, 1)};
    t.second.colliders = {boxCollider({0.22f, 0.8f}, {0, 0})};
    return t;
}

WeaponTuning grappin() {
    WeaponTuning t;
    t.number = 3;
    t.blue = &W::Grappin1, t.blueSecond = &W::Grappin11, t.red = &W::Grappin2, t.redSecond = &W::Grappin22;
    t.main.parts = {rounded({0.32f, 0.7f}, {0, 0.05f}, 0.08f, Ink::Dark), rounded({0.62f, 1.25f}, {0, 0.85f}, 0.16f, Ink::Side, 1),
                    box({0.3f, 0.4f}, {0, 1.6f}, Ink::SteelDark, 2), ring(0.36f, 0.08f, {0, 1.82f}, Ink::Gold, 3)};
    t.main.colliders = {boxCollider({0.62f, 1.6f}, {0, 0.95f})};
    t.second.parts = {box({0.12f, 0.8f}, {0, 0.45f}, Ink::Steel),
                      poly({{0, 0.85f}, {-0.5f, 1.35f}, {-0.38f, 1.45f}, {0, 1.1f}, {0.38f, 1.45f}, {0.5f, 1.35f}}, Ink::Side, 1),
                      poly({{-0.07f, 1.0f}, {0.07f, 1.0f}, {0, 1.6f}}, Ink::SteelDark, 2)};
    // Covers the claws only, from y 0.85 to 1.55; the shaft below them touches nothing.
    t.second.colliders = {boxCollider({1.0f, 0.7f}, {0, 1.2f})};
    return t;
}

WeaponTuning shoot() {
    WeaponTuning t;
    t.number = 4;
    t.blue = &W::Shoot1, t.red = &W::Shoot2;
    t.main.parts = {rounded({0.34f, 0.75f}, {0, 0.1f}, 0.08f, Ink::Dark), rounded({0.5f, 1.35f}, {0.12f, 0.9f}, 0.1f, Ink::Side, 1),
                    box({0.22f, 0.45f}, {0.12f, 1.75f}, Ink::SteelDark, 2), ring(0.34f, 0.07f, {-0.15f, 0.55f}, Ink::Dark, 2)};
    t.main.colliders = {boxCollider({0.5f, 1.6f}, {0.12f, 1.0f})};
    return t;
}

WeaponTuning baguette() {
    WeaponTuning t;
    t.number = 5;
    t.blue = &W::Baguette1, t.blueSecond = &W::Baguette11, t.red = &W::Baguette2, t.redSecond = &W::Baguette22;
    // Ten points 36 degrees apart, alternating between the full radius and 45% of it, make a
    // five-pointed star. The first angle is 90 degrees, so one tip points along the weapon:
    // star(1.75, 0.45) starts at (0, 2.2).
    auto star = [](float cy, float r) {
        std::vector<Vec2> pts;
        for (int i = 0; i < 10; ++i) {
            float a = kPi * 0.5f + float(i) * kPi / 5;
            float rr = i % 2 == 0 ? r : r * 0.45f;
            pts.push_back({std::cos(a) * rr, cy + std::sin(a) * rr});
        }
        return pts;
    };
    t.main.parts = {rounded({0.12f, 1.7f}, {0, 0.75f}, 0.05f, Ink::Dark), box({0.16f, 0.3f}, {0, 0.05f}, Ink::Gold, 1),
                    poly(star(1.75f, 0.45f), Ink::Side, 2), glow(disc(0.16f, {0, 1.75f}, Ink::White, 3))};
    // The circle's radius of 0.375 lies between the star's inner 0.2 and outer 0.45, so only the
    // tips reach past it.
    t.main.colliders = {circleCollider(0.75f, {0, 1.75f}), boxCollider({0.12f, 1.5f}, {0, 0.7f})};
    t.second.parts = {rounded({0.1f, 1.1f}, {0, 0.45f}, 0.05f, Ink::Dark), poly(star(1.1f, 0.3f), Ink::SideLight, 2)};
    t.second.colliders = {circleCollider(0.5f, {0, 1.1f})};
    return t;
}

WeaponTuning yoyo() {
    WeaponTuning t;
    t.number = 6;
    t.blue = &W::Yoyo1, t.red = &W::Yoyo2;
    t.main.parts = {glow(box({0.04f, 1.35f}, {0, 0.65f}, Ink::White)), disc(0.95f, {0, 1.6f}, Ink::Side, 1),
                    ring(0.62f, 0.09f, {0, 1.6f}, Ink::SideLight, 2), disc(0.2f, {0, 1.6f}, Ink::Dark, 3)};
    // Only the disc collides. The string is a drawn bar on the same rigid body, so the disc keeps
    // its distance of 1.6 from the hand.
    t.main.colliders = {circleCollider(0.95f, {0, 1.6f})};
    return t;
}

WeaponTuning arc() {
    WeaponTuning t;
    t.number = 7;
    t.blue = &W::Arc1, t.red = &W::Arc2;
    t.aim = -10;
    std::vector<Vec2> limb;
    // Outlines the bow as a crescent: nine points up the outer ellipse, then nine back down the
    // inner one, so the polygon closes without crossing itself. In the middle the two lie at x
    // 0.45 and 0.30, a limb 0.15 thick.
    for (int i = 0; i <= 8; ++i) {
        float a = -1.1f + 2.2f * float(i) / 8;
        limb.push_back({0.55f * std::cos(a) - 0.1f, 1.25f * std::sin(a) + 0.0f});
    }
    for (int i = 8; i >= 0; --i) {
        float a = -1.1f + 2.2f * float(i) / 8;
        limb.push_back({0.4f * std::cos(a) - 0.1f, 1.12f * std::sin(a)});
    }
    t.main.parts = {glow(box({0.03f, 2.2f}, {-0.1f, 0}, Ink::White)), poly(limb, Ink::Side, 1),
                    rounded({0.2f, 0.45f}, {0.38f, 0}, 0.07f, Ink::Wood, 2)};
    t.main.colliders = {boxCollider({0.55f, 2.2f}, {0.2f, 0})};
    return t;
}

WeaponTuning boot() {
    WeaponTuning t;
    t.number = 8;
    t.blue = &W::Boot1, t.blueSecond = &W::Boot11, t.red = &W::Boot2, t.redSecond = &W::Boot22;
    t.mount = Mount::Feet;
    // Full gravity, where hand weapons use a fraction: footwear hangs on the leg instead of being
    // held up.
    t.body = {0.4f, 1.0f, 0.3f, 1.5f};
    // Footwear gets no steering of its own; the hinge limits make it follow the leg.
    t.maniment = 0;
    // Origin at the ankle, toe forward. The collider stays above the lower leg's cap, so the
    // leg itself still lands on the ground (its foot contact lifts the fighter).
    PieceLook b;
    b.parts = {poly({{-0.23f, -0.14f}, {0.52f, -0.14f}, {0.52f, 0.06f}, {0.2f, 0.14f}, {0.2f, 0.62f}, {-0.23f, 0.62f}}, Ink::Side),
               box({0.8f, 0.09f}, {0.14f, -0.14f}, Ink::Dark, 1), box({0.52f, 0.11f}, {-0.015f, 0.62f}, Ink::SideDark, 1),
               glow(box({0.12f, 0.05f}, {0.38f, -0.02f}, Ink::SideLight, 2))};
    // 0.6 tall and centred at 0.3, so its lower edge lies exactly at the ankle, y 0. The sole is
    // drawn down to about -0.19, below the collider.
    b.colliders = {boxCollider({0.44f, 0.6f}, {0, 0.3f})};
    t.main = b;
    t.second = b;
    return t;
}

WeaponTuning punch() {
    WeaponTuning t;
    t.number = 9;
    t.blue = &W::Punch1, t.blueSecond = &W::Punch11, t.red = &W::Punch2, t.redSecond = &W::Punch22;
    t.body = {0.55f, 0.3f, 0.4f, 2.0f};
    t.hit = {0.028f, 2.0f, 2.0f, 1.6f, 1.6f};
    PieceLook g;
    g.parts = {rounded({0.5f, 0.35f}, {0, 0.05f}, 0.08f, Ink::White), rounded({0.8f, 0.75f}, {0, 0.55f}, 0.3f, Ink::Side, 1),
               rounded({0.3f, 0.4f}, {-0.33f, 0.45f}, 0.14f, Ink::Side, 2), glow(box({0.35f, 0.05f}, {0.05f, 0.75f}, Ink::SideLight, 3))};
    // Only the fist collides, from y 0.15 to 0.95; most of the cuff at the wrist is left out.
    g.colliders = {circleCollider(0.8f, {0, 0.55f})};
    t.main = g;
    t.second = g;
    return t;
}

WeaponTuning iceCream() {
    WeaponTuning t;
    t.number = 10;
    t.blue = &W::IceCream1, t.red = &W::IceCream2;
    t.main.parts = {poly({{-0.32f, 0.9f}, {0.32f, 0.9f}, {0, -0.15f}}, Ink::Wood), disc(0.72f, {0, 1.15f}, Ink::SideLight, 1),
                    disc(0.6f, {0.05f, 1.62f}, Ink::Side, 2), disc(0.16f, {0.05f, 2.0f}, Ink::Gold, 3)};
    t.main.colliders = {circleCollider(0.8f, {0, 1.4f})};
    return t;
}

WeaponTuning chaussure() {
    WeaponTuning t;
    t.number = 11;
    t.blue = &W::Chaussure1, t.blueSecond = &W::Chaussure11, t.red = &W::Chaussure2, t.redSecond = &W::Chaussure22;
    t.mount = Mount::Feet;
    t.body = {0.3f, 1.0f, 0.3f, 1.5f};
    t.maniment = 0;
    PieceLook s;
    s.parts = {rounded({0.74f, 0.3f}, {0.14f, -0.01f}, 0.13f, Ink::Side), box({0.8f, 0.08f}, {0.14f, -0.14f}, Ink::White, 1),
               glow(box({0.22f, 0.05f}, {0.08f, 0.07f}, Ink::White, 2)), glow(box({0.22f, 0.05f}, {0.2f, 0.03f}, Ink::White, 2))};
    // Follows the boot's rule: the lower edge is at the ankle, so the leg's own cap still meets
    // the ground first.
    s.colliders = {boxCollider({0.4f, 0.3f}, {0, 0.15f})};
    t.main = s;
    t.second = s;
    return t;
}

WeaponTuning knife() {
    WeaponTuning t;
    t.number = 12;
    t.blue = &W::Knife1, t.red = &W::Knife2;
    t.body = {0.3f, 0.3f, 0.3f, 1.5f};
    t.hit = {0.028f, 1.8f, 2.0f, 1.5f, 1.5f};
    t.main.parts = {rounded({0.2f, 0.55f}, {0, 0}, 0.07f, Ink::Side), box({0.42f, 0.1f}, {0, 0.32f}, Ink::Dark, 1),
                    poly({{-0.12f, 0.37f}, {0.12f, 0.37f}, {0.12f, 1.05f}, {-0.12f, 1.4f}}, Ink::Steel, 0)};
    // Fits the blade, from about y 0.36 to 1.4, and leaves the handle out.
    t.main.colliders = {boxCollider({0.24f, 1.05f}, {0, 0.88f})};
    return t;
}

WeaponTuning guitare() {
    WeaponTuning t;
    t.number = 13;
    t.blue = &W::Guitare1, t.red = &W::Guitare2;
    t.body = {0.7f, 0.35f, 0.3f, 1.2f};
    t.hit = {0.044f, 2.3f, 2.3f, 1.8f, 1.8f};
    t.maniment = 380;
    t.main.parts = {rounded({0.3f, 0.35f}, {0, -0.1f}, 0.06f, Ink::Dark), box({0.18f, 1.5f}, {0, 0.8f}, Ink::Wood, 1),
                    disc(1.05f, {0, 1.75f}, Ink::Side, 2), disc(1.3f, {0, 2.45f}, Ink::Side, 2),
                    ring(0.42f, 0.07f, {0, 1.95f}, Ink::Dark, 3), box({0.5f, 0.12f}, {0, 2.55f}, Ink::Dark, 3)};
    t.main.colliders = {circleCollider(1.25f, {0, 2.3f}), boxCollider({0.18f, 1.4f}, {0, 0.8f})};
    return t;
}

WeaponTuning katana() {
    WeaponTuning t;
    t.number = 14;
    t.blue = &W::Katana1, t.red = &W::Katana2;
    t.hit = {0.04f, 2.0f, 2.2f, 1.6f, 1.6f};
    std::vector<Vec2> blade;
    // Goes up one edge, adds the tip, then comes down the other edge. The i * i term bends the
    // blade more and more towards the tip: the first edge moves from x 0.10 to 0.15, the other
    // from -0.10 to -0.03, so it also narrows from 0.20 to 0.18.
    for (int i = 0; i <= 6; ++i) blade.push_back({0.1f + 0.05f * float(i * i) / 36.0f, 0.55f + 0.42f * float(i)});
    blade.push_back({-0.02f, 3.2f});
    for (int i = 6; i >= 0; --i) blade.push_back({-0.1f + 0.05f * float(i * i) / 36.0f * 1.4f, 0.55f + 0.42f * float(i)});
    t.main.parts = {rounded({0.18f, 0.85f}, {0, 0.05f}, 0.06f, Ink::Dark), glow(box({0.2f, 0.08f}, {0, -0.1f}, Ink::Side, 1)),
                    glow(box({0.2f, 0.08f}, {0, 0.15f}, Ink::Side, 1)), poly(blade, Ink::Steel, 0),
                    rounded({0.5f, 0.1f}, {0, 0.5f}, 0.05f, Ink::Side, 2)};
    t.main.colliders = {boxCollider({0.22f, 2.65f}, {0.02f, 1.85f})};
    return t;
}

WeaponTuning bomb() {
    WeaponTuning t;
    t.number = 15;
    t.blue = &W::Bomb1, t.red = &W::Bomb2;
    t.body = {0.6f, 0.4f, 0.3f, 1.5f};
    t.main.parts = {box({0.08f, 0.5f}, {0, 0.2f}, Ink::SteelDark), disc(1.0f, {0, 0.95f}, Ink::Dark, 1),
                    glow(disc(0.28f, {-0.2f, 1.15f}, Ink::SideLight, 2)), box({0.3f, 0.22f}, {0.25f, 1.4f}, Ink::Side, 2),
                    glow(disc(0.18f, {0.38f, 1.6f}, Ink::Gold, 3))};
    t.main.colliders = {circleCollider(1.0f, {0, 0.95f})};
    return t;
}

WeaponTuning portalGun() {
    WeaponTuning t;
    t.number = 16;
    t.blue = &W::PortalGun1, t.red = &W::PortalGun2;
    t.main.parts = {rounded({0.34f, 0.6f}, {0, 0.05f}, 0.1f, Ink::White), rounded({0.7f, 1.2f}, {0, 0.9f}, 0.3f, Ink::White, 1),
                    glow(capsule({0.3f, 0.8f}, {0, 0.95f}, Ink::Side, 2)), ring(0.6f, 0.12f, {0, 1.6f}, Ink::Side, 3),
                    glow(disc(0.3f, {0, 1.6f}, Ink::SideLight, 4))};
    t.main.colliders = {boxCollider({0.7f, 1.5f}, {0, 1.0f})};
    return t;
}

WeaponTuning faux() {
    WeaponTuning t;
    t.number = 17;
    t.blue = &W::Faux1, t.red = &W::Faux2;
    t.body = {0.6f, 0.3f, 0.3f, 1.3f};
    t.hit = {0.044f, 2.2f, 2.3f, 1.7f, 1.7f};
    t.maniment = 340;
    std::vector<Vec2> blade;
    // The scythe's upper edge from the shaft out to x -1.5, followed by the lower edge coming
    // back. The two start 0.25 apart at the shaft and are 0.15 apart at the far end, while the
    // sine terms arch the blade in between.
    for (int i = 0; i <= 8; ++i) {
        float a = float(i) / 8.0f;
        blade.push_back({-1.5f * a, 2.75f + 0.35f * std::sin(a * kPi) + 0.15f * a});
    }
    for (int i = 8; i >= 0; --i) {
        float a = float(i) / 8.0f;
        blade.push_back({-1.5f * a, 2.75f - 0.25f * (1 - a) + 0.1f * std::sin(a * kPi)});
    }
    t.main.parts = {rounded({0.14f, 3.0f}, {0, 1.35f}, 0.06f, Ink::Wood), poly(blade, Ink::Side, 1),
                    box({0.26f, 0.3f}, {0, 2.72f}, Ink::Dark, 2)};
    t.main.colliders = {boxCollider({1.5f, 0.45f}, {-0.72f, 2.85f}), boxCollider({0.14f, 2.6f}, {0, 1.3f})};
    return t;
}

WeaponTuning scie() {
    WeaponTuning t;
    t.number = 18;
    t.blue = &W::Scie1, t.blueSecond = &W::Scie11, t.red = &W::Scie2, t.redSecond = &W::Scie22;
    std::vector<Vec2> blade{{-0.28f, 0.45f}, {0.28f, 0.45f}, {0.2f, 2.5f}};
    // Cuts the teeth down one edge, from the tip to the handle: each pass adds a notch at x -0.05
    // and a tooth 0.09 lower, 0.22 units per tooth. The teeth grow from x -0.20 to -0.28 towards
    // the handle.
    for (int i = 0; i < 9; ++i) {
        float y = 2.5f - 0.22f * float(i);
        blade.push_back({-0.05f, y - 0.02f});
        blade.push_back({-0.2f - 0.01f * float(i), y - 0.11f});
    }
    t.main.parts = {rounded({0.48f, 0.62f}, {0, 0.12f}, 0.2f, Ink::Side), ring(0.3f, 0.1f, {0, 0.12f}, Ink::Dark, 1),
                    poly(blade, Ink::Steel, 0)};
    t.main.colliders = {boxCollider({0.5f, 2.1f}, {0, 1.5f})};
    t.second.parts = {rounded({0.4f, 0.5f}, {0, 0.1f}, 0.18f, Ink::SideDark)};
    t.second.colliders = {boxCollider({0.4f, 0.5f}, {0, 0.1f})};
    return t;
}

WeaponTuning hache() {
    WeaponTuning t;
    t.number = 19;
    t.blue = &W::Hache1, t.red = &W::Hache2;
    t.body = {0.7f, 0.35f, 0.3f, 1.2f};
    t.hit = {0.048f, 2.4f, 2.4f, 1.8f, 1.8f};
    t.maniment = 380;
    t.main.parts = {rounded({0.17f, 2.4f}, {0, 0.95f}, 0.07f, Ink::Wood),
                    poly({{0.05f, 1.75f}, {0.55f, 1.55f}, {0.85f, 1.85f}, {0.85f, 2.55f}, {0.55f, 2.8f}, {0.05f, 2.55f}}, Ink::Side, 1),
                    glow(poly({{0.72f, 1.75f}, {0.85f, 1.85f}, {0.85f, 2.55f}, {0.72f, 2.65f}}, Ink::Steel, 2)),
                    box({0.26f, 0.7f}, {0, 2.15f}, Ink::Dark, 2)};
    t.main.colliders = {boxCollider({0.85f, 1.1f}, {0.42f, 2.15f}), boxCollider({0.17f, 1.9f}, {0, 0.9f})};
    return t;
}

WeaponTuning lance() {
    WeaponTuning t;
    t.number = 20;
    t.blue = &W::Lance1, t.red = &W::Lance2;
    t.body = {0.6f, 0.25f, 0.3f, 1.4f};
    t.aim = -60;
    t.main.parts = {rounded({0.2f, 0.8f}, {0, -0.1f}, 0.07f, Ink::Dark), poly({{-0.6f, 0.45f}, {0.6f, 0.45f}, {0.14f, 1.1f}, {-0.14f, 1.1f}}, Ink::Side, 1),
                    poly({{-0.16f, 0.6f}, {0.16f, 0.6f}, {0, 3.6f}}, Ink::SideLight, 0),
                    glow(poly({{-0.05f, 1.1f}, {0.05f, 1.1f}, {0, 3.2f}}, Ink::White, 1))};
    // The long box stops at y 3.5, just short of the drawn tip at 3.6. The wide one gives the
    // flared hand guard a body of its own, so it can stop a blade.
    t.main.colliders = {boxCollider({0.26f, 2.9f}, {0, 2.05f}), boxCollider({1.2f, 0.3f}, {0, 0.6f})};
    return t;
}

WeaponTuning sniper() {
    WeaponTuning t;
    t.number = 21;
    t.blue = &W::Sniper1, t.red = &W::Sniper2;
    t.body = {0.7f, 0.3f, 0.3f, 1.5f};
    t.main.parts = {poly({{-0.25f, -0.6f}, {0.25f, -0.6f}, {0.2f, 0.2f}, {-0.15f, 0.3f}}, Ink::Wood),
                    rounded({0.36f, 1.5f}, {0, 0.85f}, 0.08f, Ink::Side, 1), box({0.12f, 1.6f}, {0, 2.35f}, Ink::Dark, 1),
                    rounded({0.2f, 0.75f}, {-0.3f, 1.05f}, 0.09f, Ink::Dark, 2), glow(disc(0.14f, {-0.3f, 1.42f}, Ink::SideLight, 3))};
    // One box for stock, body and most of the barrel, from y -0.5 to 2.9. The scope beside it is
    // only drawn.
    t.main.colliders = {boxCollider({0.36f, 3.4f}, {0, 1.2f})};
    return t;
}

WeaponTuning bouclier() {
    WeaponTuning t;
    t.number = 22;
    t.blue = &W::Bouclier1, t.red = &W::Bouclier2;
    t.aim = -70;
    t.body = {0.9f, 0.3f, 0.5f, 2.5f};
    // Made to block: the lowest damage in the catalogue, 0.02, with a push against other weapons
    // of 2.4, as strong as the hammer's. The heavy, strongly damped body above keeps it from being
    // spun about.
    t.hit = {0.02f, 2.4f, 1.6f, 1.6f, 1.6f};
    t.main.parts = {disc(1.7f, {0, 0.55f}, Ink::Side), ring(1.25f, 0.1f, {0, 0.55f}, Ink::SideLight, 1),
                    disc(0.42f, {0, 0.55f}, Ink::Steel, 2), glow(box({0.08f, 1.1f}, {0, 0.55f}, Ink::SideDark, 1))};
    t.main.colliders = {circleCollider(1.7f, {0, 0.55f})};
    return t;
}

WeaponTuning gauntlet() {
    WeaponTuning t;
    t.number = 23;
    t.blue = &W::Gauntlet1, t.red = &W::Gauntlet2;
    t.body = {0.7f, 0.3f, 0.4f, 2.0f};
    t.main.parts = {rounded({0.62f, 0.55f}, {0, 0.05f}, 0.1f, Ink::SteelDark), rounded({0.85f, 0.7f}, {0, 0.65f}, 0.18f, Ink::Side, 1),
                    box({0.85f, 0.12f}, {0, 0.85f}, Ink::Steel, 2), box({0.85f, 0.12f}, {0, 0.55f}, Ink::Steel, 2),
                    glow(disc(0.2f, {0, 0.3f}, Ink::Gold, 3))};
    t.main.colliders = {boxCollider({0.85f, 1.1f}, {0, 0.45f})};
    return t;
}

WeaponTuning spear() {
    WeaponTuning t;
    t.number = 24;
    t.blue = &W::Spear1, t.blueSecond = &W::Spear11, t.red = &W::Spear2, t.redSecond = &W::Spear22;
    t.aim = -55;
    t.main.parts = {rounded({0.13f, 2.9f}, {0, 1.1f}, 0.05f, Ink::Wood),
                    poly({{0, 2.45f}, {0.24f, 2.85f}, {0, 3.55f}, {-0.24f, 2.85f}}, Ink::Side, 1), box({0.2f, 0.16f}, {0, 2.45f}, Ink::Dark, 2)};
    t.main.colliders = {boxCollider({0.45f, 1.1f}, {0, 3.0f}), boxCollider({0.13f, 2.5f}, {0, 1.1f})};
    t.second.parts = {rounded({0.13f, 0.9f}, {0, 0}, 0.05f, Ink::Wood), box({0.2f, 0.18f}, {0, -0.45f}, Ink::SideDark, 1)};
    t.second.colliders = {boxCollider({0.15f, 0.9f}, {0, 0})};
    return t;
}

// `length` is the blade alone, which starts at the top of the hilt, y 0.35: a length of 2.5 is
// centred at 1.6 and ends at 2.85. The white core is 0.12 shorter, so the coloured glow shows
// round its ends. The hilt has no collider.
PieceLook saberLook(float length) {
    PieceLook s;
    s.parts = {rounded({0.2f, 0.7f}, {0, 0}, 0.05f, Ink::SteelDark), box({0.26f, 0.1f}, {0, 0.3f}, Ink::Dark, 1),
               glow(capsule({0.3f, length}, {0, 0.35f + length * 0.5f}, Ink::Side, 0)),
               glow(capsule({0.12f, length - 0.12f}, {0, 0.35f + length * 0.5f}, Ink::White, 1))};
    s.colliders = {boxCollider({0.24f, length}, {0, 0.35f + length * 0.5f})};
    return s;
}

WeaponTuning lightsaber() {
    WeaponTuning t;
    t.number = 25;
    t.blue = &W::Lightsaber1, t.blueSecond = &W::Lightsaber11, t.red = &W::Lightsaber2, t.redSecond = &W::Lightsaber22;
    t.body = {0.35f, 0.2f, 0.3f, 1.5f};
    t.hit = {0.036f, 2.0f, 2.0f, 1.6f, 1.6f};
    t.main = saberLook(2.5f);
    t.second = saberLook(1.8f);
    return t;
}

WeaponTuning bazouka() {
    WeaponTuning t;
    t.number = 26;
    t.blue = &W::Bazouka1, t.red = &W::Bazouka2;
    t.aim = -75;
    t.body = {0.9f, 0.3f, 0.3f, 1.5f};
    t.main.parts = {rounded({0.58f, 2.5f}, {0, 0.55f}, 0.12f, Ink::Side), box({0.72f, 0.28f}, {0, -0.75f}, Ink::Dark, 1),
                    box({0.7f, 0.22f}, {0, 1.72f}, Ink::SideDark, 1), rounded({0.2f, 0.5f}, {0.4f, 0.2f}, 0.07f, Ink::Dark, 2),
                    glow(box({0.12f, 1.8f}, {-0.14f, 0.55f}, Ink::SideLight, 1))};
    t.main.colliders = {boxCollider({0.6f, 2.6f}, {0, 0.55f})};
    return t;
}

WeaponTuning pioche() {
    WeaponTuning t;
    t.number = 27;
    t.blue = &W::Pioche1, t.blueSecond = &W::Pioche11, t.red = &W::Pioche2, t.redSecond = &W::Pioche22;
    t.body = {0.7f, 0.35f, 0.3f, 1.2f};
    t.hit = {0.044f, 2.3f, 2.3f, 1.8f, 1.8f};
    t.maniment = 380;
    t.main.parts = {rounded({0.17f, 2.5f}, {0, 1.0f}, 0.07f, Ink::Wood),
                    poly({{-1.05f, 1.95f}, {-0.3f, 2.35f}, {0.3f, 2.35f}, {1.05f, 1.95f}, {0.3f, 2.15f}, {-0.3f, 2.15f}}, Ink::Side, 1),
                    box({0.3f, 0.4f}, {0, 2.25f}, Ink::Dark, 2)};
    t.main.colliders = {boxCollider({2.0f, 0.45f}, {0, 2.15f}), boxCollider({0.17f, 2.0f}, {0, 0.95f})};
    t.second.parts = {rounded({0.2f, 0.7f}, {0, 0.05f}, 0.07f, Ink::Wood), disc(0.3f, {0, -0.3f}, Ink::SideDark, 1)};
    t.second.colliders = {boxCollider({0.2f, 0.7f}, {0, 0})};
    return t;
}

WeaponTuning shuriken() {
    WeaponTuning t;
    t.number = 28;
    t.blue = &W::Shuriken1, t.red = &W::Shuriken2;
    t.body = {0.3f, 0.3f, 0.3f, 1.0f};
    std::vector<Vec2> star;
    // Eight points 45 degrees apart, alternating between radius 0.75 and 0.2, make a four-pointed
    // star. Its collider has a radius of 0.6, so the tips reach slightly past it.
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * kPi / 4;
        float r = i % 2 == 0 ? 0.75f : 0.2f;
        star.push_back({std::cos(a) * r, 0.8f + std::sin(a) * r});
    }
    t.main.parts = {box({0.1f, 0.4f}, {0, 0.1f}, Ink::Dark), poly(star, Ink::SteelDark, 1), ring(0.42f, 0.08f, {0, 0.8f}, Ink::Side, 2),
                    disc(0.14f, {0, 0.8f}, Ink::Dark, 3)};
    t.main.colliders = {circleCollider(1.2f, {0, 0.8f})};
    return t;
}

WeaponTuning ironHand() {
    WeaponTuning t;
    t.number = 29;
    t.blue = &W::IronHand1, t.red = &W::IronHand2;
    t.body = {0.8f, 0.3f, 0.4f, 2.0f};
    t.main.parts = {rounded({0.55f, 0.55f}, {0, -0.05f}, 0.12f, Ink::SteelDark), rounded({0.95f, 0.8f}, {0, 0.62f}, 0.16f, Ink::Side, 1),
                    rounded({0.17f, 0.55f}, {-0.32f, 1.2f}, 0.08f, Ink::Side, 2), rounded({0.17f, 0.65f}, {-0.1f, 1.25f}, 0.08f, Ink::Side, 2),
                    rounded({0.17f, 0.62f}, {0.12f, 1.24f}, 0.08f, Ink::Side, 2), rounded({0.17f, 0.5f}, {0.34f, 1.16f}, 0.08f, Ink::Side, 2),
                    glow(disc(0.26f, {0, 0.6f}, Ink::Gold, 3))};
    t.main.colliders = {boxCollider({0.95f, 1.5f}, {0, 0.75f})};
    return t;
}

WeaponTuning pinceau() {
    WeaponTuning t;
    t.number = 30;
    t.blue = &W::Pinceau1, t.blueSecond = &W::Pinceau11, t.red = &W::Pinceau2, t.redSecond = &W::Pinceau22;
    t.main.parts = {rounded({0.16f, 1.9f}, {0, 0.7f}, 0.07f, Ink::Wood), box({0.24f, 0.35f}, {0, 1.78f}, Ink::Steel, 1),
                    poly({{-0.14f, 1.95f}, {0.14f, 1.95f}, {0.22f, 2.4f}, {0, 2.85f}, {-0.22f, 2.4f}}, Ink::Side, 2)};
    t.main.colliders = {boxCollider({0.4f, 1.0f}, {0, 2.35f}), boxCollider({0.16f, 1.6f}, {0, 0.8f})};
    t.second.parts = {poly({{-0.55f, 0.1f}, {0.5f, 0.0f}, {0.65f, 0.55f}, {0.2f, 0.95f}, {-0.5f, 0.8f}, {-0.7f, 0.45f}}, Ink::Wood),
                      disc(0.22f, {-0.3f, 0.55f}, Ink::Side, 1), disc(0.2f, {0.05f, 0.7f}, Ink::Gold, 1),
                      disc(0.2f, {0.35f, 0.45f}, Ink::White, 1), ring(0.26f, 0.06f, {-0.05f, 0.25f}, Ink::Dark, 1)};
    // The palette in the other hand is a full weapon piece as well, with its own box, so it can
    // parry and hit.
    t.second.colliders = {boxCollider({1.2f, 0.9f}, {0, 0.45f})};
    return t;
}

PieceLook electricAxeLook(float scale) {
    PieceLook a;
    // Scales positions and sizes alike, so the drawing and its colliders stay matched: at 0.8 the
    // head's box goes from 0.85 to 0.68 wide. The corner radius and the outline keep their
    // absolute size.
    auto s = [scale](Vec2 v) { return Vec2{v.x * scale, v.y * scale}; };
    a.parts = {rounded({0.16f * scale, 2.1f * scale}, s({0, 0.85f}), 0.07f, Ink::Dark),
               poly({s({0.05f, 1.5f}), s({0.6f, 1.3f}), s({0.85f, 1.65f}), s({0.85f, 2.25f}), s({0.6f, 2.5f}), s({0.05f, 2.3f})}, Ink::Side, 1),
               glow(poly({s({0.45f, 2.3f}), s({0.3f, 1.95f}), s({0.5f, 1.95f}), s({0.35f, 1.55f}), s({0.62f, 2.05f}), s({0.42f, 2.05f})},
                         Ink::Gold, 2))};
    a.colliders = {boxCollider(s({0.85f, 1.1f}), s({0.42f, 1.9f})), boxCollider(s({0.16f, 1.6f}), s({0, 0.8f}))};
    return a;
}

WeaponTuning electricAxe() {
    WeaponTuning t;
    t.number = 31;
    t.blue = &W::electricAxe1, t.blueSecond = &W::electricAxe11, t.red = &W::electricAxe2, t.redSecond = &W::electricAxe22;
    t.body = {0.6f, 0.35f, 0.3f, 1.2f};
    t.hit = {0.04f, 2.3f, 2.3f, 1.7f, 1.7f};
    t.maniment = 340;
    t.main = electricAxeLook(1.0f);
    t.second = electricAxeLook(0.8f);
    return t;
}

// Numbers 2 to 31; number 1, the sword, is left to buildSword. A new weapon needs its entry here,
// a name in kNames and its slots in the manager. Each entry carries its own number and slots, so
// its place in this list does not decide where it is stored.
std::vector<WeaponTuning> plainWeapons() {
    return {hammer(), grappin(), shoot(), baguette(), yoyo(), arc(), boot(), punch(), iceCream(), chaussure(),
            knife(), guitare(), katana(), bomb(), portalGun(), faux(), scie(), hache(), lance(), sniper(),
            bouclier(), gauntlet(), spear(), lightsaber(), bazouka(), pioche(), shuriken(), ironHand(), pinceau(),
            electricAxe()};
}

// ------------------------------------------------------------------ pools

struct PoolTuning {
    const char* name;
    int count;
    PieceLook look;
};

// Makes `count` identical, inactive objects to be reused, named like "Fleche Bleu 1". They carry
// the weapon tag and layer, but unlike buildPiece this adds no hinge, hit component or driver.
std::vector<SceneObject*> buildPool(Scene& scene, SceneObject* parent, const WeaponSide& side, const PoolTuning& t) {
    std::vector<SceneObject*> out;
    for (int i = 0; i < t.count; ++i) {
        SceneObject* o = scene.createObject(std::string(t.name) + (side.red ? " Rouge " : " Bleu ") + std::to_string(i + 1),
                                            parent);
        o->setTag(game::tags::Weapon);
        o->setLayer(layers::weapon(side.red));
        o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 0.3f});
        addLook(*o, t.look, side.red);
        o->setActive(false);
        out.push_back(o);
    }
    return out;
}

void buildPools(Scene& scene, WeaponManager& wm, const WeaponSide& side) {
    // Created without the fighter as parent, so pooled objects do not hang under its root as the
    // held pieces do.
    SceneObject* root = scene.createObject(side.red ? "Pools Rouge" : "Pools Bleu");
    PieceLook arrow;
    // Drawn around its middle, since a loose object has no grip to be hinged at.
    arrow.parts = {box({0.07f, 1.4f}, {0, 0}, Ink::Wood), poly({{-0.14f, 0.65f}, {0.14f, 0.65f}, {0, 0.95f}}, Ink::Steel, 1),
                   poly({{-0.16f, -0.7f}, {0, -0.45f}, {0.16f, -0.7f}, {0, -0.55f}}, Ink::Side, 1)};
    arrow.colliders = {boxCollider({0.1f, 1.5f}, {0, 0})};
    PieceLook bombLook;
    bombLook.parts = {disc(0.8f, {0, 0}, Ink::Dark), box({0.24f, 0.18f}, {0.2f, 0.4f}, Ink::Side, 1)};
    bombLook.colliders = {circleCollider(0.8f, {0, 0})};
    PieceLook pick;
    pick.parts = {rounded({0.12f, 1.2f}, {0, 0}, 0.05f, Ink::Wood),
                  poly({{-0.6f, 0.45f}, {0, 0.7f}, {0.6f, 0.45f}, {0, 0.55f}}, Ink::Side, 1)};
    pick.colliders = {boxCollider({1.2f, 0.3f}, {0, 0.55f})};
    PieceLook portal;
    // No colliders, so a portal's body touches nothing. The inner disc has order -1 to lie behind
    // the ring.
    portal.parts = {ring(1.8f, 0.22f, {0, 0}, Ink::Side), glow(disc(1.3f, {0, 0}, Ink::SideLight, -1))};
    PieceLook saber = saberLook(2.0f);
    PieceLook ink;
    ink.parts = {glow(disc(0.7f, {0, 0}, Ink::Side)), glow(disc(0.35f, {0.3f, 0.25f}, Ink::Side)), glow(disc(0.3f, {-0.3f, -0.2f}, Ink::Side))};
    ink.colliders = {circleCollider(0.7f, {0, 0})};
    PieceLook bolt;
    bolt.parts = {glow(poly({{0.2f, 1.2f}, {-0.3f, 0.1f}, {0.05f, 0.1f}, {-0.25f, -1.2f}, {0.35f, 0.25f}, {0.0f, 0.25f}}, Ink::Gold))};
    bolt.colliders = {boxCollider({0.4f, 2.2f}, {0, 0})};

    // Writes to the list of the side being built and leaves the other alone. The assignment
    // replaces the whole list, so a second call for the same side would drop the earlier objects
    // from the manager while they stay in the scene.
    auto pool = [&](std::vector<SceneObject*>& blue, std::vector<SceneObject*>& red, const PoolTuning& t) {
        (side.red ? red : blue) = buildPool(scene, root, side, t);
    };
    pool(wm.FlecheBLeu, wm.FlecheRouge, {"Fleche", 6, arrow});
    pool(wm.BombBleu, wm.BombRouge, {"Bombe", 3, bombLook});
    pool(wm.PiocheBleu, wm.PiocheRouge, {"Pioche Lancee", 3, pick});
    pool(wm.PortalBleu, wm.PortalRouge, {"Portal", 2, portal});
    pool(wm.LightSaberBleu, wm.LightSaberRouge, {"LightSaber Lance", 2, saber});
    pool(wm.EncreBleu, wm.EncreRouge, {"Encre", 3, ink});
    pool(wm.ThorBleu, wm.ThorRouge, {"Thor", 3, bolt});
}

} // namespace

// One burst of 16 particles each time the object is activated, since it plays on enable. It starts
// inactive so that nothing flashes when the scene is built.
SceneObject* buildSpark(Scene& scene, bool red) {
    SceneObject* o = scene.createObject(red ? "Spark Rouge" : "Spark Bleu");
    auto& ps = o->addComponent<ParticleSystem>();
    // Twice the burst, which leaves room for a second one while the first is still fading.
    ps.maxParticles = 32;
    ps.playOnEnable = true;
    ps.duration = 0.05f;
    ps.burstOnPlay = 16;
    ps.startSpeed = 8;
    ps.speedRandomness = 0.6f;
    ps.startLifetime = 0.32f;
    ps.lifetimeRandomness = 0.4f;
    ps.startSize = 0.24f;
    ps.endSize = 0;
    ps.gravity = 12;
    ps.startColor = {1, 0.95f, 0.6f, 1};
    // The sparks start in the same pale yellow on both sides and fade out towards the side's
    // colour.
    ps.endColor = inkColor(Ink::Side, red).withAlpha(0);
    ps.sortingOrder = 60;
    o->addComponent<game::ParticleAutoDisable>();
    o->setActive(false);
    return o;
}

// Call it once for each side with the same manager; each call fills only the slots and pools of
// its own colour.
void buildWeapons(Scene& scene, WeaponManager& wm, const WeaponSide& side) {
    // Everything below reads the fighter through side.own and parents its pieces to the root. The
    // opponent is not required.
    DUEL_ASSERT(side.own && side.own->root, "weapons need their fighter");
    buildSword(scene, wm, side, SwordTuning{});
    for (const WeaponTuning& t : plainWeapons()) buildPlainWeapon(scene, wm, side, t);
    buildPools(scene, wm, side);
}

} // namespace content
