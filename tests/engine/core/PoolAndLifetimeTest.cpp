// The pool hands out its first free object and nothing when all are busy; a lifetime switches
// its object off after its steps and starts again when the object is taken again. Together
// they keep a stream of short-lived objects going without creating any.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/core/Lifetime.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

// Runs object pools inside the scene of a Runtime that the fixture owns. filled() creates its
// objects with a Lifetime when life is positive; with 0 they have none and stay out until a test
// switches them off. The object's own active flag links the pool and the Lifetime: take() switches
// it on, and switching it off, by the Lifetime or by the test, makes the object free again. The
// tests that count steps commit the scene before they start stepping.
class PoolTest : public ::testing::Test {
protected:
    Runtime rt;
    Scene& scene() { return rt.scene(); }

    ObjectPool filled(int count, int life) {
        ObjectPool pool;
        pool.fill(scene(), [life](Scene& s, SceneObject* parent) {
            SceneObject* o = s.createObject("Rock", parent);
            if (life > 0) o->addComponent<Lifetime>(life);
            return o;
        }, count);
        return pool;
    }
};

} // namespace

TEST_F(PoolTest, TakesTheFirstFreeObjectInPoolOrderAndSkipsWhenAllAreBusy) {
    ObjectPool pool = filled(3, 0);
    ASSERT_EQ(pool.size(), 3);
    for (SceneObject* o : pool.objects()) EXPECT_FALSE(o->activeSelf()) << "a filled pool starts free";

    SceneObject* a = pool.take({1, 2, 0}, 30);
    SceneObject* b = pool.take({4, 5, 0});
    EXPECT_EQ(a, pool.objects()[0]);
    EXPECT_EQ(b, pool.objects()[1]);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform().position(), Vec3(1, 2, 0));
    EXPECT_NEAR(a->transform().angle(), 30, 1e-4f);

    a->setActive(false);   // the first comes back: it is the next one out again
    EXPECT_EQ(pool.take({}), a);
    EXPECT_EQ(pool.take({}), pool.objects()[2]);
    EXPECT_EQ(pool.inUse(), 3);

    const size_t objects = scene().objectCount();
    EXPECT_EQ(pool.take({9, 9, 0}), nullptr) << "a busy pool gives nothing";
    EXPECT_EQ(scene().objectCount(), objects) << "and creates nothing";
    // Object 0 was last taken with an empty position and so sits at the origin; (9, 9, 0) here
    // would mean that the refused call had moved it.
    EXPECT_EQ(pool.objects()[0]->transform().position(), Vec3(0, 0, 0)) << "nor moves a busy object";
}

TEST_F(PoolTest, ObjectsUnderASwitchedOffParentAreHandedOutOnce) {
    SceneObject* shelf = scene().createObject("Shelf");
    ObjectPool pool;
    pool.fill(scene(), [](Scene& s, SceneObject* p) { return s.createObject("Bomb", p); }, 2, shelf);
    shelf->setActive(false);
    SceneObject* first = pool.take({});
    EXPECT_FALSE(first->activeInHierarchy()) << "its parent is off";
    // With the shelf off, activeInHierarchy() is false for free and taken objects alike, so a pool
    // that went by it would hand out the same bomb twice. The object's own flag tells them apart.
    EXPECT_NE(pool.take({}), first) << "taken is taken, even when it cannot show";
    EXPECT_EQ(pool.take({}), nullptr);
}

TEST_F(PoolTest, DestroyedObjectsAreNeverHandedOut) {
    ObjectPool pool = filled(2, 0);
    scene().destroy(pool.objects()[0]);
    // Destruction is deferred and no step has run since, so the pool must already pass over an
    // object that is only waiting to be destroyed.
    EXPECT_EQ(pool.take({}), pool.objects()[1]);
    EXPECT_EQ(pool.take({}), nullptr);
}

TEST_F(PoolTest, ALifetimeSwitchesOffAfterItsStepsAndRestartsWhenTakenAgain) {
    ObjectPool pool = filled(1, 5);
    SceneObject* o = pool.take({});
    scene().commit();
    auto* life = o->getComponent<Lifetime>();
    for (int i = 0; i < 4; ++i) rt.step();
    EXPECT_TRUE(o->activeSelf()) << "alive for 4 of its 5 steps";
    EXPECT_EQ(life->remaining(), 1);
    rt.step();
    EXPECT_FALSE(o->activeSelf()) << "off in its fifth step";

    ASSERT_EQ(pool.take({}), o);
    for (int i = 0; i < 4; ++i) rt.step();
    EXPECT_TRUE(o->activeSelf()) << "a new life of 5 steps, not the rest of the old one";
    rt.step();
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(PoolTest, AShortenedLifeEndsEarlyAndAZeroLifeInTheFirstStep) {
    ObjectPool pool = filled(2, 10);
    SceneObject* a = pool.take({});
    scene().commit();
    rt.step();
    a->getComponent<Lifetime>()->elapsed *= 8;   // as a bomb that hit something
    rt.step();
    EXPECT_TRUE(a->activeSelf()) << "1 x 8 + 1 = 9 of 10";
    rt.step();
    EXPECT_FALSE(a->activeSelf()) << "the tenth step of the shortened life";

    // The first object is free again and comes first in pool order, so b is the same object as a,
    // with its life restarted by the take.
    SceneObject* b = pool.take({});
    b->getComponent<Lifetime>()->steps = 0;
    rt.step();
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(PoolTest, AStreamOfShortLivesKeepsTheObjectCount) {
    ObjectPool pool = filled(3, 7);
    scene().commit();
    const size_t objects = scene().objectCount();
    int taken = 0, skipped = 0;
    for (int step = 0; step < 700; ++step) {
        // The conditional picks the counter that += 1 then raises. The pattern repeats every 8
        // steps: takes at 0, 2 and 4, then a skip at 6, because the first object goes off only
        // during that step. The 350 requests split into 263 taken and 87 skipped.
        if (step % 2 == 0) (pool.take({float(step), 0, 0}) ? taken : skipped) += 1;
        rt.step();
        EXPECT_LE(pool.inUse(), 3);
    }
    EXPECT_EQ(scene().objectCount(), objects);
    // Every 2 steps one is asked for; each lives 7: 3 alive cover 6 steps, so some beats skip.
    EXPECT_GT(taken, 250);
    EXPECT_GT(skipped, 20);
}
