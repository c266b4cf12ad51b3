/*
 * Paints one body part from the skin table and, for part 0, moves it to the skin's face position.
 * Each enable copies the shared menu choices into num and forplayer2, and dress turns the one for
 * this side into pictures. start paints again, and the menu preview does so a frame later with
 * other numbers. Painting needs the renderers, so dress and reserveLayers both bind them first.
 */
#include "game/menus/ChangeBodyPart.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneNames.h"
#include "game/modes/ForOnlineMOde.h"
#include "game/menus/SelectItemsScript.h"

namespace game {
namespace {

constexpr const char* kBlue = "";
constexpr const char* kRed = "Online";
constexpr const char* kFightScene = "Duel";

} // namespace

void ChangeBodyPart::bindRenderers() {
    // Binding happens once, even when no outline child is found, so a child added later is not
    // taken for the outline.
    if (bound_) return;
    bound_ = true;
    sprite_ = SpriteSlot(getComponent<eng::SpriteRenderer>());
    // The outline is the first child as built, before the picture's own layers hang below.
    if (object().transform().childCount() > 0) {
        outlineObject_ = &object().transform().child(0).object();
        outline_ = SpriteSlot(outlineObject_->getComponent<eng::SpriteRenderer>());
    }
}

void ChangeBodyPart::reserveLayers() {
    bindRenderers();
    if (!playerSkinsUpdated) return;
    sprite_.reserve(playerSkinsUpdated->maxLayers(spriteInt));
    outline_.reserve(playerSkinsUpdated->maxOutlineLayers(spriteInt));
}

void ChangeBodyPart::awake() {
    reserveLayers();
    if (scene().name() == names::MenuScene) {
        // Entering the menu clears the mode flags left by the last fight, which readChoices would
        // otherwise use to pick the red skin.
        num = 0;
        forplayer2 = 0;
        SelectItemsScript::isPlayerVs = false;
        SelectItemsScript::IsCpu = false;
        ForOnlineMOde::ischeckOnlinemode = false;
    }
}

void ChangeBodyPart::readChoices() {
    num = SelectItemsScript::_selectSkinNum;
    if (PlayerName == kRed && (ForOnlineMOde::ischeckOnlinemode || SelectItemsScript::IsCpu))
        forplayer2 = ForOnlineMOde::randNUmer;
    // This test comes last, so a two-player choice wins over the drawn number when both modes are
    // set. With neither, forplayer2 keeps its value.
    if (PlayerName == kRed && SelectItemsScript::isPlayerVs) forplayer2 = SelectItemsScript::selectSkinNum2;
}

void ChangeBodyPart::onEnable() {
    readChoices();
    dress();
    if (scene().name() == names::MenuScene && SelectItemsScript::ischeckSkinMenu && SelectItemsScript::instance)
        forJustMainMenu();
}

void ChangeBodyPart::forJustMainMenu() {
    runtime().scheduler().startRoutine(this, eng::Routine().nextFrame().then([this] {
        // The menu is looked up again because it may have gone during the frame in between.
        SelectItemsScript* menu = SelectItemsScript::instance;
        if (!menu) return;
        num = menu->selskLeft;
        if (SelectItemsScript::isPlayerVs && PlayerName == kRed) forplayer2 = menu->selskrite;
        dress();
        // Cleared only in the deferred step, so that parts enabled together each find it set in
        // onEnable and plan their own redraw.
        SelectItemsScript::ischeckSkinMenu = false;
    }));
}

// The pictures of the side's skin, then the face's place.
void ChangeBodyPart::dress() {
    bindRenderers();
    if (!playerSkinsUpdated) return;
    const PlaySkin& skins = *playerSkinsUpdated;
    const bool red = PlayerName == kRed;
    if (red || PlayerName == kBlue) {
        int k = red ? forplayer2 : num;
        // A number the table does not have (a choice stored by another version, a bad
        // draw) dresses the first skin rather than leaving the part without a picture.
        if (!skins.hasSkin(k)) {
            eng::logDebug("skin", "skin " + std::to_string(k) + " is not in the table; skin 0 is worn");
            k = 0;
        }
        if (sprite_.renderer()) sprite_.renderer()->flipX = mirrored;
        sprite_.show(skins.part(k, spriteInt), sideColor);
        // The fight removes the outlines when its option is off.
        if (outlineObject_ && !outlineObject_->isPendingDestroy()) {
            if (outline_.renderer()) outline_.renderer()->flipX = mirrored;
            outline_.show(skins.outline(k, spriteInt), sideColor);
        }
        // Holds the number after the fallback: a missing skin 40 is recorded as 0.
        shown_ = k;
    }
    // The face is placed even for a PlayerName whose pictures are left alone. For red the second
    // call overrides the first, unless forplayer2 is outside the position table; then the place of
    // num stays.
    if (spriteInt == 0) {
        placeFace(num);
        if (red) placeFace(forplayer2);
    }
}

// Needs a non-null playerSkinsUpdated, which dress has checked. A number outside the table leaves
// the part where it is.
void ChangeBodyPart::placeFace(int skin) {
    const PlaySkin& skins = *playerSkinsUpdated;
    const auto& table = SceneName == kFightScene ? skins._facePosGameplay : skins.positons;
    if (skin < 0 || size_t(skin) >= table.size()) return;
    transform().setLocalPosition(table[size_t(skin)]);
}

} // namespace game
