// The limb component on every body part: its side's colour, the torso stun on a weapon
// contact, untouchable after repeated body contacts, and the survival minions' knock-out,
// touch damage and reset.
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Effector.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/Equilibre.h"
#include "game/fighters/Jambe.h"
#include "game/fighters/Pied.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/explsionActiveKnockBack.h"
#include "game/fighters/skinad.h"
#include "game/match/barre.h"
#include "support/GameFixture.h"

namespace layers = game::layers;
namespace names = game::names;
namespace tags = game::tags;

using namespace eng;
using game::skinad;

namespace {

// Collisions are built by hand and passed straight to onCollisionEnter, so a hit's speed, layer,
// tag and point are exact and no bodies have to meet. steps() runs just where a test needs
// per-step work, such as a layer change or a countdown.
class LimbHitTest : public testsupport::GameTest {
protected:
    game::GameManager* gm = nullptr;
    game::Equilibre* balance[2] = {};

    // The torso parts are created under the names::Blue names and committed before limb() builds a
    // part. No test hands them to a skinad, so they have to exist under those names first.
    void SetUp() override {
        gm = &makeGameManager();
        gm->skinColor = {0.1f, 0.2f, 0.9f, 1};
        gm->skinColor2 = {0.9f, 0.2f, 0.1f, 1};
        SceneObject* perso = scene().createObject(names::Blue.root);
        balance[0] = &scene().createObject(names::Blue.torso, perso)->addComponent<game::Equilibre>();
        balance[1] = &scene().createObject(names::Blue.torso2, perso)->addComponent<game::Equilibre>();
        scene().commit();
    }
    // Player1 = true means the red side here. The flags are set before commit() and one step
    // follows, so the part comes back started and coloured; anything a test sets on it later comes
    // after that first step.
    skinad& limb(bool red, bool minion = false, int layer = layers::BlueParts) {
        SceneObject* o = scene().createObject("Bras");
        o->setLayer(layer);
        o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1.0f, 0.0f});
        o->addComponent<SpriteRenderer>(Shape::capsule({0.3f, 1}));
        auto& s = o->addComponent<skinad>();
        s.Player1 = red;
        s.AiPart = minion;
        scene().commit();
        steps(1);
        return s;
    }
    // A touch with one contact point at the origin; the post-increment leaves pointCount at 1.
    // With the default zero velocity it has no impact speed.
    static Collision contact(SceneObject* other, Vec2 relativeVelocity = {}) {
        Collision c;
        c.gameObject = c.bodyObject = other;
        c.relativeVelocity = relativeVelocity;
        c.points[c.pointCount++] = {0, 0};
        return c;
    }
    SceneObject* thing(const char* name, int layer, const char* tag = "Untagged", SceneObject* parent = nullptr) {
        SceneObject* o = scene().createObject(name, parent);
        o->setLayer(layer);
        o->setTag(tag);
        return o;
    }
};

// A survival minion with every driver its knock-out switches off.
struct Minion {
    skinad* part = nullptr;
    SceneObject* root = nullptr;
    SceneObject* arm = nullptr;
    game::PlayerDirection* driver = nullptr;
    game::Equilibre* balance = nullptr;
    game::Jambe* leg = nullptr;
    game::Pied* foot = nullptr;
};

} // namespace

TEST_F(LimbHitTest, EachPartTakesItsSidesColour) {
    struct Case {
        bool red, minion;
        Color expected;
    };
    // The minion flag outranks the side: the last row is red too, yet expects black.
    const Case cases[] = {
        {false, false, {0.1f, 0.2f, 0.9f, 1}},
        {true, false, {0.9f, 0.2f, 0.1f, 1}},
        {true, true, Color::black()},
    };
    for (const Case& c : cases) {
        skinad& s = limb(c.red, c.minion);
        EXPECT_EQ(s.getComponent<SpriteRenderer>()->color, c.expected) << c.red << c.minion;
    }
}

TEST_F(LimbHitTest, AWeaponContactStunsBothTorsoPartsBySpeed) {
    skinad& s = limb(false);
    // The relative velocity (6, 8) has length 10, so the stun is 10 * 3 + 100 = 130 on both torso
    // parts, though a single limb was hit.
    s.onCollisionEnter(contact(thing("Sword2", layers::RedWeapon, tags::Weapon), {6, 8}));
    EXPECT_FLOAT_EQ(balance[0]->stun, 10 * 3 + 100);
    EXPECT_FLOAT_EQ(balance[1]->stun, 10 * 3 + 100);
    s.onCollisionEnter(contact(thing("Sol", layers::Ground, tags::Ground), {6, 8}));
    EXPECT_FLOAT_EQ(balance[0]->stun, 130) << "only weapons stun";
}

TEST_F(LimbHitTest, RepeatedBodyContactsMakeAPartUntouchableForAWhile) {
    for (bool survival : {false, true}) {
        SCOPED_TRACE(survival ? "two-player survival" : "duel");
        gm->TwoPlayerSurvival = survival;
        skinad& s = limb(true, false, layers::RedParts);
        SceneObject* other = thing("Bras", layers::BlueParts);
        // Each body contact adds 20 to invincib: three give 60, still at the limit, and the fourth
        // gives 80, past it. No step runs in between, so the countdown takes nothing off.
        for (int i = 0; i < 3; ++i) s.onCollisionEnter(contact(other));
        EXPECT_EQ(s.object().layer(), layers::RedParts) << "60 is not yet untouchable";
        s.onCollisionEnter(contact(other));
        EXPECT_EQ(s.object().layer(), layers::RedParts) << "the layer changes at the next step, not in the handler";
        steps(1);
        EXPECT_EQ(s.object().layer(), layers::Untouchable);
        // The argument is read after the step above, so it is what the counter still holds. One
        // step fewer leaves 1, which still keeps the part untouchable; the next step brings 0 and
        // gives the layer back.
        steps(s.invincib - 1);
        EXPECT_EQ(s.object().layer(), layers::Untouchable);
        steps(1);
        // The argument follows the mode, not the limb: parts(true) after the duel but parts(false)
        // in two-player survival, although the limb is created red both times.
        EXPECT_EQ(s.object().layer(), layers::parts(!survival)) << "back on its layer when the counter reaches 0";
        int counter = s.invincib;
        s.onCollisionEnter(contact(thing("Sol", layers::Ground, tags::Ground)));
        EXPECT_EQ(s.invincib, counter) << "the ground does not count";
    }
}

// Both parts of a body-on-body touch are told of it in the same dispatch, one after the other.
// Whichever is told first, both count the touch and both turn untouchable.
TEST_F(LimbHitTest, BothPartsOfATouchCountItWhicheverIsToldFirst) {
    for (bool blueFirst : {true, false}) {
        SCOPED_TRACE(blueFirst ? "blue told first" : "red told first");
        skinad& blue = limb(false, false, layers::BlueParts);
        skinad& red = limb(true, false, layers::RedParts);
        // Starting at 60 makes a single touch decisive: 60 + 20 = 80 crosses the limit for each
        // part.
        blue.invincib = red.invincib = 60;
        if (blueFirst) {
            // The first part already stands at 80 when the second is told. Its layer waits for the
            // next step, so the second still finds a partner on a body layer; changing it at once
            // would make the result depend on the order.
            blue.onCollisionEnter(contact(&red.object()));
            red.onCollisionEnter(contact(&blue.object()));
        } else {
            red.onCollisionEnter(contact(&blue.object()));
            blue.onCollisionEnter(contact(&red.object()));
        }
        EXPECT_EQ(blue.invincib, 80);
        EXPECT_EQ(red.invincib, 80);
        steps(1);
        EXPECT_EQ(blue.object().layer(), layers::Untouchable);
        EXPECT_EQ(red.object().layer(), layers::Untouchable);
        blue.object().setActive(false);
        red.object().setActive(false);
    }
}

TEST_F(LimbHitTest, AHardWeaponHitKnocksAMinionOutAndItsBodyDisappearsLater) {
    auto& player = scene().createObject(names::Blue.healthBar)->addComponent<game::barre>();
    player.object().setActive(false);
    SceneObject* root = scene().createObject("Minion");
    SceneObject* body = scene().createObject("Minion Body", root);
    auto& driver = scene().createObject("Minion Bout", root)->addComponent<game::PlayerDirection>();
    auto& bal = scene().createObject("Minion Corps", root)->addComponent<game::Equilibre>();
    scene().commit();
    skinad& s = limb(true, true, layers::RedParts);
    // These are assigned after limb() has run its first step, so the handler has to read them at
    // the time of contact.
    s.FollowPlayer1 = &driver;
    s.corpsCode1 = &bal;
    s.AIAllBody = body;
    s.JoueurVIe = &player;
    s.BonusScore = 2;
    SceneObject* sword = thing("Sword1", layers::BlueWeapon, tags::Weapon);

    // The two speeds straddle ImpactPower, which the test leaves at its default: 9 does nothing
    // and 12 knocks the minion out.
    s.onCollisionEnter(contact(sword, {0, 9}));
    EXPECT_TRUE(driver.enabled()) << "below ImpactPower nothing happens";
    s.onCollisionEnter(contact(sword, {0, 12}));
    EXPECT_FALSE(driver.enabled());
    EXPECT_FALSE(bal.enabled());
    EXPECT_EQ(s.Desactive, 100);
    EXPECT_FLOAT_EQ(player.TimeRecord, 3) << "1 + BonusScore";
    s.onCollisionEnter(contact(sword, {0, 12}));
    EXPECT_FLOAT_EQ(player.TimeRecord, 3) << "a knocked-out minion scores once";
    // Desactive counts down from 100 by one a step: after 99 steps the body is still there, and
    // the hundredth switches it off.
    steps(99);
    EXPECT_TRUE(body->activeSelf());
    steps(1);
    EXPECT_FALSE(body->activeSelf());
}

TEST_F(LimbHitTest, AMinionTouchingAPlayerTakesItsHealth) {
    auto& blue = scene().createObject(names::Blue.healthBar)->addComponent<game::barre>();
    auto& red = scene().createObject(names::Red.healthBar)->addComponent<game::barre>();
    blue.object().setActive(false);
    red.object().setActive(false);
    SceneObject* perso = scene().findIncludingInactive(names::Blue.root);
    SceneObject* perso2 = scene().createObject(names::Red.root);
    auto& driver = scene().createObject("Minion Bout")->addComponent<game::PlayerDirection>();
    scene().commit();
    skinad& s = limb(true, true, layers::RedParts);
    s.FollowPlayer1 = &driver;
    s.JoueurVIe = &blue;
    s.JoueurVIe2 = &red;

    // This touch and the next differ just in the parent root, and that decides which bar pays:
    // JoueurVIe for blue, JoueurVIe2 for red. Each takes 0.014, so a full bar of 1 falls to 0.986.
    s.onCollisionEnter(contact(thing("Bras", layers::BlueParts, tags::Limb, perso)));
    EXPECT_FLOAT_EQ(blue.Hp, 1 - 0.014f);
    s.onCollisionEnter(contact(thing("Bras", layers::BlueParts, tags::Limb, perso2)));
    EXPECT_FLOAT_EQ(red.Hp, 1 - 0.014f);
    s.onCollisionEnter(contact(thing(names::SliceTeleportation, layers::BlueParts, tags::Limb, perso)));
    EXPECT_FLOAT_EQ(blue.Hp, 1 - 0.014f) << "the knife's slice is not the player";
    // A disabled driver is what marks a minion as knocked out; the same kind of contact cost
    // health above.
    driver.setEnabled(false);
    s.onCollisionEnter(contact(thing("Bras", layers::BlueParts, tags::Limb, perso)));
    EXPECT_FLOAT_EQ(blue.Hp, 1 - 0.014f) << "a knocked-out minion does no harm";
}

TEST_F(LimbHitTest, APooledMinionIsResetWhenSwitchedOffAndRelayeredWhenBack) {
    SceneObject* root = scene().createObject("Minion");
    SceneObject* child = scene().createObject("Minion Part", root);
    child->setLayer(layers::BlueParts);
    auto& driver = scene().createObject("Minion Bout", root)->addComponent<game::PlayerDirection>();
    SceneObject* bout = &driver.object();
    scene().commit();
    // Built by hand instead of with limb(), because the local position and AIParent have to be in
    // place before commit(): start-up copies the local y, 0.7, to hauteur and relayers the parts
    // under the root.
    SceneObject* o = scene().createObject("Minion Bras", root);
    o->transform().setLocalPosition({0, 0.7f, 0});
    o->addComponent<SpriteRenderer>();
    auto& s = o->addComponent<skinad>();
    s.AiPart = true;
    s.Player1 = true;
    s.AIParent = root;
    s.FollowPlayer1 = &driver;
    s.BoutAi = bout;
    scene().commit();
    EXPECT_FLOAT_EQ(s.hauteur, 0.7f);
    EXPECT_EQ(child->layer(), layers::RedParts) << "every part under the minion's root goes on the minion layer";

    driver.setEnabled(false);
    // Part and bout are moved away and Desactive is set as if a countdown were running, so the
    // checks below cannot pass on untouched values.
    o->transform().setLocalPosition({3, 4, 0});
    o->transform().setLocalAngle(40);
    bout->transform().setLocalPosition({2, 2, 0});
    s.Desactive = 30;
    // Switching off does the reset at once, with no step in between. The part returns to x 0 and y
    // hauteur, while the bout goes to a fixed (0, 1.5, 0).
    o->setActive(false);
    EXPECT_TRUE(driver.enabled());
    EXPECT_EQ(s.Desactive, -5);
    EXPECT_EQ(o->transform().localPosition(), Vec3(0, 0.7f, 0));
    EXPECT_FLOAT_EQ(o->transform().localAngle(), 0);
    EXPECT_EQ(bout->transform().localPosition(), Vec3(0, 1.5f, 0));
}

TEST_F(LimbHitTest, OneMinionTouchInFourSetsOffTheExplosionAtTheContact) {
    auto& blue = scene().createObject(names::Blue.healthBar)->addComponent<game::barre>();
    blue.object().setActive(false);
    SceneObject* perso = scene().findIncludingInactive(names::Blue.root);
    auto& driver = scene().createObject("Minion Bout")->addComponent<game::PlayerDirection>();
    SceneObject* field = scene().createObject("RedKnockback2");
    auto& push = field->addComponent<PointEffector>();
    field->setActive(false);
    SceneObject* blast = scene().createObject("explosion (2)");
    blast->addComponent<game::explsionActiveKnockBack>().KnockBack = field;
    blast->setActive(false);
    scene().commit();
    skinad& s = limb(true, true, layers::RedParts);
    s.FollowPlayer1 = &driver;
    s.JoueurVIe = &blue;
    SceneObject* arm = thing("Bras", layers::BlueParts, tags::Limb, perso);

    int touches = 0, blasts = 0;
    for (int i = 0; i < 80; ++i) {
        // Switched off before each touch, so activeSelf() below tells whether this very contact
        // set it off. The contact point moves with i, so a position left from an earlier blast
        // would not match.
        blast->setActive(false);
        Collision c = contact(arm);
        c.points[0] = {float(i), 2};
        s.onCollisionEnter(c);
        ++touches;
        if (blast->activeSelf()) {
            ++blasts;
            EXPECT_EQ(s.randomFrappe, 2);
            EXPECT_EQ(blast->transform().position(), Vec3(float(i), 2, 0)) << "at the contact";
            EXPECT_TRUE(field->activeSelf()) << "the explosion brings its knock-back field";
            EXPECT_FLOAT_EQ(push.forceMagnitude, 1000);
        }
    }
    // Health is not held at 0 here: 80 touches of 0.014 take 1.12, which leaves -0.12. The
    // tolerance absorbs the rounding of 80 float subtractions.
    EXPECT_NEAR(blue.Hp, 1 - 0.014f * float(touches), 1e-5f) << "every touch takes its health";
    // One in four of 80 touches is 20 on average; the band of 9 to 34 leaves room for chance,
    // while a blast on no touch or on each touch fails.
    EXPECT_GT(blasts, 8);
    EXPECT_LT(blasts, 35);
}
