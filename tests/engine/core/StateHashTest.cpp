// The state hash sees what a player sees and keeps: a change to any of it changes the hash,
// a change to what nobody sees does not, and the same state hashes the same in another
// runtime (no addresses, no unordered walks).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/StateHash.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// A menu-like scene: a title on a panel, a world text, a sprite, a falling crate and a
// switched-off panel; and a settings store with the coins.
void buildScene(Scene& s) {
    // Tests find objects by these names through World::obj, so renaming one here breaks the cases
    // that look it up.
    SceneObject* canvas = s.createObject("Canvas");
    SceneObject* panel = s.createObject("Panel", canvas);
    panel->addComponent<Image>().color = Color(0.1f, 0.2f, 0.3f, 1);
    SceneObject* title = s.createObject("Title", panel);
    title->addComponent<Text>("Ragdoll Duel", 48);
    SceneObject* score = s.createObject("Score");
    score->addComponent<TextMesh>().text = "0 - 0";
    SceneObject* arena = s.createObject("Arena");
    arena->addComponent<SpriteRenderer>();
    // The Position case keeps x and z and moves only y, from 2 to 2.0001, so a hash that rounded
    // positions to two decimals would miss it.
    arena->transform().setLocalPosition({1, 2, 0});
    SceneObject* crate = s.createObject("Crate");
    crate->addComponent<RigidBody>();
    crate->addComponent<BoxCollider>();
    crate->transform().setLocalPosition({0, 5, 0});
    SceneObject* hidden = s.createObject("Quit Panel", canvas);
    hidden->addComponent<Text>("Quit?");
    // Gives the scene an object whose name and text must not count. The ObjectSwitchedOn case
    // turns it on and expects a new hash.
    hidden->setActive(false);
}

// A complete game state with its own Runtime. Tests build two of them, change one and compare the
// hashes, so whatever the constructor does must come out the same each time.
struct World {
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>();
    World() {
        rt->scenes().registerScene(1, "Menu", buildScene);
        // Both ids use one builder, so a switch to scene 2 brings no new names, texts or
        // components that could explain a different hash.
        rt->scenes().registerScene(2, "Fight", buildScene);
        rt->loadScene(1);
        // Stored as an int. SettingValue changes it to 11, and SettingType stores 10 again as a
        // float, so the type has to count as well as the number.
        rt->prefs().setInt("Coins", 10);
        // Each World takes exactly one step before its first hash. BodyMoved takes one more on one
        // side only, which moves the falling crate.
        rt->step();
    }
    // The search has to include inactive objects because "Quit Panel" is switched off. The result
    // is dereferenced unchecked, so the name must exist at the time of the call.
    SceneObject& obj(const char* name) { return *rt->scene().findIncludingInactive(name); }
    uint64_t hash() { return stateHash(rt->scene(), rt->prefs()); }
};

// One edit and its label. The label becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct Change {
    const char* name;
    std::function<void(World&)> apply;
};

std::string caseName(const ::testing::TestParamInfo<Change>& info) { return info.param.name; }

class StateHashSees : public ::testing::TestWithParam<Change> {};

TEST_P(StateHashSees, TheChange) {
    World before, after;
    // Two untouched Worlds must agree first. Without this the inequality below could come from
    // noise between runtimes and not from the change.
    ASSERT_EQ(before.hash(), after.hash());
    GetParam().apply(after);
    EXPECT_NE(before.hash(), after.hash());
}

INSTANTIATE_TEST_SUITE_P(
    StateHash, StateHashSees,
    ::testing::Values(
        Change{"ActiveScene", [](World& w) { w.rt->loadScene(2); }},
        Change{"ObjectName", [](World& w) { w.obj("Arena").setName("Arena 2"); }},
        Change{"ObjectTag", [](World& w) { w.obj("Arena").setTag("Player"); }},
        Change{"ObjectLayer", [](World& w) { w.obj("Arena").setLayer(20); }},
        Change{"Position", [](World& w) { w.obj("Arena").transform().setLocalPosition({1, 2.0001f, 0}); }},
        Change{"Rotation", [](World& w) { w.obj("Arena").transform().setLocalAngle(1); }},
        Change{"Scale", [](World& w) { w.obj("Arena").transform().setLocalScale({-1, 1, 1}); }},
        Change{"ObjectSwitchedOff", [](World& w) { w.obj("Score").setActive(false); }},
        Change{"ObjectSwitchedOn", [](World& w) { w.obj("Quit Panel").setActive(true); }},
        Change{"NewObject", [](World& w) { w.rt->scene().createObject("Spark"); }},
        Change{"OtherParent",
               [](World& w) { w.obj("Title").transform().setParent(&w.obj("Canvas").transform(), false); }},
        Change{"UiText", [](World& w) { w.obj("Title").getComponent<Text>()->text = "Ragdoll Duel!"; }},
        Change{"UiTextHidden", [](World& w) { w.obj("Title").getComponent<Text>()->setEnabled(false); }},
        Change{"UiImageFaded",
               [](World& w) { w.obj("Panel").getComponent<Image>()->color.a = 0.5f; }},
        Change{"WorldText", [](World& w) { w.obj("Score").getComponent<TextMesh>()->text = "1 - 0"; }},
        Change{"SpriteHidden", [](World& w) { w.obj("Arena").getComponent<SpriteRenderer>()->setEnabled(false); }},
        Change{"SpriteMirrored", [](World& w) { w.obj("Arena").getComponent<SpriteRenderer>()->flipX = true; }},
        Change{"BodyMoved", [](World& w) { w.rt->step(); }},
        Change{"SettingValue", [](World& w) { w.rt->prefs().setInt("Coins", 11); }},
        Change{"SettingType", [](World& w) { w.rt->prefs().setFloat("Coins", 10); }},
        Change{"SettingAdded", [](World& w) { w.rt->prefs().setString("Name", ""); }},
        Change{"SettingsCleared", [](World& w) { w.rt->prefs().deleteAll(); }}),
    caseName);

TEST(StateHash, WhatNobodySeesDoesNotCount) {
    World before, after;
    // A switched-off panel's text and a switched-off component's content show nothing.
    after.obj("Quit Panel").getComponent<Text>()->text = "Really quit?";
    // Renamed after the text is changed, since the lookup for the text still uses the old name.
    after.obj("Quit Panel").setName("Quit Panel 2");
    EXPECT_EQ(before.hash(), after.hash());
    // Disabled in both Worlds, because disabling is itself a visible change (see UiTextHidden).
    // That leaves the text as the only difference.
    before.obj("Title").getComponent<Text>()->setEnabled(false);
    after.obj("Title").getComponent<Text>()->setEnabled(false);
    after.obj("Title").getComponent<Text>()->text = "Other";
    EXPECT_EQ(before.hash(), after.hash());
}

TEST(StateHash, TheSameStateHashesTheSameAfterOtherAllocations) {
    // Objects at other addresses (another runtime built after some garbage) hash the same.
    World first;
    std::vector<std::unique_ptr<std::string>> garbage;
    // Strings of 0 to 999 characters stay alive in the vector while the second World is built, so
    // its objects are allocated from a differently used heap.
    for (int i = 0; i < 1000; ++i) garbage.push_back(std::make_unique<std::string>(size_t(i), 'x'));
    World second;
    EXPECT_EQ(first.hash(), second.hash());
    // Both sides go on in lockstep to 31 steps each, so the equality also covers a crate moved by
    // the simulation and not just a freshly built scene.
    for (int i = 0; i < 30; ++i) {
        first.rt->step();
        second.rt->step();
    }
    EXPECT_EQ(first.hash(), second.hash());
}

TEST(StateHash, TheSameTextsOnOtherObjectsHashDifferently) {
    // The tree's shape is part of the state: swapping two names is a change.
    World before, after;
    // Both references are taken before either rename. Once the panel is called "Title" two objects
    // share that name, and a lookup could return the wrong one.
    SceneObject& panel = after.obj("Panel");
    SceneObject& title = after.obj("Title");
    panel.setName("Title");
    title.setName("Panel");
    // The names and texts present are the same as before, only placed on other objects, so a hash
    // over an unordered collection of them would fail here.
    EXPECT_NE(before.hash(), after.hash());
}

} // namespace
