// Scene loads: persistent objects survive, the singleton pattern's duplicate destroys itself,
// and a load takes effect after the current frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

using namespace eng;

namespace {

// The pattern the game uses for its persistent managers.
class Singleton : public Component {
public:
    static Singleton* instance;
    int value = 0;
protected:
    void awake() override {
        if (!instance) {
            instance = this;
            scene().dontDestroyOnLoad(&object());
        } else if (instance != this) {
            scene().destroy(&object());
        }
    }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
Singleton* Singleton::instance = nullptr;

// Asks for a load from inside a frame and records whether the scene changed at once. The record
// outlives the component, which goes with its scene.
std::string g_sceneDuringFrame;
class Loader : public Component {
public:
    bool requested = false;
protected:
    void update() override {
        if (requested) return;
        requested = true;
        runtime().scenes().load(1);
        g_sceneDuringFrame = scene().name();
    }
};

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        Singleton::instance = nullptr;
        rt.scenes().registerScene(0, "Start", [](Scene& s) { s.createObject("Loader")->addComponent<Loader>(); });
        rt.scenes().registerScene(1, "Menu", [](Scene& s) {
            s.createObject("GameManager")->addComponent<Singleton>();
            s.createObject("Menu thing");
        });
    }
    void TearDown() override { Singleton::instance = nullptr; }
    Runtime rt;
};

} // namespace

TEST_F(SceneLoadTest, LoadHappensAfterTheCurrentFrame) {
    rt.loadScene(0);
    g_sceneDuringFrame.clear();
    rt.frame(0.02f);
    EXPECT_EQ(g_sceneDuringFrame, "Start") << "the scene must not change inside the frame";
    EXPECT_EQ(rt.scene().name(), "Menu");
    EXPECT_EQ(rt.scene().buildIndex(), 1);
    EXPECT_EQ(rt.scene().find("Loader"), nullptr);
}

TEST_F(SceneLoadTest, PersistentObjectSurvivesAndDuplicateDestroysItself) {
    rt.loadScene(1);
    Singleton* first = Singleton::instance;
    ASSERT_NE(first, nullptr);
    first->value = 42;
    rt.loadScene(0);
    EXPECT_EQ(Singleton::instance, first);
    EXPECT_EQ(rt.scene().find("Menu thing"), nullptr);
    rt.loadScene(1);   // a second visit builds a second copy
    rt.frame(0.02f);
    EXPECT_EQ(Singleton::instance, first);
    EXPECT_EQ(first->value, 42);
    EXPECT_EQ(rt.scene().findObjectsOfType<Singleton>().size(), 1u);
    EXPECT_NE(rt.scene().find("Menu thing"), nullptr);
}

TEST_F(SceneLoadTest, UnknownSceneIsRefusedAndNothingChanges) {
    rt.loadScene(1);
    rt.scenes().load("Nowhere");
    rt.frame(0.02f);
    EXPECT_EQ(rt.scene().name(), "Menu");
}

TEST(Templates, InstantiateBuildsAFreshCopyEachTime) {
    Runtime rt;
    Template tpl = [](Scene& s, SceneObject* parent) {
        SceneObject* root = s.createObject("Map1", parent);
        s.createObject("Ground", root);
        return root;
    };
    SceneObject* a = rt.scene().instantiate(tpl);
    SceneObject* b = rt.scene().instantiate(tpl);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform().childCount(), 1);
    EXPECT_EQ(b->transform().child(0).object().name(), "Ground");
}

// A persistent object's unload hook sees the old scene's objects at every load (and can tell
// which of them go), until it is removed; a hook removed by an earlier one does not run.
TEST_F(SceneLoadTest, UnloadHooksRunAtEveryLoadWhileTheOldObjectsStillExist) {
    rt.loadScene(1);
    SceneObject* kept = rt.scene().find("GameManager");
    rt.scene().dontDestroyOnLoad(kept);
    std::vector<std::string> seen;
    int first = rt.scenes().addUnloadHook([&] {
        for (SceneObject* o : rt.scene().allObjects())
            seen.push_back(o->name() + (o->isPersistent() ? " stays" : " goes"));
    });
    int second = 0;
    int secondRuns = 0;
    rt.scenes().addUnloadHook([&] { rt.scenes().removeUnloadHook(second); });
    second = rt.scenes().addUnloadHook([&] { ++secondRuns; });

    rt.loadScene(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"GameManager stays", "Menu thing goes"}));
    EXPECT_EQ(secondRuns, 0) << "removed by the hook before it";

    rt.scenes().removeUnloadHook(first);
    seen.clear();
    rt.loadScene(1);
    EXPECT_TRUE(seen.empty()) << "a removed hook runs no more";
}
