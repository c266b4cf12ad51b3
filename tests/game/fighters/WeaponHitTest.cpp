// The hit component of a weapon part: damage by the tag touched, knock-back forces that grow
// with the part's speed, the clash's arm stun, sparks and sounds, the side filter and the
// two cool-downs.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/Layers.h"
#include "game/SceneNames.h"
#include "game/fighters/PlayerDirection.h"
#include "game/fighters/WeaponCollisionManager.h"
#include "game/match/RoundLog.h"
#include "game/match/barre.h"
#include "support/GameFixture.h"

namespace layers = game::layers;
namespace names = game::names;
namespace tags = game::tags;

using namespace eng;
using game::WeaponCollisionManager;

namespace {

// Contacts are made up by hand: touch() fills a Collision and calls the hit component's handler
// directly, so a test chooses the tag, layer and contact points without relying on the solver.
// Damage, stun, spark and tally can be read straight after the call, while forces show up as
// velocity after one further step.
class WeaponHitTest : public testsupport::GameTest {
protected:
    static constexpr float kDamage = 0.3f;   // the design's value; a hit takes 0.4 of it
    // Taking the 0.4 share noted above, this is 0.12 of a bar that starts at 1. A head hit then
    // costs 0.12 / 1.2 = 0.1, a weak point 0.12 / 1.5 = 0.08 and a limb 0.06.
    static constexpr float kTaken = kDamage / WeaponCollisionManager::kDamageDivisor;
    game::GameManager* gm = nullptr;
    WeaponCollisionManager* hit = nullptr;
    RigidBody* blade = nullptr;
    game::PlayerDirection* arm = nullptr;
    game::barre* redHealth = nullptr;
    SceneObject* spark = nullptr;

    // The objects the weapon refers to are made first, then wired into its fields. The commit and
    // the single step come last, so that a test starts with the start hooks already run.
    void SetUp() override {
        gm = &makeGameManager();
        scene().createObject(names::MainCamera)->addComponent<AudioSource>();
        SceneObject* bar = scene().createObject(names::Red.healthBar);
        redHealth = &bar->addComponent<game::barre>();
        // While it is inactive the bar does no work per step, so a test may set Hp to anything
        // without ending a round.
        bar->setActive(false);   // only its Hp is used here
        arm = &scene().createObject(names::Blue.armTip)->addComponent<game::PlayerDirection>();
        spark = scene().createObject("Spark");
        // Starts switched off, so finding it active later proves that a contact switched it on.
        spark->setActive(false);

        SceneObject* w = scene().createObject("Sword1");
        w->setLayer(layers::BlueWeapon);
        w->setTag(tags::Weapon);
        blade = &w->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1.0f, 0.0f});
        w->addComponent<CircleCollider>(0.2f);
        hit = &w->addComponent<WeaponCollisionManager>();
        hit->BlueObject = true;
        // The default here is the side filter on; the clash and ground tests turn it off, because
        // with it on a weapon or the ground is ignored.
        hit->AttackOnlyEnnemy = true;
        // Factors of 1 leave the bare force formulas, so the expected numbers below need no
        // further scaling.
        hit->chocpowerWeapon = hit->chocpowerTete = hit->chocpowerMember = hit->chocpowerSmallMember = 1;
        hit->DAMAGE = kDamage;
        hit->PlayerBout = &arm->object();
        hit->AutreJoueur = redHealth;
        hit->collision = spark;
        AudioSystem& audio = rt.audio();
        hit->CoupArme = audio.clip("clash1");
        hit->CoupArme2 = audio.clip("clash2");
        hit->CoupArme3 = audio.clip("clash3");
        hit->CoupStickman1 = audio.clip("hit1");
        hit->CoupStickman2 = audio.clip("hit2");
        hit->CoupStickman3 = audio.clip("hit3");
        scene().commit();
        steps(1);
    }
    // A free body of mass 1 without gravity, so one step of a force F leaves it at F * 0.02.
    RigidBody& part(const char* name, int layer, const char* tag, Vec2 at = {1, 0}) {
        SceneObject* o = scene().createObject(name);
        o->setLayer(layer);
        o->setTag(tag);
        o->transform().setPosition({at.x, at.y, 0});
        auto& rb = o->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1.0f, 0.0f});
        o->addComponent<CircleCollider>(0.3f);
        // Committed here, so a test can add a part halfway through and touch it at once.
        scene().commit();
        return rb;
    }
    // Delivers exactly one contact to the weapon. The points keep the order given, which matters
    // for the clash stun, where the last point decides.
    void touch(RigidBody& other, std::initializer_list<Vec2> points) {
        Collision c;
        c.gameObject = c.bodyObject = other.gameObject();
        c.rigidbody = &other;
        for (Vec2 p : points) c.points[c.pointCount++] = p;
        hit->onCollisionEnter(c);
    }
    // The velocity one physics step of the forces added so far gives a body of mass 1.
    static Vec2 pushed(RigidBody& rb) { return rb.velocity() / 0.02f; }
};

} // namespace

TEST_F(WeaponHitTest, AHeadHitAtTwentyFiveUnitsPerSecond) {
    RigidBody& head = part(names::Red.head, layers::RedParts, tags::Head);
    blade->setVelocity({25, 0});
    int sounds = rt.audio().oneShotsPlayed();
    touch(head, {{1, 0}});
    EXPECT_FLOAT_EQ(redHealth->Hp, 1 - kTaken / 1.2f);
    EXPECT_TRUE(spark->activeSelf());
    EXPECT_EQ(spark->transform().position(), Vec3(1, 0, 0)) << "the spark moves to the contact";
    EXPECT_EQ(rt.audio().oneShotsPlayed(), sounds + 1);
    EXPECT_EQ(hit->rbAutreCollider, &head);
    // The force was worked out from the speed at the contact, so stopping the blade now does not
    // change it. Left at 25 it would travel 25 * 0.02 = 0.5 towards the head during the step.
    blade->setVelocity({});
    steps(1);
    // a = min(25 * 10, 200) = 200, then (200 + 150) / 3 on the head, times (p - position).
    EXPECT_NEAR(pushed(head).x, 350.0f / 3.0f, 0.05f);
    // The contact lies straight along x from the blade, so the push has no y part.
    EXPECT_NEAR(pushed(head).y, 0, 1e-3f);
}

TEST_F(WeaponHitTest, EachBodyTagTakesItsShareOfDamageAndItsForce) {
    struct Case {
        const char* tag;
        float speed;
        float damage;   // health taken
        float force;    // along x, contact at (1, 0) from the blade at the origin
    };
    // A weak point at 30 gets min(30 * 10, 200) = 200, then (200 + 125) / 3; at rest only 125 / 3
    // is left. A head at rest gets 150 / 3 = 50. The ground case sits on the enemy's layer, so it
    // passes the side filter and its tag alone accounts for the zeros.
    const Case cases[] = {
        {tags::WeakPoint, 0, kTaken / 1.5f, 125.0f / 3.0f},
        {tags::WeakPoint, 30, kTaken / 1.5f, 325.0f / 3.0f},
        {tags::Limb, 0, kTaken * 0.5f, 10},
        {tags::Limb, 25, kTaken * 0.5f, 40},   // capped at 40
        {tags::Head, 0, kTaken / 1.2f, 50},
        {tags::Ground, 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " at " + std::to_string(c.speed));
        RigidBody& other = part("Part", layers::RedParts, c.tag);
        redHealth->Hp = 1;
        // Both counters are cleared to -1, the idle value, or the contact of the case before would
        // still block this one.
        hit->TimeCollision = -1;
        hit->TimeReCollision = -1;
        blade->setVelocity({c.speed, 0});
        touch(other, {{1, 0}});
        EXPECT_NEAR(1 - redHealth->Hp, c.damage, 1e-6f);
        // Forces scale with the distance from the blade to the contact, so the blade has to stay
        // at the origin. At 30 it would drift 0.6 in the step and spoil the next case.
        blade->setVelocity({});
        steps(1);
        EXPECT_NEAR(pushed(other).x, c.force, 0.02f);
        // Takes the part out of play before the next one is created at the same place.
        other.gameObject()->setActive(false);
    }
}

// Weapon parts that clash take every contact (their own side is kept away by the layers).
TEST_F(WeaponHitTest, TwoWeaponsClashingAtRest) {
    hit->AttackOnlyEnnemy = false;
    // The contact is 2 away, with unit vector (0.6, 0.8), so the push is 30 * 0.6 = 18 and 30 *
    // 0.8 = 24. Scaling by distance, as a body hit does, would give 36 and 48.
    RigidBody& other = part("Sword2", layers::RedWeapon, tags::Weapon, {1.2f, 1.6f});
    // A value other than 0 beforehand shows that the clash writes the stun, even when the result
    // is 0.
    arm->stunBras = 7;
    touch(other, {{1.2f, 1.6f}});
    EXPECT_FLOAT_EQ(arm->stunBras, 0) << "a clash at rest does not stun the own arm";
    EXPECT_TRUE(spark->activeSelf()) << "a clash always exceeds 15";
    EXPECT_FLOAT_EQ(redHealth->Hp, 1) << "weapons take no health";
    steps(1);
    // 30 * chocpowerWeapon along the unit vector towards the contact.
    EXPECT_NEAR(pushed(other).x, 18, 0.01f);
    EXPECT_NEAR(pushed(other).y, 24, 0.01f);
}

TEST_F(WeaponHitTest, AClashStunsTheOwnArmByTheSpeedOfTheLastPoint) {
    struct Case {
        int points;
        float stun;
    };
    hit->AttackOnlyEnnemy = false;
    // At speed 20 a single point gives 100, five times the speed, and three points give 40, twice
    // the speed. The stun is therefore not added up over the points.
    for (Case c : {Case{1, 100}, Case{3, 40}}) {
        RigidBody& other = part("Sword2", layers::RedWeapon, tags::Weapon);
        // Clearing the force counter is enough: the stun of the second case arrives although the
        // damage counter is still running from the first.
        hit->TimeReCollision = -1;
        blade->setVelocity({20, 0});
        if (c.points == 1) touch(other, {{1, 0}});
        else touch(other, {{1, 0}, {1, 0.1f}, {1, -0.1f}});
        EXPECT_FLOAT_EQ(arm->stunBras, c.stun) << c.points << " contact points";
        other.gameObject()->setActive(false);
    }
}

TEST_F(WeaponHitTest, ABlueWeaponOnABlueBodyOrAnyWeaponDoesNothingWhenItAttacksOnlyTheEnemy) {
    RigidBody& own = part(names::Blue.torso, layers::BlueParts, tags::WeakPoint);
    // A fast blade makes the check strict, since an accepted contact at this speed would give a
    // clear push.
    blade->setVelocity({25, 0});
    int sounds = rt.audio().oneShotsPlayed();
    // Kept for comparison, because an ignored contact must leave the counters alone; otherwise
    // brushing the own body would block the next real hit.
    int cooldown = hit->TimeCollision;
    touch(own, {{1, 0}});
    EXPECT_FLOAT_EQ(redHealth->Hp, 1);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(rt.audio().oneShotsPlayed(), sounds);
    EXPECT_EQ(hit->TimeCollision, cooldown) << "no cool-down starts";
    touch(part("Sword2", layers::RedWeapon, tags::Weapon), {{1, 0}});
    EXPECT_EQ(hit->TimeCollision, cooldown) << "a weapon is not the enemy's body either";
    blade->setVelocity({});
    steps(1);
    EXPECT_NEAR(own.velocity().x, 0, 1e-6f);
}

TEST_F(WeaponHitTest, ALimbHitPushesTheOtherTorsoExceptInTwoPlayerSurvival) {
    // Placed at (5, 5), away from the limb and the blade, so that the push it receives can come
    // only through CorpsDeAutreStick.
    RigidBody& torso = part(names::Red.torso, layers::RedParts, tags::WeakPoint, {5, 5});
    hit->CorpsDeAutreStick = &torso;
    for (bool survival : {false, true}) {
        RigidBody& limb = part("Bras", layers::RedParts, tags::Limb);
        gm->TwoPlayerSurvival = survival;
        hit->TimeReCollision = -1;
        // Without gravity the torso would keep the 15 * 0.02 = 0.3 gained in the duel case, and
        // the survival case would wrongly read it as a push of 15.
        torso.setVelocity({});
        touch(limb, {{1, 0}});
        steps(1);
        EXPECT_NEAR(pushed(torso).x, survival ? 0.0f : 15.0f, 0.01f) << (survival ? "survival" : "duel");
        EXPECT_NEAR(pushed(limb).x, 10, 0.01f);
        limb.gameObject()->setActive(false);
    }
}

TEST_F(WeaponHitTest, DamageReturnsAfterFiveStepsAndForcesAfterTen) {
    struct Case {
        int after;
        bool damage, force;
    };
    RigidBody& head = part(names::Red.head, layers::RedParts, tags::Head);
    // Steps 10 and 11 pin the exact end of the force cool-down, while 3 and 6 bracket the end of
    // the damage one. Between the two ends a contact takes health but pushes nothing and leaves
    // both counters running.
    for (Case c : {Case{3, false, false}, Case{6, true, false}, Case{10, true, false}, Case{11, true, true}}) {
        SCOPED_TRACE(std::to_string(c.after) + " steps after a hit");
        hit->TimeCollision = -1;
        hit->TimeReCollision = -1;
        touch(head, {{1, 0}});
        steps(c.after);
        // Removes the push of the first contact, so the velocity read after the next step belongs
        // to the second one.
        head.setVelocity({});
        redHealth->Hp = 1;
        touch(head, {{1, 0}});
        EXPECT_EQ(redHealth->Hp < 1, c.damage);
        EXPECT_EQ(hit->TimeCollision == WeaponCollisionManager::kDamageCooldown, c.force)
            << "only a contact with forces restarts the cool-downs";
        steps(1);
        EXPECT_EQ(head.velocity().x > 0, c.force);
    }
}

TEST_F(WeaponHitTest, AContactWithAnUntaggedObjectStillRestartsTheCooldowns) {
    // With the filter on, the ground would be dropped before the cool-downs are reached.
    hit->AttackOnlyEnnemy = false;
    RigidBody& ground = part("Sol", layers::Ground, tags::Ground);
    touch(ground, {{1, 0}});
    EXPECT_EQ(hit->TimeCollision, WeaponCollisionManager::kDamageCooldown);
    EXPECT_EQ(hit->TimeReCollision, WeaponCollisionManager::kForceCooldown);
    EXPECT_FLOAT_EQ(redHealth->Hp, 1);
    hit->object().setActive(false);
    hit->object().setActive(true);
    EXPECT_EQ(hit->TimeCollision, -1) << "enabling the part clears its cool-downs";
    EXPECT_EQ(hit->TimeReCollision, -1);
}

// The round report's tally: every damaging contact counts one hit for the side of the part and
// the health it took, never more than the bar still held; a contact that takes nothing (a
// second touch inside the cool-down, the ground) counts nothing.
TEST_F(WeaponHitTest, EveryDamagingContactIsTalliedForItsSideWithTheHealthItTook) {
    // The tally is static and shared by the whole process, so it is started afresh here to drop
    // what other tests left in it.
    game::RoundLog::startRound();
    RigidBody& head = part(names::Red.head, layers::RedParts, tags::Head);
    touch(head, {{1, 0}});
    touch(head, {{1, 0}});   // within the five-step damage cool-down
    // A reference, so the later checks see the running totals. Index 0 is blue and 1 is red.
    const game::SideTally& blue = game::RoundLog::tally[0];
    EXPECT_EQ(blue.hits, 1);
    EXPECT_FLOAT_EQ(blue.damage, kTaken / 1.2f);
    EXPECT_EQ(game::RoundLog::tally[1].hits, 0) << "the red side hit nothing";

    // Lets the damage cool-down run out, so that it cannot be the reason why the ground counts
    // nothing.
    steps(6);
    touch(part("Ground", layers::Ground, tags::Ground), {{1, 0}});
    EXPECT_EQ(blue.hits, 1) << "the ground takes no health";

    // Eleven steps end both cool-downs, even if the ground contact had restarted them.
    steps(11);
    // The head hit is worth about 0.1 but the bar holds 0.01, so the total grows from 0.1 to 0.11
    // and not to 0.2.
    redHealth->Hp = 0.01f;
    touch(head, {{1, 0}});
    EXPECT_EQ(blue.hits, 2);
    EXPECT_FLOAT_EQ(blue.damage, kTaken / 1.2f + 0.01f) << "no more than the bar held";
}
