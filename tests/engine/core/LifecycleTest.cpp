// Order of the lifecycle hooks, also for objects activated later and re-activated.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

using namespace eng;

namespace {

std::vector<std::string>* g_log = nullptr;

class Recorder : public Component {
public:
    explicit Recorder(std::string n) : name(std::move(n)) {}
    std::string name;
    int steps = 0, frames = 0;

protected:
    void awake() override { note(".awake"); }
    void onEnable() override { note(".enable"); }
    void onDisable() override { note(".disable"); }
    void start() override { note(".start"); }
    void fixedUpdate() override { ++steps; }
    void update() override { ++frames; }
    void onDestroy() override { note(".destroy"); }
    void note(const char* hook) {
        if (g_log) g_log->push_back(name + hook);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    std::vector<std::string> log;
    Runtime rt;
    LifecycleTest() { g_log = &log; }
    ~LifecycleTest() override { g_log = nullptr; }
    Scene& scene() { return rt.scene(); }
};

} // namespace

TEST_F(LifecycleTest, HooksRunInOrderAfterTheBuilderFinishes) {
    SceneObject* o = scene().createObject("A");
    auto& r = o->addComponent<Recorder>("a");
    EXPECT_TRUE(log.empty()) << "no hook may run before the builder is done";
    scene().commit();
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.enable"}));
    rt.step();
    EXPECT_EQ(log.back(), "a.start");
    EXPECT_EQ(r.steps, 1);
    EXPECT_EQ(r.frames, 1);
    scene().destroy(o);
    EXPECT_FALSE(o->isDestroyed()) << "destruction is deferred";
    rt.step();
    EXPECT_TRUE(o->isDestroyed());
    EXPECT_EQ(log[log.size() - 2], "a.disable");
    EXPECT_EQ(log.back(), "a.destroy");
    EXPECT_EQ(r.steps, 2) << "the step that asked for the destroy still ran the component";
}

TEST_F(LifecycleTest, InactiveObjectsGetNoCallsUntilActivated) {
    SceneObject* parent = scene().createObject("P");
    SceneObject* child = scene().createObject("C", parent);
    auto& r = child->addComponent<Recorder>("c");
    parent->setActive(false);
    scene().commit();
    for (int i = 0; i < 3; ++i) rt.step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(r.steps, 0);
    EXPECT_FALSE(child->activeInHierarchy());

    parent->setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.awake", "c.enable"}));
    rt.step();
    EXPECT_EQ(log.back(), "c.start");
    EXPECT_EQ(r.steps, 1);

    // Re-activation: enable/disable every time, awake and start once.
    parent->setActive(false);
    parent->setActive(true);
    rt.step();
    EXPECT_EQ(log, (std::vector<std::string>{"c.awake", "c.enable", "c.start", "c.disable", "c.enable"}));
    EXPECT_EQ(r.steps, 2);
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrStarted) {
    SceneObject* o = scene().createObject("A");
    auto& r = o->addComponent<Recorder>("a");
    r.setEnabled(false);
    scene().commit();
    rt.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake"}));
    EXPECT_EQ(r.steps, 0);
    r.setEnabled(true);
    rt.step();
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.enable", "a.start"}));
    EXPECT_EQ(r.steps, 1);
}

TEST_F(LifecycleTest, ComponentAddedToLiveObjectWakesAtOnce) {
    SceneObject* o = scene().createObject("A");
    scene().commit();
    o->addComponent<Recorder>("late");
    EXPECT_EQ(log, (std::vector<std::string>{"late.awake", "late.enable"}));
}

TEST_F(LifecycleTest, DestroyingAParentTakesItsChildren) {
    SceneObject* p = scene().createObject("P");
    SceneObject* c = scene().createObject("C", p);
    c->addComponent<Recorder>("c");
    scene().commit();
    scene().destroy(p);
    rt.step();
    EXPECT_TRUE(c->isDestroyed());
    EXPECT_EQ(scene().find("C"), nullptr);
    EXPECT_EQ(log.back(), "c.destroy");
}

namespace {
// Destroys itself and deactivates its neighbour from inside its per-step hook.
class SelfDestroyer : public Component {
public:
    SceneObject* other = nullptr;
    int steps = 0;
protected:
    void fixedUpdate() override {
        ++steps;
        other->setActive(false);
        scene().destroy(&object());
    }
};
} // namespace

TEST_F(LifecycleTest, HooksMayDestroyAndDeactivateDuringTheStep) {
    SceneObject* a = scene().createObject("A");
    SceneObject* b = scene().createObject("B");
    auto& d = a->addComponent<SelfDestroyer>();
    auto& r = b->addComponent<Recorder>("b");
    d.other = b;
    scene().commit();
    rt.step();
    rt.step();
    EXPECT_EQ(d.steps, 1);
    EXPECT_TRUE(a->isDestroyed());
    EXPECT_EQ(r.steps, 0) << "a component deactivated earlier in the step is skipped";
}

namespace {
std::vector<std::string>* g_order = nullptr;

// Notes its name in every physics step.
class StepLogger : public Component {
public:
    explicit StepLogger(std::string n) : name(std::move(n)) {}
    std::string name;
protected:
    void fixedUpdate() override { g_order->push_back(name); }
};

// Notes its name, and in one step runs an action that switches other objects.
class StepSwitcher : public StepLogger {
public:
    using StepLogger::StepLogger;
    std::function<void()> action;
    int actAt = 0, steps = 0;
protected:
    void fixedUpdate() override {
        StepLogger::fixedUpdate();
        if (++steps == actAt) action();
    }
};
} // namespace

// The per-step walk keeps only the live components; it must still call them in creation
// order, and a component switched on during the walk runs in that step only if it comes
// after the one that switched it on.
TEST_F(LifecycleTest, PerStepHooksKeepCreationOrderWhenSwitchedDuringTheWalk) {
    std::vector<std::string> order;
    g_order = &order;
    SceneObject* early = scene().createObject("early");
    early->addComponent<StepLogger>("early");
    SceneObject* sw = scene().createObject("switcher");
    auto& s = sw->addComponent<StepSwitcher>("switcher");
    SceneObject* late = scene().createObject("late");
    late->addComponent<StepLogger>("late");
    SceneObject* last = scene().createObject("last");
    last->addComponent<StepLogger>("last");
    SceneObject* fresh = nullptr;
    s.actAt = 3;
    s.action = [&] {
        early->setActive(true);   // before the switcher: next step
        late->setActive(true);    // after it: this step
        last->setActive(false);   // after it: not any more
        fresh = scene().createObject("fresh");
        fresh->addComponent<StepLogger>("fresh");
        scene().commit();         // created during the walk: waits for its start
    };
    scene().commit();

    using Order = std::vector<std::string>;
    rt.step();
    EXPECT_EQ(order, (Order{"early", "switcher", "late", "last"}));
    early->setActive(false);
    late->setActive(false);
    order.clear();
    rt.step();
    EXPECT_EQ(order, (Order{"switcher", "last"}));
    order.clear();
    rt.step();
    EXPECT_EQ(order, (Order{"switcher", "late"}));
    order.clear();
    rt.step();
    EXPECT_EQ(order, (Order{"early", "switcher", "late", "fresh"})) << "re-enabled components keep their place";
    g_order = nullptr;
}

namespace {
// Moves its object one unit along x in every physics step.
class Mover : public Component {
protected:
    void fixedUpdate() override { transform().setPosition(transform().position() + Vec3(1, 0, 0)); }
};

// Notes, in every lateUpdate, its name and the x of the object it follows; in every update,
// only its name.
class Follower : public Component {
public:
    Follower(std::string n, SceneObject* t) : name(std::move(n)), target(t) {}
    std::string name;
    SceneObject* target;
    std::vector<float> seen;
protected:
    void update() override { g_order->push_back(name + ".update"); }
    void lateUpdate() override {
        g_order->push_back(name + ".late");
        seen.push_back(target->transform().position().x);
    }
};
} // namespace

// The late hook runs once a frame, after every physics step of that frame and after every
// per-frame hook, in creation order, and only for live components: a line that follows a
// moving part reads where the part ended the frame.
TEST_F(LifecycleTest, LateHooksRunOnceAFrameAfterThePhysicsStepsAndTheFrameHooks) {
    std::vector<std::string> order;
    g_order = &order;
    SceneObject* moving = scene().createObject("moving");
    moving->addComponent<Mover>();
    auto& a = scene().createObject("a")->addComponent<Follower>("a", moving);
    SceneObject* bObj = scene().createObject("b");
    auto& b = bObj->addComponent<Follower>("b", moving);
    scene().commit();

    rt.frame(0.06f);   // three physics steps in one frame
    EXPECT_EQ(order, (std::vector<std::string>{"a.update", "b.update", "a.late", "b.late"}));
    EXPECT_EQ(a.seen, (std::vector<float>{3})) << "once, after the frame's three steps";

    bObj->setActive(false);
    order.clear();
    rt.frame(0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"a.update", "a.late"})) << "a switched-off component is not called";
    EXPECT_EQ(a.seen.back(), 4);
    EXPECT_EQ(b.seen.size(), 1u);

    rt.clock().setTimeScale(0);
    order.clear();
    rt.frame(0.02f);
    EXPECT_EQ(a.seen.back(), 4) << "a paused frame has no step but still its late hook";
    EXPECT_EQ(order, (std::vector<std::string>{"a.update", "a.late"}));
    g_order = nullptr;
}
