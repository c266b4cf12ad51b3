// A survival minion: a small black ragdoll with white eyes, built like a fighter (two torso
// parts that balance, two walking legs with lifting feet) and dragged along by the fist on
// its chest, which its AI driver steers at the player. Every part stands on the minion's
// vertical line (local x = 0), where a minion going back to its pool puts them again.
#include <cmath>

#include "content/Palette.h"
#include "content/modes/Modes.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/fighters/Ai_HP.h"
#include "game/fighters/Equilibre.h"
#include "game/fighters/Jambe.h"
#include "game/fighters/Pied.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/skinad.h"

namespace content {
namespace {

using namespace eng;

struct MinionTuning {
    float speed = 4.5f;            // its first appearance; each reuse adds 0.5, up to 7.5
    float impactPower = 10;        // a weapon faster than this knocks it out
    float bonusScore = 0;
    // Heights on the minion's line, from its feet.
    float shinTop = 0.55f, thighTop = 1.1f, waist = 1.55f, neck = 2.0f;
    // The head rests on the neck: its centre is at 2.0 + 0.36 = 2.36 and its top at 2.72, which is
    // the minion's full height.
    float headDiameter = 0.72f;
    float fistHeight = 1.5f;       // the driven fist, on the chest (where a pooled minion puts it back)
    float limbWidth = 0.24f, torsoWidth = 0.34f, fistDiameter = 0.28f;
    float massHead = 0.4f, massTorso = 0.7f, massThigh = 0.35f, massShin = 0.35f, massFist = 0.15f;
    float gravityScale = 1.7f;
    float legRevSpeed = 800;
    float kneeBend = 35;
    // Written from the hip's point of view; buildMinion negates and swaps the two ends before
    // handing them to the joint.
    JointLimits hip{-45, 45};
    Color eyes{1, 1, 1};
    Color pupils = palette::Ink;
    Color knockedOut{1.0f, 0.35f, 0.30f};
};

// Collects the parts of one minion under a single root and keeps them in the order they were made.
// It holds the tuning by reference, so it must not outlive the MinionTuning it was given. The
// number in the prefix keeps the names of different minions apart.
class MinionBuilder {
public:
    MinionBuilder(Scene& scene, int number, Vec2 at, const MinionTuning& t)
        : scene_(scene), t_(t), prefix_("Minion " + std::to_string(number)) {
        root_ = scene.createObject(prefix_);
        root_->setLayer(game::layers::RedParts);
        root_->transform().setPosition({at.x, at.y, 0});
    }

    SceneObject* root() const { return root_; }

    // A body part on the minion's line: a capsule from `bottom` to `top` (or a ball).
    SceneObject* part(const std::string& name, float bottom, float top, float width, float mass, const char* tag,
                      int order, bool ball = false) {
        SceneObject* o = scene_.createObject(prefix_ + " " + name, root_);
        o->setLayer(game::layers::RedParts);
        o->setTag(tag);
        // The object sits midway between its two ends, directly under the root. hinge relies on
        // this when it turns a height into a local anchor.
        o->transform().setLocalPosition({0, (bottom + top) * 0.5f, 0});
        RigidBody::Def def;
        def.mass = mass;
        def.gravityScale = t_.gravityScale;
        o->addComponent<RigidBody>(def);
        // A ball uses only the width, as its diameter. Callers pass the same height for bottom and
        // top, which becomes its centre.
        if (ball) {
            o->addComponent<CircleCollider>(width * 0.5f);
            // Parts are drawn from 60 upward, and the orders passed here run from 2 to 6, so the
            // eyes at 70 and 71 stay in front.
            o->addComponent<SpriteRenderer>(Shape::circle(width), Color::black(), 60 + order);
        } else {
            // One width is added so that the rounded ends are centred on the joints and
            // neighbouring parts overlap there. A thigh from 0.55 to 1.1 with width 0.24 is 0.79
            // long and reaches from 0.43 to 1.22.
            const Vec2 size{width, top - bottom + width};
            o->addComponent<CapsuleCollider>(size);
            o->addComponent<SpriteRenderer>(Shape::capsule(size), Color::black(), 60 + order);
        }
        parts_.push_back(o);
        return o;
    }

    // Both objects must come from part, which gives them their bodies. The joint has no limits
    // until the caller sets them.
    HingeJoint& hinge(SceneObject* child, SceneObject* parent, float atHeight) {
        auto& h = child->addComponent<HingeJoint>();
        h.setConnectedBody(parent->getComponent<RigidBody>());
        // Subtracting the child's centre is enough because the parts stand unrotated on x = 0. For
        // a knee at 0.55 the shin's centre is 0.335, so the anchor is 0.215 above it.
        h.setAnchor({0, atHeight - child->transform().localPosition().y});
        return h;
    }

    const std::vector<SceneObject*>& parts() const { return parts_; }

private:
    Scene& scene_;
    const MinionTuning& t_;
    std::string prefix_;
    SceneObject* root_;
    std::vector<SceneObject*> parts_;
};

// Eyes looking along the head's +x: white with pupils, or the red crosses of a knock-out.
void eyes(Scene& scene, SceneObject* head, game::Ai_HP& hp, const MinionTuning& t) {
    const float r = t.headDiameter * 0.5f;
    SceneObject* open = scene.createObject(head->name() + " Yeux", head);
    SceneObject* out = scene.createObject(head->name() + " Yeux Mort", head);
    // Both offsets are positive, which puts the two eyes on the +x half of the head and makes it a
    // profile.
    for (float x : {r * 0.12f, r * 0.58f}) {
        SceneObject* e = scene.createObject("Oeil", open);
        e->transform().setLocalPosition({x, r * 0.18f, 0});
        e->addComponent<SpriteRenderer>(Shape::circle(r * 0.42f), t.eyes, 70);
        SceneObject* p = scene.createObject("Pupille", e);
        p->transform().setLocalPosition({r * 0.07f, 0, 0});
        p->addComponent<SpriteRenderer>(Shape::circle(r * 0.2f), t.pupils, 71);
        SceneObject* x1 = scene.createObject("Croix", out);
        x1->transform().setLocalPosition({x, r * 0.18f, 0});
        x1->transform().setAngle(45);
        x1->addComponent<SpriteRenderer>(Shape::rect({r * 0.45f, r * 0.1f}), t.knockedOut, 70);
        // The second bar is a child of the first, so its 90 degrees add to the parent's 45 and the
        // bars cross at right angles. It needs no position of its own.
        SceneObject* x2 = scene.createObject("Croix", x1);
        x2->transform().setLocalAngle(90);
        x2->addComponent<SpriteRenderer>(Shape::rect({r * 0.45f, r * 0.1f}), t.knockedOut, 70);
    }
    // Run after the loop so that the pupils and crosses, which are children of children, get the
    // layer too.
    for (SceneObject* o : {open, out}) o->forEachInHierarchy([](SceneObject& e) { e.setLayer(game::layers::RedParts); });
    out->setActive(false);
    hp.yeuxNormal = open;
    hp.yeuxMort = out;
}

} // namespace

// Builds the body first, then the components that drive it, then the links from every part to
// those components. Each stage takes pointers to things made in the one before, so the order
// matters. The minion is returned switched off, and the caller has to activate it.
SceneObject* buildMinion(Scene& scene, int number, Vec2 at, game::barre* playerBar, game::barre* secondBar) {
    const MinionTuning t;
    MinionBuilder b(scene, number, at, t);
    namespace tags = game::tags;

    SceneObject* torso2 = b.part("Corps 2", t.thighTop, t.waist, t.torsoWidth, t.massTorso, tags::WeakPoint, 3);
    SceneObject* torso = b.part("Corps", t.waist, t.neck, t.torsoWidth, t.massTorso, tags::WeakPoint, 3);
    b.hinge(torso2, torso, t.waist).setUseLimits(true);
    torso2->getComponent<HingeJoint>()->setLimits({-15, 15});
    const float headY = t.neck + t.headDiameter * 0.5f;
    SceneObject* head = b.part("Tete", headY, headY, t.headDiameter, t.massHead, tags::Head, 4, true);
    b.hinge(head, torso, t.neck);   // free: the head turns to face where the minion goes
    // The fist is pinned to the upper torso, so moving it pulls the whole body along.
    SceneObject* fist = b.part("Bout", t.fistHeight, t.fistHeight, t.fistDiameter, t.massFist, tags::Limb, 6, true);
    b.hinge(fist, torso, t.fistHeight);

    SceneObject* legs[2];
    SceneObject* feet[2];
    for (int i = 0; i < 2; ++i) {
        legs[i] = b.part(i ? "Jambe 2" : "Jambe", t.shinTop, t.thighTop, t.limbWidth, t.massThigh, tags::Limb, 2);
        // The shin starts half a width above the ground, at 0.12, so that its rounded end reaches
        // down to exactly 0.
        feet[i] = b.part(i ? "Pied 2" : "Pied", t.limbWidth * 0.5f, t.shinTop, t.limbWidth, t.massShin, tags::Limb, 2);
        HingeJoint& hip = b.hinge(legs[i], torso2, t.thighTop);
        hip.setUseLimits(true);
        // Changing the sign also reverses the order, so the ends trade places to keep the minimum
        // first: {-20, 45} would become {-45, 20}. With the present -45 and 45 the result is the
        // same pair.
        hip.setLimits({-t.hip.max, -t.hip.min});
        HingeJoint& knee = b.hinge(feet[i], legs[i], t.shinTop);
        knee.setUseLimits(true);
        // The knees bend opposite ways, one from 0 to 35 degrees and the other from -35 to 0, and
        // neither goes past straight.
        knee.setLimits(i == 0 ? JointLimits{0, t.kneeBend} : JointLimits{-t.kneeBend, 0});
    }

    auto& driver = fist->addComponent<game::PlayerDirection>();
    driver.PlayerOneOrTwo = true;
    driver.AiMaster = true;
    driver.IsHuman = false;
    driver.speed = t.speed;
    driver.rb = fist->getComponent<RigidBody>();
    driver.RelativeCorpsPoint = torso->getComponent<RigidBody>();

    game::Equilibre* balance[2] = {&torso->addComponent<game::Equilibre>(), &torso2->addComponent<game::Equilibre>()};
    game::Jambe* walk[2];
    game::Pied* lift[2];
    for (int i = 0; i < 2; ++i) {
        auto& leg = legs[i]->addComponent<game::Jambe>();
        // Each leg points at the other, which is why both legs are built in an earlier loop.
        leg.jambe2 = legs[1 - i];
        leg.rb = legs[i]->getComponent<RigidBody>();
        leg.DirectionBras = fist;
        leg.revSpeed = t.legRevSpeed;
        leg.pied = feet[i];
        // The legs start in different states and with opposite directions, so they do not begin
        // with the same step.
        leg.state = i == 0 ? 1 : 2;
        leg.direction = i == 0 ? -1.0f : 1.0f;
        walk[i] = &leg;
        auto& foot = feet[i]->addComponent<game::Pied>();
        // This is the lower torso's body, not the foot's own.
        foot.rg = torso2->getComponent<RigidBody>();
        foot.DirectionJoueur = &driver;
        foot.IsPlayer = false;
        lift[i] = &foot;
    }

    auto& hp = head->addComponent<game::Ai_HP>();
    hp.MouvementAi = &driver;
    hp.JoueurVIe = playerBar;
    hp.minion = b.root();
    eyes(scene, head, hp, t);

    AudioSystem& audio = scene.runtime().audio();
    // Covers the eight body parts only; the eyes were not made through part and are not in the
    // list. Every part gets the same links, so a hit on any of them can reach the whole minion.
    for (SceneObject* p : b.parts()) {
        auto& s = p->addComponent<game::skinad>();
        s.Player1 = true;
        s.AiPart = true;
        s.AIParent = b.root();
        s.AIAllBody = b.root();
        s.BoutAi = fist;
        s.FollowPlayer1 = &driver;
        // Index 0 is the upper torso and 1 the lower, matching Corps1 and Corps2 below.
        s.corpsCode1 = balance[0];
        s.corpsCode2 = balance[1];
        s.JambeCode1 = walk[0];
        s.JambeCode2 = walk[1];
        s.PiedCode1 = lift[0];
        s.PiedCode2 = lift[1];
        s.Corps1 = torso;
        s.Corps2 = torso2;
        s.JoueurVIe = playerBar;
        s.JoueurVIe2 = secondBar;
        s.ImpactPower = t.impactPower;
        s.BonusScore = t.bonusScore;
        s.CoupStickman1 = audio.clip("hit1");
        s.CoupStickman2 = audio.clip("hit2");
        s.CoupStickman3 = audio.clip("hit3");
    }
    b.root()->setActive(false);
    return b.root();
}

} // namespace content
