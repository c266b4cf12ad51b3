// The preview's weapon: for every weapon number the slot its picture appears in and the effect
// that starts with it, the weapon of the side being edited, the shoes and the glove, the
// animation events (also through an animator), and numbers past the end of the lists.

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/ChangeBodyPart.h"
#include "game/menus/PlayerWeaponsScript.h"
#include "game/menus/SelectItemsScript.h"
#include "MenuTestSupport.h"
#include "support/GameFixture.h"

namespace {

using game::PlayerWeaponsScript;
using Slot = PlayerWeaponsScript::Slot;

constexpr int kWeapons = PlayerWeaponsScript::kWeaponCount;
// Effects are numbered 0 to 15, fewer than the weapons, so a weapon number is not necessarily a
// valid effect number.
constexpr int kEffects = 16;

// Weapon n is drawn as a circle of diameter n + 1: its picture is recognised by its size.
float sizeOf(int weapon) { return float(weapon) + 1; }

class PlayerWeaponsTest : public testsupport::GameTest {
protected:
    // Wires up all slots, pictures and effects by hand before the commit. The scene owns the
    // objects, and the script only gets pointers to them.
    void SetUp() override {
        root = scene().createObject("Player");
        w = &root->addComponent<PlayerWeaponsScript>();
        for (int n = 0; n < kWeapons; ++n) {
            game::Sprite s;
            s.layers.push_back({eng::Shape::circle(sizeOf(n)), eng::Color::white(), game::Tone::Fixed});
            // A second layer in the side's tone, so that one picture holds both a fixed colour and
            // one that must be replaced by sideColor.
            s.layers.push_back({eng::Shape::circle(0.1f), eng::Color::white(), game::Tone::Side});
            w->weaponsSpr.push_back(s);
        }
        w->sideColor = {0.2f, 0.4f, 1};
        w->weaponGb = renderer("front");
        w->_riteHandWeaponGb = renderer("right");
        w->leftHandWeaponGb = renderer("left");
        w->_riteleg = renderer("shoe 1");
        w->_leftleg = renderer("shoe 2");
        w->spritebox = renderer("glove");
        // A diameter of 99 is far from the weapon sizes, so the glove cannot be mistaken for a
        // weapon; shownIn reports it as 98.
        w->frontgloves.layers.push_back({eng::Shape::circle(99), eng::Color::white(), game::Tone::Fixed});
        for (int i = 0; i < kEffects; ++i) {
            eng::SceneObject* o = scene().createObject("effect", root);
            w->playersParticles.push_back(&o->addComponent<eng::ParticleSystem>());
            // The effects begin switched off, so whatever playing() lists was started by the
            // script.
            o->setActive(false);
        }
        scene().commit();
    }
    eng::SpriteRenderer* renderer(const char* name) {
        return &scene().createObject(name, root)->addComponent<eng::SpriteRenderer>();
    }
    // The weapon each slot draws (-1: none), the effects playing.
    int shownIn(eng::SpriteRenderer* r) const {
        // A slot can be hidden by its renderer or by an inactive object above it, and either
        // counts as empty. Otherwise the size gives the number back: weapon 16 is drawn 17 wide,
        // and 17 - 1 = 16.
        if (!r->enabled() || !r->object().activeInHierarchy()) return -1;
        return int(r->shape.size.x) - 1;
    }
    std::vector<int> playing() const {
        std::vector<int> out;
        for (int i = 0; i < kEffects; ++i)
            if (w->playersParticles[size_t(i)]->object().activeSelf() && w->playersParticles[size_t(i)]->isPlaying())
                out.push_back(i);
        return out;
    }
    eng::SceneObject* root = nullptr;
    PlayerWeaponsScript* w = nullptr;
};

TEST_F(PlayerWeaponsTest, EveryWeaponAppearsInItsSlotWithItsEffect) {
    // The preview table: where each weapon is held and the effect that starts with it.
    struct Row {
        Slot slot;
        int effect;
    };
    // The row's position is the weapon number. The effect is a number of its own: weapon 12 starts
    // effect 7 and weapon 22 starts effect 10, while -1 means that opening the weapon starts none.
    const Row table[kWeapons] = {
        {Slot::Front, -1},     {Slot::Front, 1},      {Slot::RightHand, -1}, {Slot::RightHand, -1},
        {Slot::Front, 4},      {Slot::Front, 5},      {Slot::Front, 6},      {Slot::RightHand, -1},
        {Slot::LeftHandAndGlove, -1}, {Slot::RightHand, -1}, {Slot::Legs, -1}, {Slot::LeftHand, -1},
        {Slot::Front, 7},      {Slot::RightHand, 8},  {Slot::Front, 9},      {Slot::LeftHand, -1},
        {Slot::Front, -1},     {Slot::LeftHand, -1},  {Slot::Front, -1},     {Slot::Front, -1},
        {Slot::RightHand, -1}, {Slot::RightHand, -1}, {Slot::RightHand, 10}, {Slot::Front, 11},
        {Slot::RightHand, 12}, {Slot::Front, -1},     {Slot::LeftHand, -1},  {Slot::Front, -1},
        {Slot::RightHand, 13}, {Slot::Front, -1},     {Slot::LeftHand, -1},
    };
    // The same script goes through all weapons without a reset, so each step also checks the
    // clearing. Weapon 8 fills the left hand and the glove, and weapon 9 must empty both while it
    // fills the right hand.
    for (int n = 0; n < kWeapons; ++n) {
        SCOPED_TRACE(n);
        w->num = n;
        w->openTHeWeapon();
        const Row& r = table[n];
        EXPECT_EQ(shownIn(w->weaponGb), r.slot == Slot::Front ? n : -1);
        EXPECT_EQ(shownIn(w->_riteHandWeaponGb), r.slot == Slot::RightHand ? n : -1);
        bool left = r.slot == Slot::LeftHand || r.slot == Slot::LeftHandAndGlove;
        EXPECT_EQ(shownIn(w->leftHandWeaponGb), left ? n : -1);
        EXPECT_EQ(shownIn(w->spritebox), r.slot == Slot::LeftHandAndGlove ? 98 : -1) << "the front glove";
        EXPECT_EQ(w->_riteleg->object().activeSelf(), r.slot == Slot::Legs);
        EXPECT_EQ(w->_leftleg->object().activeSelf(), r.slot == Slot::Legs);
        EXPECT_EQ(playing(), r.effect < 0 ? std::vector<int>{} : std::vector<int>{r.effect});
        // The lookup by number must agree with what was actually shown, so callers can ask for a
        // slot without opening the weapon.
        EXPECT_EQ(PlayerWeaponsScript::display(n).slot, r.slot);
    }
}

TEST_F(PlayerWeaponsTest, ThePictureTakesTheSideColour) {
    w->num = 0;
    w->openTHeWeapon();
    // The first layer is drawn by the slot itself and the second by a child made for it. That
    // layer was white in the picture, so the side's colour here shows that its tone was applied.
    const eng::SceneObject& layer = w->weaponGb->object().transform().child(0).object();
    EXPECT_EQ(layer.getComponent<eng::SpriteRenderer>()->color, w->sideColor);
}

TEST_F(PlayerWeaponsTest, ThePreviewShowsTheWeaponOfTheSideBeingEdited) {
    auto& menu = scene().createObject("Canvas")->addComponent<game::SelectItemsScript>();
    // From here on the scene has a menu, and the weapon comes from it; num is not set in this
    // test.
    scene().commit();
    menu.selweaLeft = 3;
    menu.selwearite = 16;
    // True picks selwearite, here 16, a front weapon; false picks selweaLeft, here 3, a right-hand
    // one. The two use different slots, so the switch also shows the first slot being emptied.
    menu.ischeckRiteLeft = true;
    w->openTHeWeapon();
    EXPECT_EQ(shownIn(w->weaponGb), 16);
    menu.ischeckRiteLeft = false;
    w->openTHeWeapon();
    EXPECT_EQ(shownIn(w->_riteHandWeaponGb), 3);
    EXPECT_EQ(shownIn(w->weaponGb), -1) << "the earlier weapon is gone";
}

TEST_F(PlayerWeaponsTest, NoWeaponClearsEverySlotAndEffect) {
    // Weapon 22 fills the right hand and starts effect 10, so there is both a picture and an
    // effect to clear.
    w->num = 22;
    w->openTHeWeapon();
    ASSERT_EQ(playing(), std::vector<int>{10});
    // One number before the list, the first one past its end and one far beyond; all of them mean
    // no weapon.
    for (int n : {-1, kWeapons, 99}) {
        SCOPED_TRACE(n);
        w->num = n;
        w->openTHeWeapon();
        EXPECT_EQ(shownIn(w->weaponGb), -1);
        EXPECT_EQ(shownIn(w->_riteHandWeaponGb), -1);
        EXPECT_EQ(shownIn(w->leftHandWeaponGb), -1);
        EXPECT_TRUE(playing().empty());
    }
}

TEST_F(PlayerWeaponsTest, EffectsOfTheAnimationEventsAndWeaponsPastTheEffectList) {
    w->num = 4;
    w->magicSpear();
    EXPECT_EQ(playing(), std::vector<int>{14}) << "the wand's spell";
    // This effect joins the one already playing instead of replacing it; only opening a weapon
    // clears the list.
    w->thorHit();
    EXPECT_EQ(playing(), (std::vector<int>{14, 15}));
    w->num = 5;
    // Opening weapon 5 stops effects 14 and 15 and starts its own effect 5. The spell call after
    // it must add nothing, as the number is no longer 4.
    w->openTHeWeapon();
    w->magicSpear();
    EXPECT_EQ(playing(), std::vector<int>{5}) << "only the wand casts";
    // playPart plays the effect of the weapon's own number; the list has 16 of them.
    for (int n : {7, 20, 30}) {
        w->num = n;
        w->openTHeWeapon();
        // Weapon 7 starts no effect when opened, so effect 7 can only come from this call. For 20
        // and 30 there is no such effect, and the call must do nothing rather than read past the
        // list.
        w->playPart();
        std::vector<int> want = n < kEffects ? std::vector<int>{n} : std::vector<int>{};
        EXPECT_EQ(playing(), want) << n;
    }
}

TEST_F(PlayerWeaponsTest, TheAnimatorsEventsReachIt) {
    auto c = std::make_shared<eng::AnimatorController>();
    eng::AnimState swing;
    swing.name = "Swing";
    // The events carry the script's method names and reach it because the animator sits on the
    // same object.
    swing.clip.events = {{0, "openTHeWeapon"}, {0.5f, "playPart"}};
    c->states = {swing};
    auto& anim = root->addComponent<eng::Animator>();
    w->num = 1;
    anim.controller = c;
    anim.play("Swing");
    // The event at time 0 has already been delivered by play, before any time has passed.
    EXPECT_EQ(shownIn(w->weaponGb), 1);
    // Moving on by 0.6 passes the event at 0.5. It plays effect 1, which is also the effect weapon
    // 1 opens with, so the list still holds a single entry.
    anim.advance(0.6f);
    EXPECT_EQ(playing(), std::vector<int>{1});
}

TEST_F(PlayerWeaponsTest, OffweaponsAndTheBodyPartsRedraw) {
    for (int i = 0; i < 3; ++i) w->_weapons.push_back(scene().createObject("weapon", root));
    auto skins = menutest::threeSkins();
    eng::SceneObject* part = menutest::partObject(scene(), "part");
    // The part is made at the top of the scene and has to be moved under the player, because
    // toGetBodyParts gathers the parts from there.
    part->transform().setParent(&root->transform());
    auto& p = part->addComponent<game::ChangeBodyPart>();
    p.playerSkinsUpdated = skins;
    p.spriteInt = 1;
    scene().commit();
    w->offweapons();
    for (eng::SceneObject* o : w->_weapons) EXPECT_FALSE(o->activeSelf());
    game::SelectItemsScript::_selectSkinNum = 2;
    // The test does not switch the part off and on itself, so the new skin 2 can only show because
    // this call redraws the parts it gathered into bodyPart.
    w->toGetBodyParts();
    ASSERT_EQ(w->bodyPart.size(), 1u);
    EXPECT_EQ(p.shownSkin(), 2);
}

} // namespace
