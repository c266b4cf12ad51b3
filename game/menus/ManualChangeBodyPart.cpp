/*
 * Picks a skin number when the object is enabled and shows that skin's part and outline for one
 * body part, through two sprite slots bound on the first enable.
 */
#include "game/menus/ManualChangeBodyPart.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/GameBeginManager.h"

namespace game {

void ManualChangeBodyPart::onEnable() {
    if (!bound_) {
        bound_ = true;
        sprite_ = SpriteSlot(getComponent<eng::SpriteRenderer>());
        if (object().transform().childCount() > 0)
            outline_ = SpriteSlot(object().transform().child(0).object().getComponent<eng::SpriteRenderer>());
    }
    int k = isGame ? GameBeginManager::outfitnum : num;
    if (isGame) eng::logDebug("skin", "reward panel shows skin " + std::to_string(k));
    if (!playerSkinsUpdated) return;
    // A number the skin set does not have falls back to skin 0, and shownSkin then reports 0.
    if (!playerSkinsUpdated->hasSkin(k)) k = 0;
    sprite_.show(playerSkinsUpdated->part(k, spriteInt), sideColor);
    outline_.show(playerSkinsUpdated->outline(k, spriteInt), sideColor);
    shown_ = k;
}

} // namespace game
