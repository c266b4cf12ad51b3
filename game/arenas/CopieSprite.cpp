/*
 * Each frame gives its own sprite the visibility of SpriteCopie, and does nothing when either one
 * is missing.
 */
#include "game/arenas/CopieSprite.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void CopieSprite::start() { own_ = getComponent<eng::SpriteRenderer>(); }

void CopieSprite::update() {
    if (!own_ || !SpriteCopie) return;
    bool shown = SpriteCopie->isActiveAndEnabled();
    if (own_->enabled() != shown) own_->setEnabled(shown);
}

} // namespace game
