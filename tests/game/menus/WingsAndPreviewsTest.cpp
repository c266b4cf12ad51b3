// The wings holders show their side's chosen wings; the world-space menu's small fighters show
// the blue choice or a drawn weapon and accessory, tint themselves only with a colour that was
// given, and show nothing for a number their lists do not have.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/SelectItemsScript.h"
#include "game/menus/WeaponSkinSelection.h"
#include "game/menus/WingsSelection.h"
#include "support/GameFixture.h"

namespace {

using game::SelectItemsScript;
using game::WeaponSkinSelection;

// Puts each component on a small hand-built hierarchy and reads back which objects are active. The
// component tells its side from its object's name and takes its numbers from static selection
// fields and the GameManager, so a test sets those before it commits the scene. Wings are read
// straight after the commit, the small fighters one frame later. Weapons and accessories start
// inactive, so what is active afterwards was switched on by the component.
class WingsTest : public testsupport::GameTest {
protected:
    // A holder with the no-wings slot and three wings; returns which children are shown.
    std::vector<bool> shown(const char* name) {
        // Each call builds a new holder, so one test can try several names and selections. The
        // children start active, which means a correct result has to hide the ones not chosen.
        eng::SceneObject* h = scene().createObject(name);
        for (int i = 0; i < 4; ++i) scene().createObject("child", h);
        h->addComponent<game::WingsSelection>();
        scene().commit();
        std::vector<bool> out;
        for (eng::SceneObject* c : h->children()) out.push_back(c->activeSelf());
        return out;
    }
};

TEST_F(WingsTest, EachHolderShowsItsSidesWings) {
    // The selection is used directly as a child index, with slot 0 for no wings: 2 shows the third
    // child, which is wings 1.
    SelectItemsScript::_selectWingsNum = 2;   // wings 1
    SelectItemsScript::selectWingsNum2 = 0;   // none
    EXPECT_EQ(shown("Wings"), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(shown("Wings2"), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(shown("Cape"), (std::vector<bool>{true, true, true, true})) << "another name: nothing";
    // The last child index is 3, so 9 matches none, and the no-wings slot is not used as a
    // fallback.
    SelectItemsScript::_selectWingsNum = 9;
    EXPECT_EQ(shown("Wings"), (std::vector<bool>{false, false, false, false})) << "wings the holder lacks: none";
}

class SmallFighterTest : public testsupport::GameTest {
protected:
    // Fills the lists with 31 weapons and, unless told otherwise, 29 accessories, so the highest
    // valid indexes are 30 and 28. The stick man gets a known colour, against which a tint or its
    // absence can be seen.
    WeaponSkinSelection& fighter(const char* name, int skinCount = 29) {
        eng::SceneObject* o = scene().createObject(name);
        auto& s = o->addComponent<WeaponSkinSelection>();
        for (int i = 0; i < 31; ++i) s.weapons.push_back(inactive("weapon"));
        for (int i = 0; i < skinCount; ++i) s.skins.push_back(inactive("accessory"));
        s.stickMan = scene().createObject("stick man", o);
        s.stickMan->addComponent<eng::SpriteRenderer>(eng::Shape::circle(1), eng::Color{0.2f, 0.5f, 1});
        return s;
    }
    eng::SceneObject* inactive(const char* name) {
        eng::SceneObject* o = scene().createObject(name);
        o->setActive(false);
        return o;
    }
    // Returns every active index instead of the first one, so a second item left showing also
    // fails the comparison.
    static std::vector<int> active(const std::vector<eng::SceneObject*>& list) {
        std::vector<int> out;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i]->activeSelf()) out.push_back(int(i));
        return out;
    }
    // The commit alone is not relied on here: one frame runs before the results are read.
    void start() {
        scene().commit();
        rt.frame(0.02f);
    }
};

TEST_F(SmallFighterTest, TheBlueFighterShowsTheChoice) {
    game::GameManager& gm = makeGameManager();
    gm.weaponB = 8;
    // Counts start at 1 while the lists start at 0: weapon count 8 shows index 7, and accessory
    // count 3 shows index 2.
    game::GameManager::weaponBcount = 8;
    game::GameManager::skinBcount = 3;
    WeaponSkinSelection& blue = fighter("Player Gauche");
    start();
    EXPECT_EQ(WeaponSkinSelection::randomWeapon, 7);
    EXPECT_EQ(active(blue.weapons), std::vector<int>{7});
    EXPECT_EQ(active(blue.skins), std::vector<int>{2}) << "accessory 3";
}

TEST_F(SmallFighterTest, TheRedFighterDrawsItsWeaponAndAccessory) {
    game::GameManager& gm = makeGameManager();
    // The previous draw is planted as 12. Because weaponR is not zero, no new weapon is drawn and
    // 12 is used as the index as it stands, without taking one off as the blue side does.
    WeaponSkinSelection::randomWeaopnR = 12;
    gm.weaponR = 4;
    // Only five accessories are given, so a draw made over a fixed, longer range would often land
    // past the end and show nothing.
    WeaponSkinSelection& red = fighter("PlayerEnemy", 5);
    start();
    EXPECT_EQ(WeaponSkinSelection::randomWeaopnR, 12) << "a chosen red weapon keeps the last draw";
    EXPECT_EQ(active(red.weapons), std::vector<int>{12});
    ASSERT_EQ(active(red.skins).size(), 1u);
    EXPECT_LT(WeaponSkinSelection::randomSkinR, 5) << "drawn from its own accessories";
    EXPECT_EQ(active(red.skins)[0], WeaponSkinSelection::randomSkinR);
}

// The first fighter is built before any colour is set and must keep the one its renderer was
// created with. Then colrofEnemy is filled in and a red fighter, created afterwards, must take it.
TEST_F(SmallFighterTest, AColourNobodyGaveLeavesTheFigureVisible) {
    makeGameManager();
    WeaponSkinSelection& blue = fighter("Player Gauche");
    start();
    EXPECT_EQ(blue.stickMan->getComponent<eng::SpriteRenderer>()->color, (eng::Color{0.2f, 0.5f, 1}));
    game::GameManager::colrofEnemy = {1, 0.5f, 0, 1};
    WeaponSkinSelection& red = fighter("PlayerEnemy");
    start();
    EXPECT_EQ(red.stickMan->getComponent<eng::SpriteRenderer>()->color, (eng::Color{1, 0.5f, 0, 1}));
}

TEST_F(SmallFighterTest, NumbersTheListsDoNotHaveShowNothing) {
    game::GameManager& gm = makeGameManager();
    gm.weaponB = 5;
    // A count of 0 would give index -1, so no weapon may be shown even though weaponB itself is 5.
    game::GameManager::weaponBcount = 0;   // a weapon chosen in the panel leaves the count at 0
    // Accessory 31 would be index 30, beyond the last one at 28.
    game::GameManager::skinBcount = 31;    // past 29 accessories
    WeaponSkinSelection& blue = fighter("Player Gauche");
    start();
    EXPECT_TRUE(active(blue.weapons).empty());
    EXPECT_TRUE(active(blue.skins).empty());
}

} // namespace
