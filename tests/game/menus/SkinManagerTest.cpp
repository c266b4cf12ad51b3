// The world-space menu's accessory locks: which unlock numbers a mask opens (also masks of 0
// or below and numbers of 31 or more, which must neither hang nor overflow), each side's
// markers examined by its own list, the padlocks of the shown accessories, and the timing.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/SkinManager.h"
#include "game/weapons/WeaponMarkers.h"
#include "support/GameFixture.h"

namespace {

using game::SkinBleu;
using game::SkinManager;
using game::SkinRouge;

// Builds accessory markers and a manager in a test scene, then reads back each marker's Accessible
// flag and the two padlock objects. The scene tests share one sequence: the mask goes into the
// GameManager's SkinNumber, markers and manager are created, the scene is committed, and then
// either frames are run or DataSkin is called directly. The mask rule itself is checked without a
// scene, through the static opens().
class SkinManagerTest : public testsupport::GameTest {
protected:
    // Accessible starts false, so a true read later was set after creation. The renderer's enabled
    // flag is what makes an accessory count as shown.
    template <class Marker> Marker& marker(int unlockNum, bool shown = false) {
        eng::SceneObject* o = scene().createObject("accessory");
        auto& sprite = o->addComponent<eng::SpriteRenderer>();
        sprite.setEnabled(shown);
        auto& m = o->addComponent<Marker>();
        m.UnlockNum = unlockNum;
        m.Accessible = false;
        return m;
    }
    // Both padlock objects are left active as created, so finding one inactive later means the
    // manager switched it off.
    SkinManager& manager() {
        eng::SceneObject* o = scene().createObject("SkinManager");
        auto& m = o->addComponent<SkinManager>();
        m.VerrouBleu = scene().createObject("Verrou Bleu");
        m.VerrouRouge = scene().createObject("Verrou Rouge");
        return m;
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame count, because a quotient such as 0.14 / 0.02
        // need not be exact in floating point and truncation could lose a frame. run(0.26) makes
        // 13 frames.
        for (int i = 0, n = int(seconds / 0.02 + 0.5); i < n; ++i) rt.frame(0.02f);
    }
};

// Unlock number u is open when bit u of the mask is set. 8380417 is 8388607 (bits 0 to 22) less
// 8190 (bits 1 to 12), which leaves bit 0 and bits 13 to 22. In two's complement -8 has many bits
// set, yet a negative mask must open nothing.
TEST_F(SkinManagerTest, AMaskOpensTheUnlockNumbersOfItsBits) {
    struct Case {
        const char* what;
        int mask;
        std::vector<int> opened;   // of unlock numbers -1 to 40
    } cases[] = {
        {"the first run's mask", 1, {0}},
        {"a survival best over 5", 8380417, {0, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        {"a single high bit", 1 << 30, {30}},
        {"every bit", INT_MAX, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                               26, 27, 28, 29, 30}},
        {"no bit", 0, {}},
        {"a negative mask", -8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> opened;
        // Runs past both ends of the valid range: -1 is no bit at all, and 31 to 40 must stay
        // closed even for INT_MAX, whose highest bit is 30.
        for (int u = -1; u <= 40; ++u)
            if (SkinManager::opens(c.mask, u)) opened.push_back(u);
        EXPECT_EQ(opened, c.opened);
    }
}

TEST_F(SkinManagerTest, DataSkinMarksEachSidesMarkersByItsOwnList) {
    game::GameManager& gm = makeGameManager();
    gm.SkinNumber = 8380417;
    // Of the blue numbers, 0 and 13 are bits of the mask, while 5 falls in its gap from 1 to 12.
    std::vector<SkinBleu*> blue = {&marker<SkinBleu>(0), &marker<SkinBleu>(13), &marker<SkinBleu>(5)};
    // More red markers than blue ones: the ones past the blue count are examined too.
    std::vector<SkinRouge*> red = {&marker<SkinRouge>(1), &marker<SkinRouge>(0), &marker<SkinRouge>(22),
                                   &marker<SkinRouge>(31), &marker<SkinRouge>(40)};
    SkinManager& m = manager();
    scene().commit();
    // Three frames, 0.06 s, are too early for the markers to have been collected; the next five
    // bring the total to 0.16 s.
    run(0.06);
    EXPECT_TRUE(m.skinB.empty()) << "a tenth of a second after the start";
    run(0.1);
    EXPECT_EQ(m.SkinMaskNumber, 8380417);
    // The limit is the value of the mask's highest set bit, here bit 22.
    EXPECT_EQ(m.limitNumber, 1 << 22);
    EXPECT_EQ(m.skinB.size(), 3u);
    EXPECT_EQ(m.skinR.size(), 5u);
    std::vector<bool> b, r;
    for (auto* x : blue) b.push_back(x->Accessible);
    for (auto* x : red) r.push_back(x->Accessible);
    EXPECT_EQ(b, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(r, (std::vector<bool>{false, true, true, false, false}));
}

// A mask of 0 has no highest bit, so the limit must come out as 0. DataSkin is called directly: a
// search for the top bit that did not stop at 0 would hang right here.
TEST_F(SkinManagerTest, AZeroMaskOpensNothingAndEnds) {
    game::GameManager& gm = makeGameManager();
    gm.SkinNumber = 0;
    SkinBleu& b = marker<SkinBleu>(0);
    SkinManager& m = manager();
    scene().commit();
    m.DataSkin();
    EXPECT_EQ(m.limitNumber, 0);
    EXPECT_FALSE(b.Accessible);
}

TEST_F(SkinManagerTest, PadlocksFollowTheShownAccessoriesWhileCustomising) {
    game::GameManager& gm = makeGameManager();
    // Mask 1 opens number 0 only, so both blue markers, numbered 13, are locked and the red one,
    // numbered 0, is open.
    gm.SkinNumber = 1;
    gm.CharCustomize = true;
    SkinBleu& hidden = marker<SkinBleu>(13, false);
    SkinBleu& locked = marker<SkinBleu>(13, true);
    SkinRouge& open = marker<SkinRouge>(0, true);
    SkinManager& m = manager();
    scene().commit();
    // Cleared after the commit, so the true expected below must come from the frames that follow.
    gm.ResetMenuScreen = false;
    run(0.26);
    EXPECT_TRUE(gm.ResetMenuScreen) << "the menu redraws";
    EXPECT_TRUE(m.VerrouBleu->activeSelf()) << "the shown blue accessory is locked";
    EXPECT_FALSE(m.VerrouRouge->activeSelf()) << "the shown red one is open";
    EXPECT_FALSE(hidden.Accessible);

    // Swaps which blue accessory is shown. The newly shown one is opened by hand, since the mask
    // would keep number 13 closed, so the padlock must follow the flag of the marker that is
    // visible now.
    locked.getComponent<eng::SpriteRenderer>()->setEnabled(false);
    hidden.getComponent<eng::SpriteRenderer>()->setEnabled(true);
    hidden.Accessible = true;
    run(0.2);
    EXPECT_FALSE(m.VerrouBleu->activeSelf()) << "five times a second";

    // Locking the shown accessory again would bring the padlock back if the check still ran; 0.4 s
    // covers two of its periods.
    gm.CharCustomize = false;
    hidden.Accessible = false;
    run(0.4);
    EXPECT_FALSE(m.VerrouBleu->activeSelf()) << "left alone outside the customisation view";
    (void)open;
}

} // namespace
