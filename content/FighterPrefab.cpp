#include "content/FighterPrefab.h"

#include <cmath>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/appearance/Appearance.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/AbilityGauge.h"
#include "game/fighters/Articulation.h"
#include "game/fighters/DefendAbility.h"
#include "game/fighters/DestroyerManager.h"
#include "game/fighters/Equilibre.h"
#include "game/fighters/Jambe.h"
#include "game/fighters/Pied.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/skinad.h"

namespace content {
namespace {

using namespace eng;

// Draw order inside one fighter, above its base: the far arm behind the body, the driven arm
// in front; the outline behind everything of the fighter (appearance::Order adds the face,
// and the wings and capes behind the fighter).
enum Order { kOutline = appearance::kOutline, kBackArm = appearance::kBackArm, kLegs = appearance::kLegs,
             kTorso = appearance::kTorsoOrder, kHead = appearance::kHeadOrder, kFrontArm = appearance::kFrontArm,
             kHand = appearance::kHandOrder };

// Object names of one side.
struct Names {
    const char *root, *head, *torso, *torso2, *upperArm, *forearm, *tip, *offUpperArm, *offForearm, *offHand,
        *leg1, *leg2, *foot1, *foot2, *shield, *bar;
};
// The parts the game looks up by name come from its table of names.
constexpr const game::names::Side& kB = game::names::Blue;
constexpr const game::names::Side& kR = game::names::Red;
constexpr Names kBlueNames{kB.root,        kB.head,  kB.torso, kB.torso2, "haut bras", "bras", kB.armTip,
                           "haut bras 2",  "bras 2", "main 2", "jambe",   "jambe 2",   "pied", "pied 2",
                           "Bouclier Bleu", "AbilityBarre"};
constexpr Names kRedNames{kR.root,         kR.head,      kR.torso,  kR.torso2, "haut bras d", "bras d", kR.armTip,
                          "haut bras 2 d", "bras 2 (3)", "main 2d", "jambe d", "jambe 2 d",   "pied d", "pied 2 d",
                          "Bouclier Rouge", "AbilityBarre d"};

class Builder {
public:
    Builder(Scene& scene, bool red, Vec2 feet, const FighterTuning& t, FighterRefs& refs)
        : scene_(scene), red_(red), feet_(feet), t_(t), refs_(refs), names_(red ? kRedNames : kBlueNames),
          facing_(red ? -1.0f : 1.0f), layer_(game::layers::parts(red)), orderBase_(red ? 30 : 10),
          skin_(red ? palette::Red : palette::Blue) {}

    FighterRefs build();

private:
    // A point of the standing pose, x mirrored for the side's facing.
    Vec2 at(float x, float y) const { return {feet_.x + x * facing_, feet_.y + y}; }
    Vec2 at(Vec2 p) const { return at(p.x, p.y); }

    SceneObject* part(const char* name, const char* tag, float mass) {
        SceneObject* o = scene_.createObject(name, refs_.root);
        o->setLayer(layer_);
        o->setTag(tag);
        RigidBody::Def def;
        def.mass = mass;
        def.gravityScale = t_.gravityScale;
        def.angularDrag = t_.angularDrag;
        def.linearDrag = t_.linearDrag;
        o->addComponent<RigidBody>(def);
        refs_.parts.push_back(o);
        return o;
    }

    // A capsule from `bottom` to `top`; its local +y points from bottom to top, so a part
    // standing straight up has rotation 0.
    SceneObject* limb(const char* name, Vec2 top, Vec2 bottom, float width, float mass, const char* tag, int order) {
        SceneObject* o = part(name, tag, mass);
        Vec2 d = top - bottom;
        float length = d.magnitude();
        Vec2 mid = (top + bottom) * 0.5f;
        o->transform().setPosition({mid.x, mid.y, 0});
        o->transform().setAngle(std::atan2(d.y, d.x) * kRad2Deg - 90.0f);
        Vec2 size{width, length + width};
        o->addComponent<CapsuleCollider>(size);
        o->addComponent<SpriteRenderer>(Shape::capsule(size), skin_, orderBase_ + order);
        outline(o, Shape::capsule({size.x + 2 * t_.outlineWidth, size.y + 2 * t_.outlineWidth}));
        return o;
    }

    SceneObject* ball(const char* name, Vec2 centre, float diameter, float mass, const char* tag, int order) {
        SceneObject* o = part(name, tag, mass);
        o->transform().setPosition({centre.x, centre.y, 0});
        o->addComponent<CircleCollider>(diameter * 0.5f);
        o->addComponent<SpriteRenderer>(Shape::circle(diameter), skin_, orderBase_ + order);
        outline(o, Shape::circle(diameter + 2 * t_.outlineWidth));
        return o;
    }

    // The dark outline behind a part, shown only when the side's outline option is on (the
    // fight bootstrap removes the outlines otherwise).
    void outline(SceneObject* partObj, Shape shape) {
        SceneObject* o = scene_.createObject(partObj->name() + " Outline", partObj);
        o->setLayer(layer_);
        o->addComponent<SpriteRenderer>(std::move(shape), palette::Ink, orderBase_ + kOutline);
        o->addComponent<game::Articulation>();
    }

    // A hinge on `child` at its top end (or at `anchorLocal`), hanging on `parent`.
    HingeJoint& hinge(SceneObject* child, RigidBody* parent, Vec2 anchorLocal) {
        auto& h = child->addComponent<HingeJoint>();
        h.setConnectedBody(parent);
        h.setAnchor(anchorLocal);
        return h;
    }
    // The joint end of a limb: the centre of its top cap.
    static Vec2 topOf(SceneObject* o) {
        Vec2 size = o->getComponent<CapsuleCollider>()->size();
        return {0, (size.y - size.x) * 0.5f};
    }
    HingeJoint& limbHinge(SceneObject* child, RigidBody* parent) { return hinge(child, parent, topOf(child)); }
    // Limits given for a fighter facing right, turned for this one's facing.
    JointLimits mirrored(JointLimits l) const { return facing_ > 0 ? l : JointLimits{-l.max, -l.min}; }
    static void limit(HingeJoint& h, JointLimits l) {
        h.setUseLimits(true);
        h.setLimits(l);
    }

    void skin(SceneObject* o) {
        auto& s = o->addComponent<game::skinad>();
        s.Player1 = red_;
    }

    void dressUp(SceneObject* head, SceneObject* torso, SceneObject* torso2);
    void sideMark(SceneObject* torso, SceneObject* torso2);
    void abilityBar(SceneObject* torso);
    void shield();

    Scene& scene_;
    bool red_;
    Vec2 feet_;
    const FighterTuning& t_;
    FighterRefs& refs_;
    Names names_;
    float facing_;
    int layer_;
    int orderBase_;
    Color skin_;
    SceneObject* offUpperArm_ = nullptr;
};

// The skin, wings and accessories, drawn over the parts (content/appearance). Added after
// the parts' hit components, so that the chosen skin is painted after their side colour.
void Builder::dressUp(SceneObject* head, SceneObject* torso, SceneObject* torso2) {
    namespace look = appearance;
    look::BodyObjects body;
    body.parts[look::kHead] = head;
    body.parts[look::kTorso] = torso;
    body.parts[look::kHips] = torso2;
    body.parts[look::kUpperArm] = refs_.upperArm;
    body.parts[look::kForearm] = refs_.forearm;
    body.parts[look::kHand] = refs_.armTip;
    body.parts[look::kBackUpperArm] = offUpperArm_;
    body.parts[look::kBackForearm] = refs_.offForearm;
    body.parts[look::kBackHand] = refs_.offHand;
    body.parts[look::kThigh] = refs_.legs[0];
    body.parts[look::kShin] = refs_.feet[0];
    body.secondThigh = refs_.legs[1];
    body.secondShin = refs_.feet[1];
    look::DressSpec spec;
    spec.red = red_;
    spec.fight = true;
    spec.mirrorParts = red_;
    spec.orderBase = orderBase_;
    spec.layer = layer_;
    spec.side = skin_;
    look::Dressing d = look::dress(scene_, body, spec, t_);
    refs_.dressedParts = d.dressedParts;
    refs_.face = d.face;
    refs_.wings = d.wings;
    refs_.accessories = d.accessories;
}

// With the colour-blind side colours each side also wears its own mark over the skin, so the
// sides differ by shape too: the blue fighter a ring on chest and hips, the orange one a
// triangle pointing up. Drawing only: no collider, no mass.
void Builder::sideMark(SceneObject* torso, SceneObject* torso2) {
    const float size = t_.torsoWidth * t_.sideMarkSize;
    int n = 0;
    for (SceneObject* part : {torso, torso2}) {
        SceneObject* mark = scene_.createObject(std::string(names_.torso) + " Side Mark " + std::to_string(++n), part);
        Shape shape = red_ ? Shape::polygon({{0, size * 0.55f}, {size * 0.5f, -size * 0.4f}, {-size * 0.5f, -size * 0.4f}})
                           : Shape::ring(size, size * 0.22f);
        shape.outlineWidth = red_ ? size * 0.12f : 0;
        shape.outlineColor = palette::Ink;
        mark->addComponent<SpriteRenderer>(std::move(shape), red_ ? palette::Ink.withAlpha(0.9f) : Color::white(),
                                           orderBase_ + t_.sideMarkOrder);
    }
}

// The driver's ability bar carries the charge in its scale and colour and draws nothing;
// the gauge beside it (AbilityGauge) is what the player sees.
void Builder::abilityBar(SceneObject* torso) {
    const Vec3 at{0, t_.upperTorsoLength * 0.5f + t_.headDiameter + 0.75f, 0};
    SceneObject* bar = scene_.createObject(names_.bar, torso);
    bar->setLayer(layer_);
    bar->transform().setLocalPosition(at);
    bar->transform().setLocalScale({0, 0, 0});
    auto& sprite = bar->addComponent<SpriteRenderer>(Shape::rect({0, 0}), Color::clear(), 60);
    sprite.sortingLayer = 1;
    refs_.abilityBar = &sprite;

    SceneObject* gauge = scene_.createObject(std::string(names_.bar) + " Gauge", torso);
    gauge->setLayer(layer_);
    gauge->transform().setLocalPosition(at);
    Shape casing = Shape::rounded({t_.abilityGaugeWidth, t_.abilityGaugeHeight}, t_.abilityGaugeHeight * 0.5f);
    casing.outlineWidth = t_.abilityGaugeHeight * 0.2f;
    casing.outlineColor = palette::Text;
    auto& back = gauge->addComponent<SpriteRenderer>(casing, palette::Ink.withAlpha(0.85f), 60);
    back.sortingLayer = 1;
    SceneObject* fillObj = scene_.createObject(std::string(names_.bar) + " Gauge Fill", gauge);
    fillObj->setLayer(layer_);
    auto& fill = fillObj->addComponent<SpriteRenderer>(Shape::rect({1, 1}), skin_, 61);
    fill.sortingLayer = 1;
    auto& look = gauge->addComponent<game::AbilityGauge>();
    look.casing = &back;
    look.fill = &fill;
    look.fillColour = lerp(skin_, Color::white(), 0.25f);
    look.readyColour = palette::Gold;
    look.edgeColour = palette::Text;
    refs_.abilityGauge = &look;
}

void Builder::shield() {
    SceneObject* s = scene_.createObject(names_.shield, refs_.root);
    s->setLayer(game::layers::weapon(red_));
    Vec3 torsoAt = refs_.torso->transform().position();
    s->transform().setPosition({torsoAt.x, torsoAt.y, 0});
    s->transform().setLocalScale({t_.shieldBaseScale, t_.shieldBaseScale, t_.shieldBaseScale});
    RigidBody::Def def;
    def.mass = t_.shieldMass;
    def.gravityScale = 0;
    s->addComponent<RigidBody>(def);
    s->addComponent<CircleCollider>(0.5f);
    // Welded to the torso where a block puts it.
    auto& weld = s->addComponent<FixedJoint>();
    weld.setConnectedBody(refs_.torso);
    Shape bubble = Shape::circle(1.0f);
    bubble.outlineWidth = 0.05f;
    bubble.outlineColor = skin_.withAlpha(0.9f);
    s->addComponent<SpriteRenderer>(bubble, skin_.withAlpha(0.22f), orderBase_ + 9);
    auto& ability = s->addComponent<game::DefendAbility>();
    ability.sizeMax = t_.shieldSizeMax;
    ability.growFactor = t_.growFactor;
    auto& timer = s->addComponent<game::DestroyerManager>();
    timer.timeToDesactive = t_.shieldTime;
    s->setActive(false);
    refs_.shield = s;
    refs_.shieldBody = &ability;
}

FighterRefs Builder::build() {
    refs_.root = scene_.createObject(names_.root);
    refs_.root->setLayer(layer_);
    const FighterTuning& t = t_;

    const StandingPose pose = standingPose(t);
    const Vec2 hip = at(pose.hip), waist = at(pose.waist), neck = at(pose.neck), shoulder = at(pose.shoulder);

    SceneObject* torso2 = limb(names_.torso2, waist, hip, t.torsoWidth, t.massTorso2, game::tags::WeakPoint, kTorso);
    SceneObject* torso = limb(names_.torso, neck, waist, t.torsoWidth, t.massTorso, game::tags::WeakPoint, kTorso);
    refs_.torso = torso->getComponent<RigidBody>();
    refs_.torso2 = torso2->getComponent<RigidBody>();
    limit(limbHinge(torso2, refs_.torso), t.waist);

    const float r = t.headDiameter * 0.5f;
    SceneObject* head = ball(names_.head, at(pose.head), t.headDiameter, t.massHead, game::tags::Head, kHead);
    refs_.head = head->getComponent<RigidBody>();
    limit(hinge(head, refs_.torso, {0, -r - 0.06f}), t.neck);
    if (red_) head->transform().setLocalScale({-1, 1, 1});

    // The driven arm, reaching forward; its tip carries the body driver and the weapon.
    const Vec2 elbow = at(pose.elbow);
    const Vec2 wrist = at(pose.wrist);
    SceneObject* upper = limb(names_.upperArm, shoulder, elbow, t.limbWidth, t.massUpperArm, game::tags::Limb, kFrontArm);
    SceneObject* fore = limb(names_.forearm, elbow, wrist, t.limbWidth, t.massForearm, game::tags::Limb, kFrontArm);
    limbHinge(upper, refs_.torso);
    limbHinge(fore, upper->getComponent<RigidBody>());
    SceneObject* tip = ball(names_.tip, wrist, t.handDiameter, t.massArmTip, game::tags::Limb, kHand);
    hinge(tip, fore->getComponent<RigidBody>(), {0, 0});
    refs_.upperArm = upper;
    refs_.forearm = fore;
    refs_.armTip = tip;
    refs_.armTipBody = tip->getComponent<RigidBody>();

    // The other arm, hanging behind.
    const Vec2 offElbow = at(pose.backElbow);
    const Vec2 offWrist = at(pose.backWrist);
    SceneObject* offUpper = limb(names_.offUpperArm, shoulder, offElbow, t.limbWidth, t.massUpperArm, game::tags::Limb, kBackArm);
    offUpperArm_ = offUpper;
    SceneObject* offFore = limb(names_.offForearm, offElbow, offWrist, t.limbWidth, t.massForearm, game::tags::Limb, kBackArm);
    // It swings backwards freely but never in front of the body; the elbow bends forwards.
    limit(limbHinge(offUpper, refs_.torso), mirrored(t.backShoulder));
    limit(limbHinge(offFore, offUpper->getComponent<RigidBody>()), mirrored(t.backElbow));
    SceneObject* offHand = ball(names_.offHand, offWrist, t.handDiameter * 0.9f, t.massHand, game::tags::Limb, kBackArm);
    hinge(offHand, offFore->getComponent<RigidBody>(), {0, 0});
    refs_.offHand = offHand;
    refs_.offForearm = offFore;

    // Legs: thigh ("jambe", swung by Jambe) and lower leg ("pied", lifted by Pied).
    // Legs are built straight down, so that their hinge angles are measured from the vertical;
    // leg 0 starts in swing phase 1 and leg 1 in phase 2, and they part at once.
    for (int i = 0; i < 2; ++i) {
        Vec2 knee = at(pose.knee);
        Vec2 foot = at(pose.foot);
        SceneObject* thigh = limb(i == 0 ? names_.leg1 : names_.leg2, hip, knee, t.limbWidth, t.massThigh, game::tags::Limb, kLegs);
        SceneObject* shin = limb(i == 0 ? names_.foot1 : names_.foot2, knee, foot, t.limbWidth, t.massShin, game::tags::Limb, kLegs);
        limit(limbHinge(thigh, refs_.torso2), {-t.hip.max, -t.hip.min});
        // The legs start in opposite swing phases; the knee range follows the phase.
        auto& knee_ = limbHinge(shin, thigh->getComponent<RigidBody>());
        limit(knee_, i == 0 ? JointLimits{0, t.kneeBend} : JointLimits{-t.kneeBend, 0});
        shin->getComponent<CapsuleCollider>()->setFriction(t.footFriction);
        refs_.legs[i] = thigh;
        refs_.feet[i] = shin;
    }

    abilityBar(torso);
    shield();

    // Components, once every part exists.
    auto& driver = tip->addComponent<game::PlayerDirection>();
    driver.PlayerOneOrTwo = red_;
    driver.speed = t.speed;
    driver.aiSpeed = t.aiSpeed;
    driver.rb = refs_.armTipBody;
    driver.RelativeCorpsPoint = refs_.torso;
    driver.Shield = refs_.shield;
    driver.AbilityBarre = refs_.abilityBar;
    if (refs_.abilityGauge) refs_.abilityGauge->driver = &driver;
    driver.IsHuman = true;
    AudioSystem& audio = scene_.runtime().audio();
    driver.PowerJump = audio.clip("powerjump");
    driver.PowerBlock = audio.clip("powerblock");
    refs_.driver = &driver;

    refs_.balance[0] = &torso->addComponent<game::Equilibre>();
    refs_.balance[1] = &torso2->addComponent<game::Equilibre>();
    for (int i = 0; i < 2; ++i) {
        auto& leg = refs_.legs[i]->addComponent<game::Jambe>();
        leg.jambe2 = refs_.legs[1 - i];
        leg.rb = refs_.legs[i]->getComponent<RigidBody>();
        leg.DirectionBras = tip;
        leg.revSpeed = t.legRevSpeed;
        leg.pied = refs_.feet[i];
        leg.state = i == 0 ? 1 : 2;
        leg.direction = i == 0 ? -1.0f : 1.0f;
        refs_.legDrivers[i] = &leg;
        auto& foot = refs_.feet[i]->addComponent<game::Pied>();
        foot.rg = refs_.torso2;
        foot.jump = {t.footJumpX * facing_, 0};
        foot.puissanceJump = t.puissanceJump;
        foot.DirectionJoueur = &driver;
        refs_.footDrivers[i] = &foot;
    }
    for (SceneObject* p : refs_.parts) skin(p);
    dressUp(head, torso, torso2);
    if (palette::safeSidesOn) sideMark(torso, torso2);
    return refs_;
}

} // namespace

StandingPose standingPose(const FighterTuning& t) {
    StandingPose p;
    const float hipY = t.shinLength + t.thighLength + t.limbWidth * 0.25f;
    const float waistY = hipY + t.lowerTorsoLength;
    const float neckY = waistY + t.upperTorsoLength;
    const float shoulderY = neckY - 0.16f;
    p.hip = {0, hipY};
    p.waist = {0, waistY};
    p.neck = {0, neckY};
    p.shoulder = {0, shoulderY};
    p.head = {0, neckY + t.headDiameter * 0.5f + 0.06f};
    p.elbow = {0.50f, shoulderY - 0.52f};
    p.wrist = {0.50f + 0.62f, shoulderY - 0.24f};
    p.backElbow = {-0.30f, shoulderY - 0.64f};
    p.backWrist = {-0.38f, shoulderY - 1.30f};
    p.knee = {0, t.shinLength + t.limbWidth * 0.25f};
    p.foot = {0, t.limbWidth * 0.5f};
    return p;
}

FighterRefs buildFighter(Scene& scene, bool red, Vec2 position, const FighterTuning& tuning) {
    FighterRefs refs;
    Builder b(scene, red, position, tuning, refs);
    return b.build();
}

} // namespace content
