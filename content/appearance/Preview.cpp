// The menu's preview fighter: the fight's body without physics, hung from pivots at the
// joints so that the preview states can move it, dressed like a fighter, with the weapon
// slots, shoes, glove and effects that PlayerWeaponsScript shows; and the preview states.
#include <cmath>
#include <string>
#include <vector>

#include "content/weapons/Catalogue.h"
#include "content/appearance/Looks.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/PlayerWeaponsScript.h"
#include "game/menus/SpriteLook.h"

namespace content::appearance {
namespace {

using eng::AnimProperty;
using eng::Color;
using eng::SceneObject;
using eng::Shape;
using eng::SpriteRenderer;
using eng::Vec2;
using eng::Vec3;

// Builds a fighter as a tree of pivots at the joints, with drawn capsules and circles hung between
// them, and supplies the animation states that turn those pivots. Builder computes the standing
// pose once, places the parts from it, has them dressed, then adds the weapon slots, shoes, glove
// and particle effects at the wrists and shins. The animator's tracks find the pivots by their
// name paths, so the names given in build and the path constants further down must agree. The
// controller is made on first use and shared between previews, and previewAnimation names the
// state in it that suits a weapon.
constexpr int kEffects = 16;
// Counted from 1, as weaponPicture expects. The table in previewAnimation counts from 0, so the
// shoes (11) are its entry 10, "Kick", and the glove (9) is its entry 8, "Punch".
constexpr int kShoesWeapon = 11;   // the catalogue's number of the shoes
constexpr int kGloveWeapon = 9;

// Angles in degrees, set as the local angle of the slots at the wrists and of the two hip pivots.
struct PreviewTuning {
    float frontWeaponAngle = -20;   // the front slot, from straight up
    float rightHandAngle = -75;     // the right hand's slot points forward
    float leftHandAngle = -30;
    // The first leg's tracks in breathing and in "Kick" start and end at this same 7. Change them
    // together, or the leg jumps when an animation takes over.
    float legSpread = 7;            // degrees each leg stands out
};

// One Builder makes one fighter. It keeps references to the scene and the spec, so both must
// outlive the call to build.
class Builder {
public:
    Builder(eng::Scene& scene, const PreviewSpec& spec) : scene_(scene), spec_(spec), pose_(standingPose(t_)) {}
    PreviewFighter build();

private:
    // Both points are in the body's frame and the pivot gets their difference, which holds because
    // the pose is measured before a joint is turned. A knee at y 0.5 under a hip at y 1.2 gets a
    // local y of -0.7, and later follows when the hip turns.
    SceneObject* pivot(const char* name, SceneObject* parent, Vec2 at, Vec2 parentAt) {
        SceneObject* o = scene_.createObject(name, parent);
        o->transform().setLocalPosition({at.x - parentAt.x, at.y - parentAt.y, 0});
        return o;
    }
    // A drawn part between two joints (its top is `top`), hung from the pivot standing at `pivotAt`.
    SceneObject* part(const char* name, SceneObject* pivot, Vec2 pivotAt, Vec2 top, Vec2 bottom, float width, int order) {
        SceneObject* o = scene_.createObject(name, pivot);
        Vec2 d = top - bottom;
        Vec2 mid = (top + bottom) * 0.5f;
        o->transform().setLocalPosition({mid.x - pivotAt.x, mid.y - pivotAt.y, 0});
        // Turns the capsule's +y towards the top joint. An upright part has d pointing along +y,
        // so 90 - 90 gives 0; one whose top lies straight towards +x gets 0 - 90 = -90.
        o->transform().setLocalAngle(std::atan2(d.y, d.x) * eng::kRad2Deg - 90.0f);
        // The extra width puts the centres of the round caps on the joints: joints 0.5 apart with
        // a width of 0.2 give a capsule 0.7 long, so neighbouring parts overlap in a full circle
        // at their joint.
        Vec2 size{width, d.magnitude() + width};
        drawn(o, Shape::capsule(size), order);
        return o;
    }
    // Unlike in part, the position is already relative to the parent, so the hands pass zero to
    // sit on their wrist and the head passes its offset from the neck.
    SceneObject* ball(const char* name, SceneObject* parent, Vec2 at, float diameter, int order) {
        SceneObject* o = scene_.createObject(name, parent);
        o->transform().setLocalPosition({at.x, at.y, 0});
        drawn(o, Shape::circle(diameter), order);
        return o;
    }
    // A part's renderer and its outline below it (the first child, as the dressing expects).
    void drawn(SceneObject* o, Shape shape, int order) {
        o->addComponent<SpriteRenderer>(shape, sideColor(spec_.red), spec_.orderBase + order);
        SceneObject* line = scene_.createObject(o->name() + " Outline", o);
        // Transparent until the dressing gives it a look. The outlines share one sorting order,
        // whatever the order of their part, so an outline does not cut across a neighbouring part.
        line->addComponent<SpriteRenderer>(shape, Color::clear(), spec_.orderBase + kOutline);
    }
    // An empty slot: no size, no colour and a disabled renderer on an object that stays active.
    // Showing something in it means giving it a picture and enabling the renderer.
    SpriteRenderer* slot(const char* name, SceneObject* parent, Vec2 at, float angle, int order) {
        SceneObject* o = scene_.createObject(name, parent);
        o->transform().setLocalPosition({at.x, at.y, 0});
        o->transform().setLocalAngle(angle);
        auto& r = o->addComponent<SpriteRenderer>(Shape::circle(0), Color::clear(), spec_.orderBase + order);
        r.setEnabled(false);
        return &r;
    }
    // A slot with a fixed picture, hidden the other way round: the renderer is enabled but the
    // object is inactive, so activating the object is enough to show it.
    SpriteRenderer* picture(const char* name, SceneObject* parent, Vec2 at, float angle, int order, game::Sprite p) {
        SpriteRenderer* r = slot(name, parent, at, angle, order);
        r->setEnabled(true);
        auto& look = r->object().addComponent<game::SpriteLook>();
        look.picture = std::move(p);
        look.sideColor = sideColor(spec_.red);
        r->object().setActive(false);
        return r;
    }
    void effects(SceneObject* wrist, game::PlayerWeaponsScript& w);

    eng::Scene& scene_;
    const PreviewSpec& spec_;
    FighterTuning t_;
    PreviewTuning look_;
    // Has to stay declared after t_, because members are initialised in the order of their
    // declaration and the pose is computed from t_.
    StandingPose pose_;
};

// One row of the effect table, copied into a ParticleSystem; the angles of the cone are in
// degrees.
struct Effect {
    Color start, end;
    float speed, size, gravity, cone;
    int burst;
};

// Makes one inactive particle object at the wrist for each table row and lists them in
// playersParticles in row order. The row number is therefore the index by which an effect is
// found, so a row put in the middle would renumber those after it. A new row also needs kEffects
// raised; with fewer rows than kEffects the rest would have a burst of 0.
void Builder::effects(SceneObject* wrist, game::PlayerWeaponsScript& w) {
    const Color side = sideColor(spec_.red);
    const Effect table[kEffects] = {
        {{1, 1, 1}, {1, 1, 1, 0}, 3, 0.12f, 0, 360, 16},                       // 0
        {{0.75f, 0.68f, 0.58f}, {0.5f, 0.45f, 0.4f, 0}, 4, 0.25f, 6, 140, 24},  // 1 hammer dust
        {{0.85f, 0.88f, 0.92f}, {1, 1, 1, 0}, 5, 0.1f, 4, 90, 14},              // 2
        {{1, 0.75f, 0.3f}, {1, 0.3f, 0.1f, 0}, 6, 0.16f, 0, 40, 18},            // 3 muzzle
        {{1, 0.5f, 1}, {1, 0.9f, 0.3f, 0}, 2.5f, 0.16f, -1, 360, 26},           // 4 wand sparkles
        {{0.4f, 0.95f, 1}, {0.4f, 0.95f, 1, 0}, 2, 0.14f, 0, 360, 14},          // 5 yo-yo trail
        {{0.5f, 1, 0.5f}, {0.3f, 0.9f, 0.3f, 0}, 4, 0.12f, 0, 60, 16},          // 6 bow
        {{1, 0.9f, 0.3f}, {1, 0.6f, 0.2f, 0}, 1.6f, 0.2f, -2, 120, 10},         // 7 guitar notes
        {{0.9f, 0.95f, 1}, {0.6f, 0.8f, 1, 0}, 7, 0.12f, 0, 70, 22},            // 8 katana slash
        {{1, 0.85f, 0.3f}, {1, 0.3f, 0.05f, 0}, 3, 0.1f, 2, 90, 20},            // 9 bomb fuse
        {{1, 0.85f, 0.3f}, {1, 0.6f, 0.1f, 0}, 3.5f, 0.18f, 0, 360, 24},        // 10 gauntlet
        {{0.5f, 1, 1}, {0.2f, 0.6f, 1, 0}, 5, 0.12f, 0, 50, 18},                // 11 spear
        {side, side.withAlpha(0), 3, 0.2f, 0, 360, 26},                         // 12 light sabre
        {{0.6f, 0.62f, 0.66f}, {0.4f, 0.42f, 0.46f, 0}, 2, 0.3f, -1, 120, 16},  // 13 iron hand smoke
        {{0.75f, 0.4f, 1}, {0.4f, 0.2f, 1, 0}, 5, 0.18f, 0, 50, 30},            // 14 magic spear
        {{0.8f, 0.92f, 1}, {0.5f, 0.7f, 1, 0}, 8, 0.1f, 0, 360, 34},            // 15 lightning
    };
    for (int i = 0; i < kEffects; ++i) {
        SceneObject* o = scene_.createObject("Effect " + std::to_string(i), wrist);
        auto& ps = o->addComponent<eng::ParticleSystem>();
        const Effect& e = table[i];
        ps.startColor = e.start;
        ps.endColor = e.end;
        ps.startSpeed = e.speed;
        ps.startSize = e.size;
        // Particles shrink to a fifth over their life: the smoke of row 13 goes from 0.3 to 0.06.
        ps.endSize = e.size * 0.2f;
        ps.gravity = e.gravity;
        ps.coneAngle = e.cone;
        ps.burstOnPlay = e.burst;
        ps.startLifetime = 0.6f;
        ps.duration = 0.3f;
        // One above the front weapon, so the particles are drawn over it.
        ps.sortingOrder = spec_.orderBase + kWeaponFront + 1;
        o->setActive(false);
        w.playersParticles.push_back(&ps);
    }
}

// The order matters: the whole body must exist before dress receives it, the weapon pictures must
// be listed before the weapon objects take theirs, and the shoes need the finished shins. The
// returned pointers refer to objects made in the scene.
PreviewFighter Builder::build() {
    PreviewFighter f;
    const StandingPose& p = pose_;
    const FighterTuning& t = t_;
    const float facing = spec_.red ? -1.0f : 1.0f;
    f.root = scene_.createObject(spec_.name, nullptr);
    f.root->transform().setLocalPosition(spec_.position);
    // The body is built once, facing +x, and the red side is mirrored by a negative x scale: a
    // scale of 1.5 becomes -1.5 across and 1.5 up. Nothing below has to know which way the fighter
    // looks.
    f.root->transform().setLocalScale({spec_.scale * facing, spec_.scale, 1});

    SceneObject* hips = pivot("Hips", f.root, p.hip, {});
    SceneObject* torso2 = part("Corps 2", hips, p.hip, p.waist, p.hip, t.torsoWidth, kTorsoOrder);
    // Stands at the waist and carries the upper torso, the neck and both shoulders, so turning it
    // leans the upper body while the hips and legs stay put.
    SceneObject* chest = pivot("Chest", hips, p.waist, p.hip);
    SceneObject* torso = part("Corps", chest, p.waist, p.neck, p.waist, t.torsoWidth, kTorsoOrder);
    SceneObject* neck = pivot("Neck", chest, p.neck, p.waist);
    SceneObject* head = ball("Tete", neck, p.head - p.neck, t.headDiameter, kHeadOrder);

    SceneObject* shoulder = pivot("Shoulder", chest, p.shoulder, p.waist);
    SceneObject* upper = part("haut bras", shoulder, p.shoulder, p.shoulder, p.elbow, t.limbWidth, kFrontArm);
    SceneObject* elbow = pivot("Elbow", shoulder, p.elbow, p.shoulder);
    SceneObject* fore = part("bras", elbow, p.elbow, p.elbow, p.wrist, t.limbWidth, kFrontArm);
    SceneObject* wrist = pivot("Wrist", elbow, p.wrist, p.elbow);
    SceneObject* hand = ball("bout", wrist, {}, t.handDiameter, kHandOrder);

    SceneObject* backShoulder = pivot("Back Shoulder", chest, p.shoulder, p.waist);
    SceneObject* backUpper = part("haut bras 2", backShoulder, p.shoulder, p.shoulder, p.backElbow, t.limbWidth, kBackArm);
    SceneObject* backElbow = pivot("Back Elbow", backShoulder, p.backElbow, p.shoulder);
    SceneObject* backFore = part("bras 2", backElbow, p.backElbow, p.backElbow, p.backWrist, t.limbWidth, kBackArm);
    SceneObject* backWrist = pivot("Back Wrist", backElbow, p.backWrist, p.backElbow);
    SceneObject* backHand = ball("main 2", backWrist, {}, t.handDiameter * 0.9f, kBackArm);

    // Both hip pivots lie exactly on the Hips pivot and differ by their angle. The thigh and the
    // shin are placed for an unturned leg, and the spread then swings the leg as a whole, the
    // first by +7 and the second by -7 degrees.
    SceneObject* thighs[2];
    SceneObject* shins[2];
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        SceneObject* hip = pivot(("Hip " + n).c_str(), hips, p.hip, p.hip);
        hip->transform().setLocalAngle(i == 0 ? look_.legSpread : -look_.legSpread);
        thighs[i] = part(i == 0 ? "jambe" : "jambe 2", hip, p.hip, p.hip, p.knee, t.limbWidth, kLegs);
        SceneObject* knee = pivot(("Knee " + n).c_str(), hip, p.knee, p.hip);
        shins[i] = part(i == 0 ? "pied" : "pied 2", knee, p.knee, p.knee, p.foot, t.limbWidth, kLegs);
    }

    BodyObjects body;
    body.parts[kHead] = head;
    body.parts[kTorso] = torso;
    body.parts[kHips] = torso2;
    body.parts[kUpperArm] = upper;
    body.parts[kForearm] = fore;
    body.parts[kHand] = hand;
    body.parts[kBackUpperArm] = backUpper;
    body.parts[kBackForearm] = backFore;
    body.parts[kBackHand] = backHand;
    // The part table has one entry for a thigh and one for a shin, since both legs share a
    // picture; the second leg's objects travel in fields of their own.
    body.parts[kThigh] = thighs[0];
    body.parts[kShin] = shins[0];
    body.secondThigh = thighs[1];
    body.secondShin = shins[1];
    DressSpec dressSpec;
    dressSpec.red = spec_.red;
    dressSpec.fight = false;
    dressSpec.orderBase = spec_.orderBase;
    dressSpec.side = sideColor(spec_.red);
    f.dressing = dress(scene_, body, dressSpec, t);

    // The weapon: slots, the world-space menu's weapon objects, shoes, glove and effects.
    auto& w = f.root->addComponent<game::PlayerWeaponsScript>();
    w.sideColor = sideColor(spec_.red);
    // Catalogue numbers start at 1 and the list at 0, so weapon 11 lands at index 10.
    for (int n = 1; n <= game::PlayerWeaponsScript::kWeaponCount; ++n) w.weaponsSpr.push_back(weapons::weaponPicture(n));
    w.weaponGb = slot("Weapon Front", wrist, {}, look_.frontWeaponAngle, kWeaponFront);
    w._riteHandWeaponGb = slot("Weapon Right Hand", wrist, {}, look_.rightHandAngle, kFrontArm);
    w.leftHandWeaponGb = slot("Weapon Left Hand", backWrist, {}, look_.leftHandAngle, kBackArm);
    w.frontgloves = weapons::weaponPicture(kGloveWeapon);
    // Hidden twice, by its disabled renderer and by its inactive object; both have to be switched
    // on before the glove shows.
    w.spritebox = slot("Front Glove", wrist, {}, look_.rightHandAngle, kWeaponFront);
    w.spritebox->object().setActive(false);
    // A shin's object lies midway between knee and foot, with +y towards the knee. The foot is
    // thus half the shin's length down: joints 0.8 apart give -0.4.
    const float footY = -(distance(p.knee, p.foot) * 0.5f);
    game::Sprite shoe = weapons::weaponPicture(kShoesWeapon);
    w._riteleg = picture("Shoe 1", shins[0], {0, footY}, 0, kLegs, shoe);
    w._leftleg = picture("Shoe 2", shins[1], {0, footY}, 0, kLegs, shoe);
    // Here n counts from 0 and indexes weaponsSpr directly. The same objects go out in
    // weaponObjects and in _weapons, in the same order.
    for (int n = 0; n < game::PlayerWeaponsScript::kWeaponCount; ++n) {
        SpriteRenderer* r = picture(("Weapon " + std::to_string(n)).c_str(), wrist, {}, look_.frontWeaponAngle, kWeaponFront,
                                    w.weaponsSpr[size_t(n)]);
        f.weaponObjects.push_back(&r->object());
    }
    w._weapons = f.weaponObjects;
    effects(wrist, w);
    f.weapons = &w;

    // Without an animator the fighter keeps the standing pose, which is what the sheet of looks
    // asks for.
    if (spec_.animated) f.root->addComponent<eng::Animator>().controller = previewController();
    return f;
}

// ------------------------------------------------------------------ the preview states

using eng::AnimKey;
using eng::AnimState;
using eng::AnimTrack;

// Paths run from below the root down to the pivot, joined by slashes. They name pivots rather than
// drawn parts, so a turn carries the whole limb beyond the joint. Renaming a pivot in build means
// renaming it here.
constexpr const char* kHips = "Hips";
constexpr const char* kChest = "Hips/Chest";
constexpr const char* kNeck = "Hips/Chest/Neck";
constexpr const char* kShoulder = "Hips/Chest/Shoulder";
constexpr const char* kElbow = "Hips/Chest/Shoulder/Elbow";
constexpr const char* kBackShoulder = "Hips/Chest/Back Shoulder";
constexpr const char* kBackElbow = "Hips/Chest/Back Shoulder/Back Elbow";
constexpr const char* kHip1 = "Hips/Hip 1";
constexpr const char* kKnee1 = "Hips/Hip 1/Knee 1";

// Keys are pairs of a time in seconds and the angle itself in degrees, not a change from the
// standing pose.
AnimTrack turn(const char* path, std::vector<AnimKey> keys) {
    AnimTrack t;
    t.path = path;
    t.property = AnimProperty::Angle;
    t.keys = std::move(keys);
    return t;
}

AnimState state(const char* name, float length, bool loop, std::vector<AnimTrack> tracks, std::vector<eng::AnimEvent> events) {
    AnimState s;
    s.name = name;
    s.clip.length = length;
    s.clip.loop = loop;
    s.clip.tracks = std::move(tracks);
    s.clip.events = std::move(events);
    return s;
}

// The breathing of a standing fighter: the hips bob, the chest and head sway.
std::vector<AnimTrack> breathing(float hipY) {
    // The first and last keys of the tracks are equal, so the two-second loop closes without a
    // jump. The hips' keys hold the full height, hipY, and dip by 0.05 halfway. The arm in front
    // is left to the caller, which adds its shoulder and elbow.
    AnimTrack bob;
    bob.path = kHips;
    bob.property = AnimProperty::PositionY;
    bob.keys = {{0, hipY}, {1, hipY - 0.05f}, {2, hipY}};
    return {bob, turn(kChest, {{0, 0}, {1, 2.5f}, {2, 0}}), turn(kNeck, {{0, 0}, {1, -4}, {2, 0}}),
            turn(kBackShoulder, {{0, 0}, {1, -6}, {2, 0}}), turn(kBackElbow, {{0, 0}, {1, 8}, {2, 0}}),
            turn(kHip1, {{0, 7}, {1, 8}, {2, 7}})};
}

} // namespace

// The parent may be null; the root then stays at the top level of the scene, where the spec's
// position places it.
PreviewFighter buildPreviewFighter(eng::Scene& scene, SceneObject* parent, const PreviewSpec& spec) {
    Builder b(scene, spec);
    PreviewFighter f = b.build();
    if (parent) f.root->transform().setParent(&parent->transform(), false);
    return f;
}

// Built by the first call and kept for the program's life. It is handed out as const because the
// previews share it, so a preview's own state cannot be kept in it.
std::shared_ptr<const eng::AnimatorController> previewController() {
    static const std::shared_ptr<const eng::AnimatorController> controller = [] {
        auto c = std::make_shared<eng::AnimatorController>();
        // Taken from default tuning, just as Builder does with t_. If the two differed, the hips
        // would jump to another height as soon as a clip played.
        const float hipY = standingPose({}).hip.y;
        std::vector<AnimTrack> idle = breathing(hipY);
        idle.push_back(turn(kShoulder, {{0, 0}, {1, 6}, {2, 0}}));
        idle.push_back(turn(kElbow, {{0, 0}, {1, -8}, {2, 0}}));
        // The resting pose with the front arm raised, as for holding something. Its first keys, 38
        // at the shoulder and 22 at the elbow, are where the moves that turn that arm end, so they
        // pass into it smoothly.
        std::vector<AnimTrack> hold = breathing(hipY);
        hold.push_back(turn(kShoulder, {{0, 38}, {1, 44}, {2, 38}}));
        hold.push_back(turn(kElbow, {{0, 22}, {1, 16}, {2, 22}}));
        const eng::AnimEvent open{0, "openTHeWeapon"};
        // The clips' last keys fall on the state's length. Each move sends its open event at 0 and
        // "playPart" at the moment of the blow: "Swing" at 0.55, when the shoulder has come down
        // to -40, and "Punch" at 0.4, when the elbow is straight. Shift an event together with its
        // key.
        c->states = {
            state("Idle", 2, true, idle, {}),
            state("Idle2", 2, true, hold, {}),
            state("Swing", 0.9f, false,
                  {turn(kShoulder, {{0, 0}, {0.35f, 115}, {0.55f, -40}, {0.9f, 38}}),
                   turn(kElbow, {{0, 0}, {0.35f, 35}, {0.55f, -5}, {0.9f, 22}}),
                   turn(kChest, {{0, 0}, {0.35f, 8}, {0.55f, -10}, {0.9f, 0}})},
                  {open, {0.55f, "playPart"}}),
            state("Slam", 1.0f, false,
                  {turn(kShoulder, {{0, 0}, {0.45f, 150}, {0.62f, -30}, {1.0f, 38}}),
                   turn(kElbow, {{0, 0}, {0.45f, 20}, {0.62f, 0}, {1.0f, 22}}),
                   turn(kChest, {{0, 0}, {0.45f, 12}, {0.62f, -14}, {1.0f, 0}})},
                  {open, {0.62f, "playPart"}, {0.62f, "thorHit"}}),
            state("Shoot", 0.9f, false,
                  {turn(kShoulder, {{0, 0}, {0.3f, 55}, {0.45f, 55}, {0.5f, 64}, {0.7f, 55}, {0.9f, 38}}),
                   turn(kElbow, {{0, 0}, {0.3f, 38}, {0.9f, 22}})},
                  {open, {0.45f, "playPart"}}),
            state("Cast", 1.1f, false,
                  {turn(kShoulder, {{0, 0}, {0.4f, 105}, {0.6f, 80}, {0.75f, 95}, {1.1f, 38}}),
                   turn(kElbow, {{0, 0}, {0.4f, -10}, {0.6f, 15}, {1.1f, 22}})},
                  {open, {0.6f, "magicSpear"}, {0.6f, "playPart"}}),
            state("Punch", 0.8f, false,
                  {turn(kShoulder, {{0, 0}, {0.25f, 40}, {0.4f, 62}, {0.8f, 38}}),
                   turn(kElbow, {{0, 0}, {0.25f, 70}, {0.4f, 0}, {0.8f, 22}}),
                   turn(kBackShoulder, {{0, 0}, {0.4f, -20}, {0.8f, 0}})},
                  {open, {0.4f, "playPart"}}),
            state("Kick", 0.9f, false,
                  {turn(kHip1, {{0, 7}, {0.3f, -25}, {0.45f, 75}, {0.9f, 7}}),
                   turn(kKnee1, {{0, 0}, {0.3f, -60}, {0.45f, 0}, {0.9f, 0}}),
                   turn(kChest, {{0, 0}, {0.45f, -12}, {0.9f, 0}})},
                  {open, {0.45f, "playPart"}}),
            state("Strum", 1.2f, false,
                  {turn(kShoulder, {{0, 0}, {0.2f, 25}, {1.2f, 38}}),
                   turn(kElbow, {{0, 0}, {0.2f, 45}, {0.4f, 15}, {0.6f, 45}, {0.8f, 15}, {1.0f, 45}, {1.2f, 22}})},
                  {open, {0.4f, "playPart"}}),
            state("Throw", 0.9f, false,
                  {turn(kShoulder, {{0, 0}, {0.35f, 145}, {0.55f, -20}, {0.9f, 38}}),
                   turn(kElbow, {{0, 0}, {0.35f, 40}, {0.55f, -10}, {0.9f, 22}})},
                  {open, {0.55f, "playPart"}}),
        };
        c->parameters = {{"Idle2", false}};
        // Each move gets two ways out with opposite conditions on the Idle2 parameter, so exactly
        // one applies when it ends; the eight moves make sixteen transitions. No transition leads
        // into a move, so it has to be started by its name.
        for (const eng::AnimState& s : c->states) {
            if (s.name == "Idle" || s.name == "Idle2") continue;
            c->transitions.push_back({s.name, "Idle2", {{"Idle2", true}}, 1.0f});
            c->transitions.push_back({s.name, "Idle", {{"Idle2", false}}, 1.0f});
        }
        c->entry = "Idle";
        return c;
    }();
    return controller;
}

// Takes the number counted from 0 and returns the name of a state in previewController. Numbers
// outside the table, such as -1, give "Idle". If kWeaponCount grows, add an entry here too, since
// the missing ones would be null pointers.
const char* previewAnimation(int weapon) {
    // Weapon numbers are the catalogue's minus one.
    static constexpr const char* kStates[game::PlayerWeaponsScript::kWeaponCount] = {
        "Swing", "Slam",  "Shoot", "Shoot", "Cast",  "Swing", "Shoot", "Swing", "Punch", "Swing", "Kick",
        "Swing", "Strum", "Swing", "Throw", "Shoot", "Slam",  "Swing", "Slam",  "Swing", "Shoot", "Punch",
        "Punch", "Swing", "Swing", "Shoot", "Slam",  "Throw", "Punch", "Swing", "Slam",
    };
    if (weapon < 0 || weapon >= game::PlayerWeaponsScript::kWeaponCount) return "Idle";
    return kStates[weapon];
}

} // namespace content::appearance
