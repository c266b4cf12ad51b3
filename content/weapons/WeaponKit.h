#pragma once
// The builder kit every weapon file of content/weapons/ builds with: colour roles and outlined
// shapes for the looks, a weapon piece (a body hinged to its holder, with its hits), the
// plain driver, pools, power objects with their lifetimes and the knock-back field. A weapon
// file knows this kit and its own components, never another weapon.
//
// A weapon's grip is its origin and it points along its local +y; it hangs from its fighter's
// arm tip by a hinge (the second object of a two-handed weapon from the other hand, footwear
// from the lower legs). Looks are drawn for the blue side and mirrored for the red one.

#include <initializer_list>
#include <string>
#include <vector>

#include "content/FighterPrefab.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Shape.h"
#include "game/weapons/WeaponManager.h"

namespace eng {
class CircleCollider;
class LineRenderer;
class ParticleSystem;
class PointEffector;
class RigidBody;
class Scene;
class SceneObject;
class SpriteRenderer;
struct AudioClip;
} // namespace eng

namespace game {
class PlainWeapon;
class LeftJoystick;
class RightJoystick;
class WeaponFrame;
class barre;
} // namespace game

namespace content::weapons {

// ------------------------------------------------------------------ looks

inline constexpr int kWeaponOrder = 20;   // drawn in front of the fighters

// Colour roles of a weapon's parts; the side colour leads, the rest are shared materials.
enum class Ink { Side, SideDark, SideLight, Steel, SteelDark, Wood, Dark, Gold, White };
eng::Color inkColor(Ink ink, bool red);

struct Part {
    eng::Shape shape;   // weapon-local units, blue side (the red side is mirrored)
    Ink ink;
    int order = 0;      // on top of the weapon's base order
    ~Part();            // out of line, as the looks' other special members (see Parts)
};

// Outlined shapes placed at `at` in the weapon's own units.
Part box(eng::Vec2 size, eng::Vec2 at, Ink ink, int order = 0);
Part rounded(eng::Vec2 size, eng::Vec2 at, float radius, Ink ink, int order = 0);
Part disc(float diameter, eng::Vec2 at, Ink ink, int order = 0);
Part ring(float diameter, float width, eng::Vec2 at, Ink ink, int order = 0);
Part capsule(eng::Vec2 size, eng::Vec2 at, Ink ink, int order = 0);
Part poly(std::vector<eng::Vec2> points, Ink ink, int order = 0);
// The same shape drawn without its outline (glows, cores, strings).
Part glow(Part p);
// A streak behind a projectile: a quad in its colour where the projectile is, fading out behind
// it. `headUp`: the projectile flies along its own +y (else along -y, the tail above it).
Part streak(eng::Vec2 size, eng::Vec2 at, Ink ink, int order = 0, bool headUp = true);

struct ColliderSpec {
    enum class Kind { Box, Circle } kind = Kind::Box;
    eng::Vec2 size{0.3f, 1};   // circle: diameter in size.x
    eng::Vec2 offset;
};
ColliderSpec boxCollider(eng::Vec2 size, eng::Vec2 at);
ColliderSpec circleCollider(float diameter, eng::Vec2 at);

// The parts and colliders of a look. A list is assigned out of line: the thirty weapon files
// share one copy of that code instead of each inlining its own (some 60 KB of program).
struct Parts : std::vector<Part> {
    using std::vector<Part>::vector;
    Parts& operator=(std::initializer_list<Part> list);
};
struct Colliders : std::vector<ColliderSpec> {
    using std::vector<ColliderSpec>::vector;
    Colliders& operator=(std::initializer_list<ColliderSpec> list);
};

struct PieceLook {
    Parts parts;
    Colliders colliders;
    PieceLook();
    PieceLook(const PieceLook&);
    PieceLook& operator=(const PieceLook&);
    ~PieceLook();
};

// Sprites and colliders of `look` on `o`, mirrored for the red side.
void addLook(eng::SceneObject& o, const PieceLook& look, bool red);
// One part drawn in a colour of its own rather than its ink (a power's glow, a crystal the
// weapon repaints), mirrored for the red side; the sprite, for the weapon to hold.
eng::SpriteRenderer& addPart(eng::SceneObject& o, const Part& part, eng::Color color, bool red);

// ------------------------------------------------------------------ tuning

struct BodyTuning {
    float mass = 0.45f;
    float gravityScale = 0.3f;
    float linearDrag = 0.3f;
    float angularDrag = 1.5f;
};

// Hit strength of the weapon's parts (WeaponCollisionManager). DAMAGE is the design's value:
// the hits take 0.4 of it (a head DAMAGE / 1.2 of that, the torso / 1.5, a limb half), see
// WeaponCollisionManager::effectiveDamage() and docs/balance.md.
struct HitTuning {
    float DAMAGE = 0.08f;
    float chocpowerWeapon = 2.0f;
    float chocpowerTete = 1.8f;
    float chocpowerMember = 1.4f;
    float chocpowerSmallMember = 1.4f;
};

enum class Mount { Hands, Feet };

// ------------------------------------------------------------------ one row, one side

// What the weapons of one side are wired to.
struct WeaponSide {
    bool red = false;
    FighterRefs own;
    FighterRefs enemy;
    game::barre* enemyBar = nullptr;     // the health the weapon's hits take
    eng::SceneObject* spark = nullptr;   // the side's hit spark
    game::LeftJoystick* leftStick = nullptr;
    game::RightJoystick* rightStick = nullptr;
    bool twoPlayerSurvival = false;      // both fighters play on the blue layers (minions are red)
};

// A row being built for one side: where it goes and whose manager fields it fills.
struct WeaponBuild {
    eng::Scene& scene;
    game::WeaponManager& manager;
    const WeaponSide& side;

    bool red() const { return side.red; }
    // The side's physics layers, as the fight plays them (a two-player survival run puts the
    // red fighter on the blue layers: the bootstrap moved every red object there already).
    int weaponLayer() const;
    int specialWeaponLayer() const;
    int enemyPartsLayer() const;
    eng::AudioClip* clip(const char* name) const;
};

// The manager fields one object fills: the blue one and the red one.
using Slot = game::WeaponManager::Slot;
struct Slots {
    Slot blue = nullptr, red = nullptr;
};
// Fills this side's field of `slots` with `o`.
void fillSlot(const WeaponBuild& b, Slots slots, eng::SceneObject* o);

// The design's object name of a weapon: base + "1" (blue) or "2" (red), the second object
// base + "11" or "22".
std::string objectName(const WeaponBuild& b, const char* base, bool second);

// ------------------------------------------------------------------ pieces

struct Piece {
    eng::SceneObject* object = nullptr;
    eng::RigidBody* body = nullptr;
};

struct PieceSpec {
    const char* base = "";      // the design's name without its side suffix ("Marteau")
    bool second = false;        // the weapon's second object ("Marteau11")
    const PieceLook* look = nullptr;
    BodyTuning body;
    HitTuning hit;
    Mount mount = Mount::Hands;
    float aim = -35;            // starting angle from straight up, blue side (red is mirrored)
    int layer = -1;             // -1: the side's weapon layer
    bool hinged = true;         // hinged to its holder at the grip (a whip's tip is held by forces only,
                                // a yoyo by its string, which the weapon's file adds)
    bool hits = true;           // carries the hit component (a weapon that handles its own contacts has none)
};

// A weapon piece: a dynamic body at its holder, hinged to it at the grip, tagged "arme" on the
// side's weapon layer, with its looks, colliders and hit component (the hinge and the hits as
// its PieceSpec asks); switched off.
Piece buildPiece(const WeaponBuild& b, const PieceSpec& spec);
// The body a piece of `mount` hangs from (index 1: the second object's holder), and the point
// where it holds it, in the world.
eng::RigidBody* holderOf(const WeaponBuild& b, Mount mount, int index);
eng::Vec2 holdingPoint(const WeaponBuild& b, Mount mount, int index);

// The charge line of a weapon with a gauge (the sword, the hammer): the weapon writes its
// charge into the line's second point (0, charge, 0), from 0 (empty) to `full`; drawn along the
// piece's +y from `at`, reaching `length` when full, in a dark casing of that length, with a
// halo that pulses once the charge is full (game::ChargeGauge reads it so).
struct ChargeLineSpec {
    const char* name = "";      // the line's object; "<name> Casing" and "<name> Halo" under it
    eng::Vec2 at;               // where the empty charge starts, the piece's units
    float length = 1;           // how far along the piece a full charge reaches
    float full = -1;            // the second point's y at a full charge (the weapon's own scale)
    float width = 0.09f;
    float casing = 0.13f;
    float halo = 0.7f;
    eng::Color ready{1.0f, 0.9f, 0.45f, 1};   // the line's far end once full
};
eng::LineRenderer& buildChargeLine(const WeaponBuild& b, eng::SceneObject& piece, const ChargeLineSpec& spec);

// The readiness symbol of a weapon with a cool-down: a child of `piece` at `at` (the piece's
// own units, mirrored for the red side). Its first part is the painted one (the weapon paints
// it in its ready and cool-down colours; the part's ink is only its colour before the first
// paint), the others are drawn on it in their own inks. Tagged as a weapon part, so a fighter
// turned into a ghost keeps its weapon whole.
eng::SpriteRenderer* buildSymbol(const WeaponBuild& b, eng::SceneObject& piece, eng::Vec2 at, const PieceLook& glyph);

// An effect of a weapon (a blaze, a trail, a burst): an empty child of `parent` at `at` (its
// own units, mirrored for the red side), tagged as a weapon part, switched off until the
// weapon's power switches it on.
eng::SceneObject* buildEffect(const WeaponBuild& b, eng::SceneObject& parent, const char* name, eng::Vec2 at);

// The particles of a weapon's effect or power object, playing whenever their object is on: a
// burst when it is switched on (`burst` particles at once), or else a stream of `rate` a second.
struct Particles {
    int burst = 0;
    float rate = 0;
    float speed = 1, speedRandomness = 0.3f;
    float lifetime = 0.4f;
    float size = 0.3f, endSize = 0.05f;
    float spawnRadius = 0;
    float gravity = 0;            // downwards; negative rises
    eng::Color from{1, 1, 1, 1}, to{1, 1, 1, 0};
    int order = kWeaponOrder;
};
eng::ParticleSystem& addParticles(eng::SceneObject& o, const Particles& p);

// The common start fields of a driver on `piece`: its side and sticks.
void wireDriver(const WeaponBuild& b, game::WeaponFrame& driver);
template <class Driver> Driver& addDriver(const WeaponBuild& b, const Piece& piece, float maniment) {
    auto& d = piece.object->template addComponent<Driver>();
    wireDriver(b, d);
    d.maniment = maniment;
    return d;
}

// ------------------------------------------------------------------ plain weapons

// A weapon whose own component is not written yet: one or two pieces, one driver (a
// PlainWeapon, or a stand-in of the weapon's own class), which steers both.
struct PlainTuning {
    const char* base = "";
    Slots main, second;         // `second` empty for a one-object weapon
    Mount mount = Mount::Hands;
    float aim = -35;
    BodyTuning body;
    HitTuning hit;
    float maniment = 260;
    PieceLook mainLook, secondLook;
    PlainTuning();
    ~PlainTuning();
};

struct PlainPieces {
    Piece main, second;
};
PlainPieces buildPlainPieces(const WeaponBuild& b, const PlainTuning& t);

// The pieces and their driver: a PlainWeapon, or a stand-in of the weapon's own class
// (`&plainDriver<game::Boot>`), which steers the second piece too.
using PlainDriver = game::PlainWeapon& (*)(const WeaponBuild&, const Piece&, float maniment);
template <class Driver> game::PlainWeapon& plainDriver(const WeaponBuild& b, const Piece& piece, float maniment) {
    return addDriver<Driver>(b, piece, maniment);
}
PlainPieces buildPlainWeapon(const WeaponBuild& b, const PlainTuning& t);
PlainPieces buildPlainWeapon(const WeaponBuild& b, const PlainTuning& t, PlainDriver driver);

// The driver's class on a piece that must be known as that weapon (the round end asks a part
// touching a knock-out whether it is a boot), switched off: the row keeps one driver, and its
// power fires once.
template <class Driver> void markAs(const WeaponBuild& b, const Piece& piece) {
    if (piece.object) addDriver<Driver>(b, piece, 0).setEnabled(false);
}

// ------------------------------------------------------------------ pools and power objects

// The side's root of its pools: "Pools Bleu" / "Pools Rouge", made with the scene (or with
// the side's first pool when the scene has none).
inline constexpr char kPoolRootBlue[] = "Pools Bleu";
inline constexpr char kPoolRootRed[] = "Pools Rouge";
eng::SceneObject* poolRoot(const WeaponBuild& b);

struct PowerObjectSpec {
    std::string name;
    PieceLook look;
    int lifeSteps = 0;          // required: a power object always ends (eng::Lifetime)
    float mass = 0.3f;
    float gravityScale = 1.0f;
    float linearDrag = 0.0f;
    // A barrier, a zone or a ram the power moves itself is kinematic: it pushes what it meets
    // and nothing pushes it.
    eng::BodyType type = eng::BodyType::Dynamic;
    bool kinematic = false;     // stays where it is put (a wave, a shock): moved by its weapon alone
    bool hits = false;          // carries a hit component (HitTuning below) against the other side
    HitTuning hit;
    // A clash of its hits with a weapon stuns its own fighter's arm, as a held weapon's does;
    // off for what flies free of the hand (a bullet far away stuns no arm).
    bool stunsOwnArm = true;
    eng::SceneObject* parent = nullptr;   // null: a root object, so it does not move with the fighter
    PowerObjectSpec();
    PowerObjectSpec(const PowerObjectSpec&);
    ~PowerObjectSpec();
};

// A power object of the side: a body with its looks, tagged "arme" on the side's weapon
// layer, with its lifetime (and hits if asked); switched off until the power puts it out.
eng::SceneObject* buildPowerObject(const WeaponBuild& b, const PowerObjectSpec& spec);

// `count` power objects named spec.name + " Bleu 1" (" Rouge 1"), ... under the side's pools root, in
// pool order; also fills `into` (the manager's pool of this side) when given.
eng::ObjectPool buildPool(const WeaponBuild& b, PowerObjectSpec spec, int count,
                          std::vector<eng::SceneObject*>* into = nullptr);

// How an effect's particles look and move: the particle system's settings, by name, as a
// weapon's tuning holds them. A look with a rate streams for as long as its effect is on (a
// trail, smoke, fire); one without bursts once when its effect is switched on (a puff, a
// blast), or only when asked to (a muzzle flash: no burst either).
struct ParticleLook {
    // At most 64 (the particle system holds that many from its construction; room for more would
    // be made when the effect is first shown, in the middle of a fight).
    int maxParticles = 32;
    int burst = 0;                 // particles at once when it plays
    float rate = 0;                // particles per second while it plays
    float speed = 4;
    float speedRandomness = 0.5f;
    float cone = 360;              // degrees around the effect's up
    float spawnRadius = 0;
    float lifetime = 0.3f;         // seconds
    float lifetimeRandomness = 0.3f;
    float size = 0.3f;
    float endSize = 0;
    float gravity = 0;             // negative: they rise
    eng::Color start = eng::Color::white();
    eng::Color end = eng::Color::clear();
    int order = 1;                 // on top of the weapons' drawing order
    bool flash = false;            // a bright flash: softer with the player's calm effects
};

// An effect of the side (a puff, a flash, smoke, a blast's fire): an object under `parent`
// (null: the side's pools root, so it stays where it is put) with particles of `look`. With
// `lifeSteps` > 0 it switches itself off after that many physics steps (eng::Lifetime) and
// starts switched off; with 0 it stays on (under its parent).
struct Effect {
    eng::SceneObject* object = nullptr;
    eng::ParticleSystem* particles = nullptr;
};
Effect buildEffect(const WeaponBuild& b, const std::string& name, eng::SceneObject* parent, int lifeSteps,
                   const ParticleLook& look = {});

// The knock-back field on a weapon head: a point effector pushing the other fighter's parts
// away from `at` (the head's own units), its area a trigger circle. Its strength and radius are
// the weapon's to set (game::setKnockBack).
struct KnockBackField {
    eng::PointEffector* effector = nullptr;   // KnockBack
    eng::CircleCollider* area = nullptr;      // KnockBackTaille
};
KnockBackField buildKnockBackField(const WeaponBuild& b, eng::SceneObject& head, eng::Vec2 at);

// A blast (a yoyo's, a kick's): what it looks like, a flash that swells and fades with a burst of
// sparks, and what it hits, a still disc that hurts the other side (HitTuning) with the knock-back
// field round it, for a few steps. Both are power objects with their lifetimes, switched off
// until the weapon puts them where it goes off (game::placePower).
struct BlastSpec {
    const char* name = "";                 // the looks, " Bleu" / " Rouge" added; what it hits is
                                           // "<that> Collider"
    float flashDiameter = 2.6f;            // the flash at its largest
    float flashSeconds = 0.32f;
    int sparks = 26;
    float sparkSpeed = 9;
    float sparkSeconds = 0.45f;
    Ink flash = Ink::SideLight;
    Ink spark = Ink::Gold;
    int lookSteps = 30;                    // the looks' life
    float hitDiameter = 1.4f;              // the disc that hurts
    int hitSteps = 4;                      // its life; the knock-back field lives as long
    HitTuning hit{};
    // What it hits as a child of the looks, switched on with them (explsionActiveKnockBack):
    // a weapon that puts out one explosion object puts out both.
    bool hitsWithLooks = false;
};
struct Blast {
    eng::SceneObject* looks = nullptr;
    eng::SceneObject* hits = nullptr;
    KnockBackField field;
};
// `parent` holds the looks (null: they stay where they went off).
Blast buildBlast(const WeaponBuild& b, const BlastSpec& spec, eng::SceneObject* parent = nullptr);

// A stream of particles from an object while it is on: a trail left behind a moving piece (speed
// 0), a streak or a spray (a speed, a cone), from one colour to another over each particle's life.
struct StreamSpec {
    int rate = 40;                 // per second
    float seconds = 0.3f;          // each particle's life
    float size = 0.4f;
    float endSize = 0.05f;
    float speed = 0;
    float speedRandomness = 0.3f;
    float cone = 360;              // degrees round the object's up
    float spawnRadius = 0;
    Ink from = Ink::White;
    float fromAlpha = 0.7f;
    Ink to = Ink::White;
    float toAlpha = 0;
    int order = kWeaponOrder - 2;
    int capacity = 24;
};
eng::ParticleSystem& addStream(const WeaponBuild& b, eng::SceneObject& o, const StreamSpec& spec);

} // namespace content::weapons
