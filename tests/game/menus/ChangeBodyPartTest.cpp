// The body parts wear the side's skin: which choice each side reads (the two-player panel, the
// drawn opponent, the online presentation), where the face goes in the menu and in the fight,
// the menu's preview of a tapped skin a frame later without choosing it, the menu's clearing
// of the flags, and what happens with a number the table does not have or an outline the fight
// removed. Also the fixed-skin parts of the reward panels.

#include <gtest/gtest.h>

#include "MenuTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/match/GameBeginManager.h"
#include "game/menus/ChangeBodyPart.h"
#include "game/menus/ManualChangeBodyPart.h"
#include "game/menus/SelectItemsScript.h"
#include "support/GameFixture.h"

namespace {

using game::ChangeBodyPart;
using game::ForOnlineMOde;
using game::SelectItemsScript;
using menutest::skinOf;

// Checks which skin a body part ends up wearing by building small part objects, setting the static
// choices and mode flags, and reading back colour, size and position. The statics belong to no
// part, so they outlive scene loads, and a part picks them up when it is committed or enabled
// again. A test therefore sets its statics, then builds or redraws the part, then looks at its
// renderer. Colours identify the skin, diameters identify the body part, and offsets tell the
// menu's face place from the fight's.
class ChangeBodyPartTest : public testsupport::GameTest {
protected:
    // Fills the fields before the commit, so the part already has its table, body part number,
    // scene name and side when it is first dressed. A field changed after this call shows only
    // after a redraw.
    ChangeBodyPart& part(const char* player, int spriteInt = 1, const char* sceneName = "Duel") {
        eng::SceneObject* o = menutest::partObject(scene(), "part");
        auto& p = o->addComponent<ChangeBodyPart>();
        p.playerSkinsUpdated = skins;
        p.spriteInt = spriteInt;
        p.SceneName = sceneName;
        p.PlayerName = player;
        scene().commit();
        return p;
    }
    static eng::SpriteRenderer& sprite(const ChangeBodyPart& p) { return *p.getComponent<eng::SpriteRenderer>(); }
    static eng::SpriteRenderer& outline(const ChangeBodyPart& p) {
        return *p.object().transform().child(0).object().getComponent<eng::SpriteRenderer>();
    }
    // Switching off and on is what makes a part read the choices again; writing a static alone
    // leaves the picture as it was.
    static void redraw(ChangeBodyPart& p) {
        p.setEnabled(false);
        p.setEnabled(true);
    }
    // The menu scene, with the menu's panel controller in it.
    SelectItemsScript& menuScene() {
        // The old scene goes first and the controller is made afterwards, so the returned
        // reference belongs to the new scene. It must not be used once a test loads another scene.
        scene().unloadForLoad("Menu", 1);
        auto& menu = scene().createObject("Canvas")->addComponent<SelectItemsScript>();
        scene().commit();
        return menu;
    }
    std::shared_ptr<const game::PlaySkin> skins = menutest::threeSkins();
};

TEST_F(ChangeBodyPartTest, EachSideWearsItsChoice) {
    struct Case {
        const char* what;
        const char* player;
        bool vs, cpu, online;
        // The three sources a skin number can come from. In the second row they are 0, 2 and 1, so
        // a part wearing 2 can only have read the red choice.
        int blue, red, drawn;
        int worn;   // -1: the picture is left as built
    } cases[] = {
        {"the blue side wears the blue choice", "", true, true, false, 1, 2, 0, 1},
        {"a two-player fight gives red the red choice", "Online", true, false, false, 0, 2, 1, 2},
        {"against the AI red wears the drawn look", "Online", false, true, false, 0, 2, 1, 1},
        {"the online presentation also", "Online", false, false, true, 0, 2, 2, 2},
        {"the red choice wins over the drawn look", "Online", true, true, true, 0, 1, 2, 1},
        {"with no flag red keeps its own number", "Online", false, false, false, 2, 1, 2, 0},
        {"any other name leaves the pictures alone", "Preview", true, true, true, 1, 2, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags and choices are statics, so a row would otherwise inherit the previous one's.
        // All six are then set before the part is built, because building it already dresses it.
        game::resetStatics();
        SelectItemsScript::isPlayerVs = c.vs;
        SelectItemsScript::IsCpu = c.cpu;
        ForOnlineMOde::ischeckOnlinemode = c.online;
        SelectItemsScript::_selectSkinNum = c.blue;
        SelectItemsScript::selectSkinNum2 = c.red;
        ForOnlineMOde::randNUmer = c.drawn;
        ChangeBodyPart& p = part(c.player);
        EXPECT_EQ(p.shownSkin(), c.worn);
        // A part that is not dressed keeps the white it was built with, which matches no skin
        // colour and so gives -1, the same as shownSkin().
        EXPECT_EQ(skinOf(sprite(p).color), c.worn);
        if (c.worn >= 0) {
            EXPECT_EQ(outline(p).color, menutest::kOutlineColor);
            // The outline is built 1.2 wide, and the table's outline for body part 1 is 1.2 + 1 =
            // 2.2, so this size proves it was replaced and by the right entry.
            EXPECT_FLOAT_EQ(outline(p).shape.size.x, 2.2f) << "the outline of the same part";
        }
    }
}

TEST_F(ChangeBodyPartTest, EveryEnableReadsTheChoicesAgain) {
    ChangeBodyPart& p = part("");
    EXPECT_EQ(skinOf(sprite(p).color), 0);
    SelectItemsScript::_selectSkinNum = 2;
    EXPECT_EQ(skinOf(sprite(p).color), 0) << "nothing changes until the part is enabled again";
    redraw(p);
    EXPECT_EQ(skinOf(sprite(p).color), 2);
    // Child 0 is the outline, so the extra layer that body part 1 has in the test skins comes
    // after it as child 1.
    eng::SceneObject* layer = &p.object().transform().child(1).object();
    EXPECT_TRUE(layer->getComponent<eng::SpriteRenderer>()->enabled()) << "the picture's second layer";
    EXPECT_EQ(skinOf(layer->getComponent<eng::SpriteRenderer>()->color), 2);
}

TEST_F(ChangeBodyPartTest, TheFaceTakesTheSkinsPlaceInTheMenuOrInTheFight) {
    SelectItemsScript::_selectSkinNum = 2;
    SelectItemsScript::selectSkinNum2 = 1;
    SelectItemsScript::isPlayerVs = true;
    // Skin 2 has its fight place at 0.1 * 2 up the y axis and its menu place at 0.2 along x, so
    // the axis alone tells which list was read.
    ChangeBodyPart& fight = part("", 0, "Duel");
    EXPECT_EQ(fight.transform().localPosition(), (eng::Vec3{0, 0.2f, 0}));
    // The place follows the SceneName field. That field does not clear the mode flags by itself:
    // isPlayerVs is still set for the red part below, which reads the red choice 1 and lands at
    // 0.1.
    ChangeBodyPart& menu = part("", 0, "Menu");
    EXPECT_EQ(menu.transform().localPosition(), (eng::Vec3{0.2f, 0, 0}));
    ChangeBodyPart& red = part("Online", 0, "Duel");
    EXPECT_EQ(red.transform().localPosition(), (eng::Vec3{0, 0.1f, 0})) << "the red face goes where the red skin has it";
    ChangeBodyPart& torso = part("", 1, "Duel");
    EXPECT_EQ(torso.transform().localPosition(), (eng::Vec3{0, 0, 0})) << "only body part 0 moves";
}

TEST_F(ChangeBodyPartTest, TheMenuShowsATappedSkinAFrameLaterWithoutChoosingIt) {
    SelectItemsScript& menu = menuScene();
    SelectItemsScript::_selectSkinNum = 1;     // the last unlocked choice
    // The part is built before the tap is set up, so its first dressing is the plain choice and
    // the preview is left to the redraw.
    ChangeBodyPart& p = part("", 1, "Menu");
    menu.selskLeft = 2;                        // a locked skin just tapped
    // The request has to be raised before the redraw, since it is the enabling that notices it.
    SelectItemsScript::ischeckSkinMenu = true;
    redraw(p);
    EXPECT_EQ(skinOf(sprite(p).color), 1) << "the choice first";
    // The preview does not replace the choice during the enable itself, so frames must run before
    // it can be seen.
    rt.frame(0.02f);
    rt.frame(0.02f);
    EXPECT_EQ(skinOf(sprite(p).color), 2) << "then the preview";
    // The request is used up by the preview, so a later enable does not show the tapped skin again
    // unless the flag is raised anew.
    EXPECT_FALSE(SelectItemsScript::ischeckSkinMenu);
    EXPECT_EQ(SelectItemsScript::_selectSkinNum, 1) << "the preview chose nothing";

    // The fight dresses the choice, not the preview.
    scene().unloadForLoad("Fight", 2);
    // The choice is a static and survives the load, while the tapped number lived in the menu
    // controller of the unloaded scene. The fighter therefore wears 1, not 2.
    ChangeBodyPart& fighter = part("", 1, "Duel");
    EXPECT_EQ(skinOf(sprite(fighter).color), 1);
}

TEST_F(ChangeBodyPartTest, TheRedPreviewShowsTheRedTapOnlyInATwoSideCustomisation) {
    SelectItemsScript& menu = menuScene();
    ChangeBodyPart& red = part("Online", 1, "Menu");
    // Set after the red part is built, because building a part in the menu scene clears this flag.
    // Set earlier it would be false again by the redraw, and the red tap would not be previewed.
    SelectItemsScript::isPlayerVs = true;
    menu.selskrite = 2;
    SelectItemsScript::ischeckSkinMenu = true;
    redraw(red);
    rt.frame(0.02f);
    rt.frame(0.02f);
    EXPECT_EQ(skinOf(sprite(red).color), 2);
}

TEST_F(ChangeBodyPartTest, CreatedInTheMenuItClearsTheModeFlags) {
    menuScene();
    SelectItemsScript::isPlayerVs = true;
    SelectItemsScript::IsCpu = true;
    ForOnlineMOde::ischeckOnlinemode = true;
    // The flags are raised after the menu scene is ready and before this call, so only the part's
    // creation can have cleared them.
    part("Online", 1, "Menu");
    EXPECT_FALSE(SelectItemsScript::isPlayerVs);
    EXPECT_FALSE(SelectItemsScript::IsCpu);
    EXPECT_FALSE(ForOnlineMOde::ischeckOnlinemode);

    scene().unloadForLoad("Fight", 2);
    // Raised again because the menu's part has just cleared it; this time a part built outside the
    // menu must leave it standing.
    SelectItemsScript::IsCpu = true;
    part("Online");
    EXPECT_TRUE(SelectItemsScript::IsCpu) << "only the menu's parts clear them";
}

TEST_F(ChangeBodyPartTest, ANumberTheTableDoesNotHaveDressesTheFirstSkin) {
    // The table holds skins 0 to 2, so 3 is the first number past its end, 25 is far past it and
    // -1 lies before it. All three fall back to skin 0 instead of indexing the lists.
    for (int n : {3, 25, -1}) {
        SCOPED_TRACE(n);
        SelectItemsScript::_selectSkinNum = n;
        ChangeBodyPart& p = part("", 0);
        EXPECT_EQ(p.shownSkin(), 0);
        EXPECT_EQ(skinOf(sprite(p).color), 0) << "never a part without a picture";
        EXPECT_TRUE(sprite(p).enabled());
    }
}

TEST_F(ChangeBodyPartTest, AnOutlineTheFightRemovedIsLeftAlone) {
    ChangeBodyPart& p = part("");
    eng::SceneObject* line = &p.object().transform().child(0).object();
    scene().destroy(line);
    // The destruction is carried out here, so the outline has really left the child list before
    // the part is dressed again.
    scene().processDestroys();
    SelectItemsScript::_selectSkinNum = 1;
    redraw(p);
    EXPECT_EQ(skinOf(sprite(p).color), 1);
    // With the outline gone, the second layer moves up from child 1 to child 0. A dressing that
    // looked up its outline by position would paint this layer grey, and skinOf would give -1.
    const eng::SceneObject& nowFirst = p.object().transform().child(0).object();
    EXPECT_EQ(skinOf(nowFirst.getComponent<eng::SpriteRenderer>()->color), 1)
        << "the picture's own layer does not become the outline";
}

TEST_F(ChangeBodyPartTest, ReservedLayersAreMadeByTheBuilderNotByALaterDressing) {
    eng::SceneObject* o = menutest::partObject(scene(), "part");
    auto& p = o->addComponent<ChangeBodyPart>();
    p.playerSkinsUpdated = skins;
    p.spriteInt = 1;
    // Called once the table and body part number are known and before the commit, so the layer
    // objects exist before the count below is taken.
    p.reserveLayers();
    scene().commit();
    size_t objects = scene().objectCount();
    SelectItemsScript::_selectSkinNum = 2;
    // Skin 2 also has two layers for body part 1, so this dressing needs the extra object and must
    // reuse the reserved one.
    redraw(p);
    EXPECT_EQ(scene().objectCount(), objects);
}

TEST_F(ChangeBodyPartTest, ThePanelsFixedSkinOrTheOfferedOne) {
    eng::SceneObject* o = menutest::partObject(scene(), "panel part");
    auto& m = o->addComponent<game::ManualChangeBodyPart>();
    m.playerSkinsUpdated = skins;
    m.spriteInt = 2;
    m.num = 1;
    scene().commit();
    EXPECT_EQ(skinOf(o->getComponent<eng::SpriteRenderer>()->color), 1);
    game::GameBeginManager::outfitnum = 2;
    // num stays 1, so the 2 expected below can only come from outfitnum, which isGame selects at
    // the next enable.
    m.isGame = true;
    m.setEnabled(false);
    m.setEnabled(true);
    EXPECT_EQ(m.shownSkin(), 2);
    EXPECT_FLOAT_EQ(o->getComponent<eng::SpriteRenderer>()->shape.size.x, 3.0f) << "the picture of body part 2";
}

} // namespace
