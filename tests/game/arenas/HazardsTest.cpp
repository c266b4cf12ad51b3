// The rules of the arena's hazards, each on the smallest scene that shows it: the mine's fuse
// and its blast, the conveyor belt,
// the breakable block's 17 hits, the falling block's shrink, the rock that shatters, the moving
// platform's legs (and the fighter it carries), the pillar's growth and its fixed point (and
// the ratios that would never settle), the pillar trigger, the station lights, the object
// rain's pool (a busy pool skips a beat) and the countdown bomb that goes off once.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/arenas/hazards/BlastWave.h"
#include "game/arenas/hazards/BlockerController.h"
#include "game/arenas/hazards/Conveyor.h"
#include "game/arenas/hazards/DestroyOnHit.h"
#include "game/arenas/hazards/FallOut.h"
#include "game/arenas/hazards/GareManager.h"
#include "game/arenas/hazards/MeteoreApparition.h"
#include "game/arenas/hazards/Montagne.h"
#include "game/arenas/hazards/MontagneApp.h"
#include "game/arenas/hazards/MovibleObject.h"
#include "game/arenas/hazards/TimeBomb.h"
#include "game/arenas/hazards/TrapController.h"
#include "game/arenas/hazards/chutebloc.h"
#include "support/GameFixture.h"

using namespace eng;

namespace {

// Counts how often its object is switched on (a blast going off).
class OnCount : public Component {
public:
    int times = 0;
protected:
    // The count keeps every switching on, where activeSelf() shows only the present state and
    // would miss a blast that went off twice.
    void onEnable() override { ++times; }
};

class Hazards : public testsupport::GameTest {
protected:
    // Whole frames of one physics step: timed calls and per-frame hooks run too.
    void steps(int n) {
        // At 0.02 s a frame, 50 steps make one second; the timings in the tests below are counted
        // that way.
        for (int i = 0; i < n; ++i) rt.frame(0.02f);
    }
    SceneObject* object(const char* name, int layer = 0, const char* tag = nullptr) {
        SceneObject* o = scene().createObject(name);
        o->setLayer(layer);
        if (tag) o->setTag(tag);
        return o;
    }
    // Lets a test call a collision handler directly, without colliders or a physics contact. Only
    // the two object fields are filled in, so a handler tested this way can rely on the other
    // object's layer, tag and name but not on contact points or speeds.
    static Collision touchBy(SceneObject* other) {
        Collision c;
        c.gameObject = c.bodyObject = other;
        return c;
    }
    // The blast is switched off before the caller commits the scene, so its counter still stands
    // at 0 when the hazard sets it off.
    SceneObject* blast() {
        SceneObject* b = object("Blast");
        b->addComponent<OnCount>();
        b->setActive(false);
        return b;
    }
};

} // namespace

TEST_F(Hazards, AMineTouchedByAWeaponGoesOffOnTheThirdStepEvenAfterTheWeaponLeft) {
    SceneObject* mine = object("Mine");
    SceneObject* sprite = scene().createObject("Mine Sprite", mine);
    sprite->addComponent<SpriteRenderer>();
    auto& trap = mine->addComponent<game::TrapController>();
    trap.piege = sprite;
    trap.Explose = blast();
    // The blast stays at the origin while the mine is moved away, so finding the blast at (3, 1,
    // 0) later proves that the mine moved it there.
    mine->transform().setPosition({3, 1, 0});
    scene().commit();
    steps(1);

    trap.onCollisionEnter(touchBy(object("Ground", 10, "sol")));
    EXPECT_FALSE(trap.Etat) << "the ground does not trigger it";

    SceneObject* blade = object("Blade", 12, "arme");
    trap.onCollisionEnter(touchBy(blade));
    EXPECT_TRUE(trap.Etat);
    EXPECT_EQ(sprite->getComponent<SpriteRenderer>()->color, trap.ColorGrenade);
    // From here on nothing touches the mine. The fuse must run on from the first contact alone and
    // not need the weapon to stay or to leave.
    blade->setActive(false);   // the weapon is gone at once
    steps(2);
    EXPECT_TRUE(mine->activeSelf()) << "two steps after the touch it is still there";
    EXPECT_FALSE(trap.Explose->activeSelf());
    steps(1);
    EXPECT_FALSE(mine->activeSelf()) << "the third step sets it off";
    EXPECT_TRUE(trap.Explose->activeSelf());
    EXPECT_EQ(trap.Explose->transform().position(), Vec3(3, 1, 0)) << "the blast takes the mine's place";
    // Switching the mine off clears both the armed flag and the warning colour, so one that is
    // switched on again does not start out armed.
    EXPECT_FALSE(trap.Etat) << "switched off, it is disarmed";
    EXPECT_EQ(sprite->getComponent<SpriteRenderer>()->color, Color::white());
}

TEST_F(Hazards, AMineIsTriggeredByEitherFightersPartsAndWeaponsOnly) {
    struct Case { int layer; const char* tag; bool triggers; };
    // Tag and layer must both fit: a "membre" on layer 20 does not arm the mine, though the same
    // tag on layer 8 does. Layers 8 and 9 belong to one fighter, 11 and 12 to the other.
    const Case cases[] = {{8, "membre", true}, {11, "tete", true}, {9, "arme", true}, {12, "arme", true},
                          {10, "sol", false}, {20, "membre", false}, {0, "Untagged", false}};
    for (const Case& c : cases) {
        SceneObject* mine = object("Mine");
        auto& trap = mine->addComponent<game::TrapController>();
        scene().commit();
        // No step is run after the touch, so the fuse never burns down and the mine needs neither
        // a sprite nor a blast here.
        trap.onCollisionEnter(touchBy(object("Other", c.layer, c.tag)));
        EXPECT_EQ(trap.Etat, c.triggers) << "layer " << c.layer << " tag " << c.tag;
    }
}

TEST_F(Hazards, ABreakableBlockTakesSeventeenWeaponHitsAndComesBackWhole) {
    SceneObject* block = object("Block");
    auto& look = block->addComponent<SpriteRenderer>();
    auto& b = block->addComponent<game::BlockerController>();
    b.AppBlock = &look;
    scene().commit();
    steps(1);
    SceneObject* fist = object("Fist", 8, "membre");
    SceneObject* blade = object("Blade", 9, "arme");
    b.onCollisionEnter(touchBy(fist));
    EXPECT_EQ(b.Hp, 1.0f) << "only weapons break blocks";
    // Each hit takes 0.06: after 16 the block has 1 - 0.96 = 0.04 left, and the 17th takes it
    // below zero.
    for (int i = 0; i < 16; ++i) b.onCollisionEnter(touchBy(blade));
    EXPECT_TRUE(block->activeSelf()) << "16 hits leave it standing";
    EXPECT_NEAR(b.Hp, 0.04f, 1e-4f);
    // The red channel equals the remaining strength, so the block's colour doubles as its health
    // display.
    EXPECT_NEAR(look.color.r, b.Hp, 1e-6f) << "darker with every hit";
    b.onCollisionEnter(touchBy(blade));
    EXPECT_FALSE(block->activeSelf()) << "the 17th removes it";
    // Strength and colour are back as soon as the object is switched on, with no step in between,
    // so a block can be reused without any further call.
    block->setActive(true);
    EXPECT_EQ(b.Hp, 1.0f) << "re-enabled, it is whole";
    EXPECT_EQ(look.color, Color::white());
}

TEST_F(Hazards, AFallingBlockShrinksFromItsFirstTouchAndIsGoneAfterAbout272Steps) {
    SceneObject* block = object("Falling Block");
    block->transform().setLocalScale({game::chutebloc::kStartScale, game::chutebloc::kStartScale, 1});
    auto& fall = block->addComponent<game::chutebloc>();
    scene().commit();
    steps(10);
    // The timer is 0 until the block is touched. The first touch loads it with the starting size,
    // and it then runs down along with the scale.
    EXPECT_EQ(fall.time, 0.0f) << "untouched, it waits";
    fall.onCollisionEnter(touchBy(object("Foot", 8)));
    fall.onCollisionEnter(touchBy(object("Foot 2", 8)));   // a second touch does not restart it
    EXPECT_FLOAT_EQ(fall.time, game::chutebloc::kStartScale);
    steps(100);
    // The scale shows one shrink fewer than the steps run: 99 of them after 100 steps, so 5.48 -
    // 1.98 = 3.5.
    EXPECT_NEAR(block->transform().localScale().x, 5.48f - 0.02f * 99, 1e-3f) << "0.02 a step, collider and all";
    int more = 0;
    // The limit of 400 keeps a block that never vanishes from hanging the test; the range check
    // below fails instead.
    while (block->activeSelf() && more < 400) {
        steps(1);
        ++more;
    }
    // (5.48 - 0.05) / 0.02 = 271.5 steps of shrinking.
    EXPECT_GE(100 + more, 271);
    // 271.5 rounds up to 272 whole steps, and one step either side is allowed.
    EXPECT_LE(100 + more, 273);
}

TEST_F(Hazards, AShatteringObjectGoesATenthOfASecondAfterItsFirstContactUnlessTakenBackFirst) {
    SceneObject* rock = object("Rock");
    auto& hit = rock->addComponent<game::DestroyOnHit>();
    scene().commit();
    steps(1);
    hit.onCollisionEnter(touchBy(object("Ground", 10, "sol")));
    // Four steps are 0.08 s and six are 0.12 s. The exact moment, 0.1 s, is stepped over because
    // rounding could put it on either side of the fifth step.
    steps(4);
    EXPECT_TRUE(rock->activeSelf()) << "0.08 s";
    steps(2);
    EXPECT_FALSE(rock->activeSelf()) << "0.1 s after the contact";

    // Hit, taken back by its pool and thrown again: the old hit must not cut the new life short.
    rock->setActive(true);
    hit.onCollisionEnter(touchBy(object("Ground 2", 10, "sol")));
    steps(2);
    // Switching the rock off has to cancel the pending removal. It was due 0.06 s later, and the
    // ten steps that follow cover 0.2 s, so a removal left over from the old hit would show.
    rock->setActive(false);
    rock->setActive(true);
    steps(10);
    EXPECT_TRUE(rock->activeSelf());
}

TEST_F(Hazards, AMovingPlatformPausesThenRunsItsTwoLegsAndCarriesWhatStandsOnIt) {
    SceneObject* lift = object("Lift", 10, "sol");
    // A kinematic body keeps to its course whatever rests on it, while the friction of its surface
    // can still drag a dynamic body along.
    lift->addComponent<RigidBody>(RigidBody::Def{BodyType::Kinematic});
    lift->addComponent<BoxCollider>(Vec2{6, 0.5f}).setFriction(1);
    auto& move = lift->addComponent<game::MovibleObject>();
    // The legs are speeds in units a second, while the times count physics steps: 50 steps at 4
    // units a second are one second and 4 units of travel.
    move.Moove1 = {4, 0};
    move.time1Max = 50;
    move.Moove2 = {-4, 0};
    move.time2Max = 50;
    move.timePauseMax = 30;
    // A crate resting on it.
    SceneObject* crate = object("Crate", 8);
    // Half the lift's height plus half the crate's, 0.25 + 0.5 = 0.75, puts the crate on the
    // surface with neither a gap nor an overlap.
    crate->transform().setPosition({0, 0.75f, 0});
    crate->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1});
    crate->addComponent<BoxCollider>(Vec2{1, 1}).setFriction(1);
    scene().commit();
    steps(1);
    EXPECT_EQ(move.state, game::MovibleObject::Pause) << "it starts with a pause";
    // With the step above this makes 30. The state already says Leg1 at that point, but the lift
    // has not moved yet.
    steps(29);
    EXPECT_NEAR(lift->transform().position().x, 0, 1e-4f) << "30 steps of pause";
    EXPECT_EQ(move.state, game::MovibleObject::Leg1);
    steps(50);
    EXPECT_NEAR(lift->transform().position().x, 4 * 50 * 0.02f, 0.05f) << "the first leg: 4 units a second for 1 s";
    EXPECT_EQ(move.state, game::MovibleObject::Leg2);
    // Carried by friction (it starts a little behind, as on a real lift); a platform that
    // teleported would leave it where it stood.
    EXPECT_GT(crate->transform().position().x, 3.0f) << "the crate rode along";
    // The second leg is the first one reversed, so the lift ends where it began and returns to its
    // pause. Legs that did not cancel out would let it wander further with every round.
    steps(50);
    EXPECT_NEAR(lift->transform().position().x, 0, 0.05f) << "and back";
    EXPECT_EQ(move.state, game::MovibleObject::Pause);
}

TEST_F(Hazards, APillarRisesTowardsItsFixedPointAndFallsFlatWhenSwitchedOff) {
    SceneObject* pillar = object("Montagne");
    auto& m = pillar->addComponent<game::Montagne>();
    // The pillar settles at Maxtaille * rationGrossi = 0.5 * 8 = 4, and its width is its height
    // divided by rationTaille, 4 / 4 = 1.
    m.Maxtaille = 0.5f;
    m.rationGrossi = 8;   // settles at 4
    m.rationTaille = 4;   // a quarter as wide as high
    scene().commit();
    steps(1);
    float last = 0;
    for (int i = 0; i < 200; ++i) {
        steps(1);
        // The height is compared after every step, so a pillar that overshot its final height and
        // sank back would fail even though it ended at the right place.
        EXPECT_GE(m.taille, last) << "it only rises";
        last = m.taille;
    }
    EXPECT_NEAR(m.taille, m.settledHeight(), 1e-3f);
    EXPECT_NEAR(m.settledHeight(), 4, 1e-6f);
    EXPECT_NEAR(pillar->transform().localScale().y, 4, 1e-3f);
    EXPECT_NEAR(pillar->transform().localScale().x, 1, 1e-3f);
    // Height and scale drop to zero at once, without a step, so the pillar grows from the ground
    // again the next time it is raised.
    pillar->setActive(false);
    EXPECT_EQ(m.taille, 0);
    EXPECT_EQ(pillar->transform().localScale(), Vec3(0, 0, 0));
}

TEST_F(Hazards, PillarRatiosThatWouldNeverSettleOrDivideByZeroAreReplaced) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case { float grossi, taille; bool valid; };
    // The limit for rationGrossi lies above 0.5: 0.6 still settles, 0.5 itself is replaced.
    // rationTaille must be above zero because the height is divided by it. NaN is refused for
    // both.
    const Case cases[] = {{8, 4, true},   {0.6f, 4, true},  {0.5f, 4, false}, {0.3f, 4, false},
                          {0, 4, false},  {-2, 4, false},   {nan, 4, false},  {8, 0, false},
                          {8, -1, false}, {8, nan, false}};
    for (const Case& c : cases) {
        SceneObject* pillar = object("Montagne");
        auto& m = pillar->addComponent<game::Montagne>();
        // With a Maxtaille of 1 the final height is simply rationGrossi, so the accepted rows can
        // be compared with it directly: 8 settles at 8 and 0.6 at 0.6.
        m.Maxtaille = 1;
        m.rationGrossi = c.grossi;
        m.rationTaille = c.taille;
        scene().commit();
        for (int i = 0; i < 300; ++i) steps(1);
        Vec3 s = pillar->transform().localScale();
        EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y)) << c.grossi << ", " << c.taille;
        // For replaced ratios only a bounded height is asked for, so this test does not depend on
        // which values are put in their place.
        EXPECT_LT(std::fabs(m.taille), 100.0f) << "it settles: " << c.grossi << ", " << c.taille;
        if (c.valid) {
            EXPECT_NEAR(m.taille, c.grossi, 1e-3f);
        }
        pillar->setActive(false);
    }
}

TEST_F(Hazards, APillarTriggerRaisesThePillarWhereItLiesOnce) {
    SceneObject* pillar = object("Montagne");
    pillar->addComponent<game::Montagne>();
    // The angle is set on the pillar alone. The base has none of its own, so the 15 degrees found
    // on it later must have been copied.
    pillar->transform().setAngle(15);
    pillar->setActive(false);
    SceneObject* base = object("Montagne Collision");
    base->setActive(false);
    SceneObject* plate = object("Plate");
    // The pillar and its base both lie at the origin, and the trigger brings them to the plate's
    // position before they are seen.
    plate->transform().setPosition({-6, 0.2f, 0});
    auto& trigger = plate->addComponent<game::MontagneApp>();
    trigger.Montagne = pillar;
    trigger.MontagneCollision = base;
    scene().commit();
    trigger.onCollisionEnter(touchBy(object("Foot", 8)));
    EXPECT_TRUE(pillar->activeSelf());
    EXPECT_TRUE(base->activeSelf());
    EXPECT_EQ(pillar->transform().position(), Vec3(-6, 0.2f, 0));
    EXPECT_EQ(base->transform().position(), Vec3(-6, 0.2f, 0));
    EXPECT_NEAR(base->transform().angle(), 15, 1e-4f) << "turned as the pillar is";
    // The plate switches itself off after use, so a second foot cannot move or restart a pillar
    // that is already standing.
    EXPECT_FALSE(plate->activeSelf()) << "used up";
}

TEST_F(Hazards, StationLightsAreRedWhileATrainIsWithinEightyUnits) {
    // The distance counts on both sides of x = 0, and the limit belongs to the warning: a train at
    // exactly -80 is still red, one at 80.1 is not.
    const struct { float x; bool red; } cases[] = {{0, true}, {79.9f, true}, {-80, true}, {80.1f, false}, {-150, false}};
    for (const auto& c : cases) {
        SceneObject* train = object("Train");
        train->transform().setPosition({c.x, 0, 0});
        EXPECT_EQ(game::GareManager::lightFor(train), c.red ? game::GareManager::kWarning : game::GareManager::kClear)
            << c.x;
    }
    // The first train stands at the station and the second is 120 units off, so different colours
    // prove that each light follows its own train: the upper one Train1, the lower one Train2.
    SceneObject* t1 = object("Train1");
    SceneObject* t2 = object("Train2");
    t2->transform().setPosition({120, 0, 0});
    SceneObject* top = object("AlarmeHaut");
    SceneObject* bottom = object("AlarmeBas");
    top->addComponent<SpriteRenderer>();
    bottom->addComponent<SpriteRenderer>();
    auto& gare = object("Gare")->addComponent<game::GareManager>();
    gare.Train1 = t1;
    gare.Train2 = t2;
    gare.AlarmeHaut = top;
    gare.AlarmeBas = bottom;
    scene().commit();
    steps(1);
    EXPECT_EQ(top->getComponent<SpriteRenderer>()->color, game::GareManager::kWarning);
    EXPECT_EQ(bottom->getComponent<SpriteRenderer>()->color, game::GareManager::kClear);
}

TEST_F(Hazards, TheObjectRainDropsFromItsPoolAndSkipsABeatWhenEveryCopyIsFalling) {
    SceneObject* sky = object("Spawner");
    sky->transform().setPosition({2, 0, 0});
    auto& rain = sky->addComponent<game::MeteoreApparition>();
    rain.fireTime = 1;
    rain.pooledAmount = 2;
    rain.MinPosition = -3;
    rain.MaxPosition = 3;
    rain.dropHeight = 20;
    // The pool calls this function to make each of its copies. They are bare objects without a
    // body, so nothing but the spawner can move them and their positions can be compared exactly.
    rain.bloc = [](Scene& s, SceneObject* p) { return s.createObject("Meteor", p); };
    scene().commit();
    steps(1);
    // An assertion, because the checks further down index into the pool and must not run on an
    // empty one.
    ASSERT_EQ(rain.blocs().size(), 2) << "the pool is made before the first frame";
    // Counted once the pool exists, so any object created later in place of a reused copy would
    // raise the number.
    const size_t objects = scene().objectCount();
    EXPECT_EQ(rain.blocs().inUse(), 0);

    steps(52);   // just past 1 s
    ASSERT_EQ(rain.blocs().inUse(), 1);
    // The drop point is the spawner's own x, here 2, plus a random offset between MinPosition and
    // MaxPosition; the height is dropHeight.
    Vec3 p = rain.blocs().objects()[0]->transform().position();
    EXPECT_NEAR(p.x, 2 + rain.xpos, 1e-4f);
    EXPECT_GE(rain.xpos, -3.0f);
    EXPECT_LE(rain.xpos, 3.0f);
    EXPECT_EQ(p.y, 20.0f);
    steps(50);
    EXPECT_EQ(rain.blocs().inUse(), 2);
    Vec3 before = rain.blocs().objects()[0]->transform().position();
    steps(50);
    EXPECT_EQ(rain.blocs().inUse(), 2) << "both still falling: the beat is skipped";
    EXPECT_EQ(rain.blocs().objects()[0]->transform().position(), before) << "nothing was moved";
    EXPECT_EQ(scene().objectCount(), objects) << "and nothing created";
    // The return value tells whether a copy was dropped. With both in use there is none to give,
    // so the call reports false and leaves the falling ones alone.
    EXPECT_FALSE(rain.CreaBlocs());

    // A copy goes back to the pool just by being switched off. One is now free, so only Enable can
    // be what holds back the next drop during the second that follows.
    rain.blocs().objects()[1]->setActive(false);
    rain.Enable = false;
    steps(50);
    EXPECT_EQ(rain.blocs().inUse(), 1) << "switched off, it drops nothing";
    rain.Enable = true;
    // Called directly, the spawner does not wait for its next beat. The single free copy is used
    // and the pool is full again.
    EXPECT_TRUE(rain.CreaBlocs()) << "a weapon's power drops one at once";
    EXPECT_EQ(rain.blocs().inUse(), 2);
}

TEST_F(Hazards, ACountdownBombCountsDownGoesOffOnceAndStops) {
    SceneObject* bomb = object("TimeBomb");
    bomb->addComponent<RigidBody>();
    bomb->addComponent<SpriteRenderer>();
    SceneObject* label = scene().createObject("Countdown", bomb);
    auto& text = label->addComponent<TextMesh>();
    SceneObject* boom = blast();
    auto& tb = bomb->addComponent<game::TimeBomb>();
    tb.TimeBombe = label;
    tb.Explosion = boom;
    scene().commit();
    steps(1);
    // The starting count is random, from 25 to 29, so every later moment is worked out from it and
    // not from a fixed number.
    const int start = tb.timeToActivate;
    EXPECT_GE(start, 25);
    EXPECT_LE(start, 29);
    // Nine steps in all, 0.18 s. The calls come at 0.1 s and then once a second, and each shows
    // the count already lowered by one, so a start of 25 first reads 24.
    steps(8);   // past the first call, 0.1 s in
    EXPECT_EQ(text.text, std::to_string(start - 1));
    // One second for each remaining number: from 25 that is 24 seconds, or 1200 steps, to reach
    // "0". The bomb is still whole then and goes off on the following call.
    steps(50 * (start - 1));
    EXPECT_EQ(text.text, "0");
    EXPECT_FALSE(boom->activeSelf());
    steps(50);
    EXPECT_TRUE(tb.exploded());
    EXPECT_TRUE(boom->activeSelf()) << "the call after the text shows 0 sets it off";
    EXPECT_EQ(boom->getComponent<OnCount>()->times, 1);
    // After the blast the bomb freezes its body, empties its label and hides its sprite, so
    // nothing of it is seen or moves any more.
    EXPECT_EQ(bomb->getComponent<RigidBody>()->constraints(), unsigned(FreezeAll));
    EXPECT_TRUE(text.text.empty());
    EXPECT_FALSE(bomb->getComponent<SpriteRenderer>()->enabled());

    boom->setActive(false);   // the blast's own life ends
    // Ten more seconds would hold ten more calls. With the blast switched off by hand, any further
    // explosion would switch it on again and raise the count to 2.
    steps(50 * 10);
    EXPECT_FALSE(boom->activeSelf()) << "it does not go off again every second";
    EXPECT_EQ(boom->getComponent<OnCount>()->times, 1);
}

TEST_F(Hazards, ACountdownBombReachingZeroAfterTheRoundEndedOnlyClearsItself) {
    // A round can end in two ways, and each leaves a different sign on the end message. Either one
    // alone must be enough to hold back the blast.
    for (bool emptyBar : {true, false}) {
        game::resetStatics();
        SceneObject* msg = object("EndMessage");
        auto& banner = msg->addComponent<SpriteRenderer>();
        banner.setEnabled(emptyBar);   // an empty bar shows the banner, a knock-out its text
        SceneObject* endText = scene().createObject("End Text", msg);
        // Just one of the two signs is on in each pass: the text is active when the banner is
        // disabled, and the other way round.
        endText->setActive(!emptyBar);
        SceneObject* bomb = object("TimeBomb");
        bomb->addComponent<RigidBody>();
        bomb->addComponent<SpriteRenderer>();
        SceneObject* boom = blast();
        auto& tb = bomb->addComponent<game::TimeBomb>();
        tb.Explosion = boom;
        scene().commit();
        steps(1);
        // Setting the count to 0 and making the timed call by hand skips the wait of 25 seconds or
        // more and goes straight to the call that would set off the blast.
        tb.timeToActivate = 0;
        tb.Bommbedelay();
        EXPECT_FALSE(boom->activeSelf()) << (emptyBar ? "empty bar" : "knock-out");
        // exploded() is true here although no blast was shown. It means that the bomb is finished,
        // not that anything was hurt by it.
        EXPECT_TRUE(tb.exploded());
        EXPECT_EQ(bomb->getComponent<RigidBody>()->constraints(), unsigned(FreezeAll));
        EXPECT_FALSE(bomb->getComponent<SpriteRenderer>()->enabled());
        // Message and bomb are removed before the next pass, so its end message is the only one in
        // the scene and the earlier sign cannot influence it.
        scene().destroy(msg);
        scene().destroy(bomb);
        steps(1);
    }
}

namespace {

// Two fighters of three free parts each, their roots named as the fight names them.
struct TwoFighters {
    // Blue's parts come first, at indices 0 to 2, and red's follow at 3 to 5; the tests rely on
    // this order. The bodies belong to the scene, so these pointers are good only while their
    // objects exist.
    std::vector<RigidBody*> parts;
    TwoFighters(Scene& s, Vec2 blueAt, Vec2 redAt) {
        for (bool red : {false, true}) {
            SceneObject* root = s.createObject(red ? "Perso 2" : "Perso");
            for (int i = 0; i < 3; ++i) {
                SceneObject* part = s.createObject("Part", root);
                // The parts of a fighter are stacked one unit apart at the same x, which gives
                // each a different distance from a blast at ground level.
                Vec2 at = (red ? redAt : blueAt) + Vec2{0, float(i)};
                part->transform().setPosition({at.x, at.y, 0});
                parts.push_back(&part->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1, 0}));
                part->addComponent<CircleCollider>(0.3f);
            }
        }
    }
};

} // namespace

TEST_F(Hazards, ABlastPushesTheFightersNearItAwayOnceAndLeavesTheFarOnesAlone) {
    // Blue's parts are 2, 2.24 and 2.83 units from the blast at the origin, all inside the radius
    // of 5; red's begin at 10.
    TwoFighters f(scene(), {-2, 0}, {10, 0});
    SceneObject* b = object("Blast");
    auto& wave = b->addComponent<game::BlastWave>();
    wave.radius = 5;
    wave.impulse = 10;
    // Switched off before the commit, so that the push comes from switching the blast on below and
    // not from creating it.
    b->setActive(false);
    scene().commit();
    steps(1);
    b->setActive(true);
    // Read straight after the activation, before any step: the push is given while the object is
    // being switched on.
    EXPECT_EQ(wave.pushed, 3) << "blue's three parts are within 5 units, red's are not";
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_LT(f.parts[i]->velocity().x, -0.5f) << "pushed away from the blast";
        EXPECT_EQ(f.parts[i + 3]->velocity(), Vec2(0, 0));
    }
    float nearest = f.parts[0]->velocity().magnitude(), farther = f.parts[2]->velocity().magnitude();
    EXPECT_GT(nearest, farther) << "the push falls with the distance";
    Vec2 v = f.parts[0]->velocity();
    steps(5);
    // Another push on each step would make the part faster. The small allowance is only for
    // rounding.
    EXPECT_LE(f.parts[0]->velocity().magnitude(), v.magnitude() + 1e-3f) << "one push, not one a step";
}

TEST_F(Hazards, AConveyorCarriesTheFightersPartsOverItAndOnlyThose) {
    TwoFighters f(scene(), {2, 0.5f}, {12, 0.5f});
    SceneObject* belt = object("Tapis");
    auto& conveyor = belt->addComponent<game::Conveyor>();
    conveyor.size = {8, 5};   // x -4..4
    // The sign gives the direction, so -20 pulls towards -x. Blue starts at x = 2, over the belt,
    // and red at 12, well past its edge at 4.
    conveyor.force = -20;
    scene().commit();
    steps(1);
    EXPECT_EQ(conveyor.carried, 3);
    steps(10);
    EXPECT_LT(f.parts[0]->velocity().x, -1.0f) << "carried towards -x";
    EXPECT_EQ(f.parts[3]->velocity(), Vec2(0, 0)) << "red stands beside the belt";
}

TEST_F(Hazards, WhatFallsFarIntoTheVoidIsSwitchedOffButAFightersPartIsNot) {
    SceneObject* floor = object("Abyss Fond");
    floor->transform().setPosition({0, -20, 0});
    floor->addComponent<RigidBody>(RigidBody::Def{BodyType::Static});
    // As a trigger the floor stops nothing; it only notices what enters it. It spans y from -22 to
    // -18, so the piece has to fall about 17.5 units to reach it.
    floor->addComponent<BoxCollider>(Vec2{40, 4}).setTrigger(true);
    auto& catcher = floor->addComponent<game::FallOut>();
    SceneObject* piece = object("Batiment");
    piece->transform().setPosition({-3, 0, 0});
    piece->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1});
    piece->addComponent<BoxCollider>(Vec2{1, 1});
    SceneObject* fighter = scene().createObject("Perso");
    // The arm has the default layer and no tag, like the piece. What sets it apart is its name and
    // its place under "Perso".
    SceneObject* arm = scene().createObject("bras", fighter);
    arm->transform().setPosition({3, 0, 0});
    arm->addComponent<RigidBody>(RigidBody::Def{BodyType::Dynamic, 1});
    arm->addComponent<BoxCollider>(Vec2{0.4f, 1});
    scene().commit();
    // Three seconds at most, and the loop ends as soon as the piece is switched off.
    for (int i = 0; i < 150 && piece->activeSelf(); ++i) steps(1);
    EXPECT_FALSE(piece->activeSelf()) << "the fallen piece is gone";
    // The arm starts at the same height and is as tall as the piece, so it falls alongside it. A
    // count of 1 shows that a fighter's part is not counted either.
    EXPECT_EQ(catcher.caught, 1);
    EXPECT_TRUE(arm->activeSelf()) << "the fighter's part is the round's business";
}
