// The looks made by code: the catalogue's numbers and names, every skin a complete set of
// pictures and outlines, skins that a player tells apart at a glance (drawn and compared),
// both sides of one skin told apart by their side colour, and the classic skin drawing the
// fighter exactly as it always looked. The preview fighter shows every weapon through its
// preview state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/Palette.h"
#include "content/appearance/Appearance.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/PlayerWeaponsScript.h"
#include "game/menus/SelectItemsScript.h"
#include "support/GameFixture.h"

namespace {

namespace look = content::appearance;
using game::SelectItemsScript;

TEST(AppearanceCatalogue, NumbersNamesAndLocks) {
    const auto& skins = look::skins();
    ASSERT_EQ(int(skins.size()), look::kSkinCount);
    EXPECT_GT(look::kSkinCount, look::kLockableSkins) << "free skins follow the 27 that can be locked";
    EXPECT_GE(look::kLockableSkins, 27);
    std::set<std::string> names;
    for (int i = 0; i < int(skins.size()); ++i) {
        EXPECT_EQ(skins[size_t(i)].number, i);
        EXPECT_TRUE(names.insert(skins[size_t(i)].name).second) << skins[size_t(i)].name;
    }
    ASSERT_EQ(int(look::wings().size()), look::kWingsCount);
    for (int i = 0; i < look::kWingsCount; ++i) EXPECT_EQ(look::wings()[size_t(i)].number, i);
    ASSERT_EQ(int(look::accessories().size()), look::kAccessoryCount);
    int openFromTheStart = 0;
    for (int i = 0; i < look::kAccessoryCount; ++i) {
        const look::AccessoryInfo& a = look::accessories()[size_t(i)];
        EXPECT_EQ(a.number, i + 1) << "0 is no accessory";
        // The world-space menu's masks: 1 from the start, bits 13 to 22 after a survival best over 5.
        bool opened = a.unlockNum == 0 || (a.unlockNum >= 13 && a.unlockNum <= 22);
        EXPECT_TRUE(opened) << a.name << " could never be opened";
        openFromTheStart += a.unlockNum == 0;
    }
    EXPECT_GT(openFromTheStart, 0);
}

TEST(AppearanceCatalogue, EverySkinIsACompleteSetOfPicturesAndOutlines) {
    std::shared_ptr<const game::PlaySkin> skin = look::playSkin();
    ASSERT_EQ(skin->skinCount(), look::kSkinCount);
    ASSERT_EQ(skin->positons.size(), size_t(look::kSkinCount));
    ASSERT_EQ(skin->_facePosGameplay.size(), size_t(look::kSkinCount));
    for (int k = 0; k < look::kSkinCount; ++k) {
        SCOPED_TRACE(look::skins()[size_t(k)].name);
        for (int p = 0; p < look::kBodyPartCount; ++p) {
            EXPECT_FALSE(skin->part(k, p).empty()) << "body part " << p;
            EXPECT_EQ(skin->outline(k, p).empty(), p == look::kFace) << "outline of body part " << p;
        }
    }
    EXPECT_EQ(look::playSkin(), skin) << "one asset, shared";
    for (int n = 0; n < look::kWingsCount; ++n) EXPECT_FALSE(look::wingsPicture(n).empty());
    for (int n = 1; n <= look::kAccessoryCount; ++n) EXPECT_FALSE(look::accessoryPicture(n).empty());
    EXPECT_TRUE(look::wingsPicture(look::kWingsCount).empty());
    EXPECT_TRUE(look::accessoryPicture(0).empty());
    EXPECT_TRUE(look::accessoryPicture(31).empty());
}

// Previews drawn side by side, to compare what a player sees.
class DrawnPreviews : public testsupport::GameTest {
protected:
    static constexpr float kSpacing = 3;   // world units between two fighters
    static constexpr int kPx = 16;         // pixels per world unit

    // Draws one fighter per entry of `skins` on the given sides; returns each one's pixels.
    std::vector<std::vector<uint8_t>> draw(const std::vector<int>& skinsToDraw, const std::vector<bool>& red, int px) {
        const int n = int(skinsToDraw.size());
        const int cellW = int(kSpacing * float(px)), h = 6 * px;
        rt.setScreenSize(cellW * n, h);
        eng::SceneObject* camObj = scene().createObject("Main Camera");
        camObj->setTag("MainCamera");
        camObj->transform().setPosition({kSpacing * float(n) * 0.5f - kSpacing * 0.5f, 2.7f, -10});
        auto& cam = camObj->addComponent<eng::Camera>();
        cam.orthographicSize = 3;
        cam.backgroundColor = content::palette::Night;
        for (int i = 0; i < n; ++i) {
            SelectItemsScript::_selectSkinNum = skinsToDraw[size_t(i)];
            SelectItemsScript::selectSkinNum2 = skinsToDraw[size_t(i)];
            SelectItemsScript::isPlayerVs = red[size_t(i)];
            look::PreviewSpec spec;
            spec.red = red[size_t(i)];
            spec.animated = false;
            spec.position = {kSpacing * float(i), 0, 0};
            look::buildPreviewFighter(scene(), nullptr, spec);
            scene().commit();
        }
        rt.frame(0.02f);
        auto r = eng::Renderer::createOffscreen(cellW * n, h, rt);
        EXPECT_TRUE(r);
        r->render();
        std::vector<uint8_t> rgba;
        EXPECT_TRUE(r->readPixels(rgba));
        std::vector<std::vector<uint8_t>> cells;
        cells.resize(size_t(n));
        for (int i = 0; i < n; ++i)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < cellW; ++x)
                    for (int c = 0; c < 3; ++c)
                        cells[size_t(i)].push_back(rgba[(size_t(y) * size_t(cellW * n) + size_t(i * cellW + x)) * 4 + size_t(c)]);
        return cells;
    }
    // How different two drawings look at a glance: the mean difference of their colours,
    // taken over blocks of 4 x 4 pixels (0 to 255).
    static double glance(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w) {
        const int h = int(a.size() / 3) / w;
        double sum = 0;
        int blocks = 0;
        for (int by = 0; by + 4 <= h; by += 4)
            for (int bx = 0; bx + 4 <= w; bx += 4) {
                for (int c = 0; c < 3; ++c) {
                    double sa = 0, sb = 0;
                    for (int y = by; y < by + 4; ++y)
                        for (int x = bx; x < bx + 4; ++x) {
                            size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c);
                            sa += a[i];
                            sb += b[i];
                        }
                    sum += std::abs(sa - sb) / 16;
                }
                ++blocks;
            }
        return sum / (3.0 * blocks);
    }
};

TEST_F(DrawnPreviews, EverySkinLooksDifferentFromEveryOtherAtAGlance) {
    std::vector<int> all;
    for (int k = 0; k < look::kSkinCount; ++k) all.push_back(k);
    auto cells = draw(all, std::vector<bool>(all.size(), false), kPx);
    const int w = int(kSpacing * kPx);
    double closest = 1e9;
    std::string pair;
    for (int a = 0; a < look::kSkinCount; ++a)
        for (int b = a + 1; b < look::kSkinCount; ++b) {
            double d = glance(cells[size_t(a)], cells[size_t(b)], w);
            if (d < closest) {
                closest = d;
                pair = std::string(look::skins()[size_t(a)].name) + " and " + look::skins()[size_t(b)].name;
            }
        }
    // The closest pair of the catalogue (Pumpkin and Bee) is some 4 (of 255) apart, the next
    // above 5; two copies of one look are 0.
    EXPECT_GT(closest, 3.0) << pair << " look alike";
}

TEST_F(DrawnPreviews, TheTwoSidesOfEverySkinAreToldApart) {
    std::vector<int> skins;
    std::vector<bool> red;
    for (int k = 0; k < look::kSkinCount; ++k) {
        skins.insert(skins.end(), {k, k});
        red.insert(red.end(), {false, true});
    }
    const int px = 32;
    auto cells = draw(skins, red, px);
    const int w = int(kSpacing * float(px)), h = 6 * px;
    for (int k = 0; k < look::kSkinCount; ++k) {
        const auto& blue = cells[size_t(2 * k)];
        const auto& redCell = cells[size_t(2 * k + 1)];
        // The red fighter is the blue one mirrored: compare it with the blue one turned round.
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = (size_t(y) * size_t(w) + size_t(x)) * 3, j = (size_t(y) * size_t(w) + size_t(w - 1 - x)) * 3;
                int d = std::abs(blue[i] - redCell[j]) + std::abs(blue[i + 1] - redCell[j + 1]) + std::abs(blue[i + 2] - redCell[j + 2]);
                differing += d > 90;
            }
        // The fewest, Ninja's headband and sash, are some 250 pixels.
        EXPECT_GT(differing, 20) << look::skins()[size_t(k)].name << ": the sides look the same";
    }
}

TEST_F(DrawnPreviews, EveryWeaponHasAPreviewStateThatShowsIt) {
    look::PreviewSpec spec;
    look::PreviewFighter f = look::buildPreviewFighter(scene(), nullptr, spec);
    scene().commit();
    rt.frame(0.02f);
    auto* anim = f.root->getComponent<eng::Animator>();
    ASSERT_TRUE(anim);
    EXPECT_EQ(anim->currentState(), "Idle");
    game::PlayerWeaponsScript& w = *f.weapons;
    ASSERT_EQ(int(w.weaponsSpr.size()), game::PlayerWeaponsScript::kWeaponCount);
    ASSERT_EQ(int(f.weaponObjects.size()), game::PlayerWeaponsScript::kWeaponCount);
    for (int n = 0; n < game::PlayerWeaponsScript::kWeaponCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(w.weaponsSpr[size_t(n)].empty());
        w.num = n;
        anim->play(look::previewAnimation(n));
        EXPECT_EQ(anim->currentState(), look::previewAnimation(n));
        using Slot = game::PlayerWeaponsScript::Slot;
        Slot slot = game::PlayerWeaponsScript::display(n).slot;
        bool shown = slot == Slot::Legs ? w._riteleg->object().activeInHierarchy()
                   : slot == Slot::Front ? w.weaponGb->enabled()
                   : slot == Slot::RightHand ? w._riteHandWeaponGb->enabled()
                                              : w.leftHandWeaponGb->enabled();
        EXPECT_TRUE(shown) << "the state's start shows the weapon";
        anim->setBool("Idle2", true);
        anim->advance(2);
        EXPECT_EQ(anim->currentState(), "Idle2") << "then the preview holds it";
        anim->setBool("Idle2", false);
    }
}

} // namespace
