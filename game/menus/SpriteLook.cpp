/*
 * Repaints the picture through its slot on each enable; the slot is bound once, so its layers are
 * reused.
 */
#include "game/menus/SpriteLook.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void SpriteLook::onEnable() {
    if (!bound_) {
        bound_ = true;
        slot_ = SpriteSlot(getComponent<eng::SpriteRenderer>());
    }
    slot_.show(sharedPicture ? *sharedPicture : picture, sideColor);
}

} // namespace game
