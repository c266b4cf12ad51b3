/*
 * Flips a sprite from the sign of its steering direction, polled by a repeating timer.
 */
#include "game/fighters/SkinOrientation.h"

#include "engine/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "game/fighters/PlayerDirection.h"

namespace game {

void SkinOrientation::start() {
    skin = getComponent<eng::SpriteRenderer>();
    runtime().scheduler().invokeRepeating(this, 0.7, 0.4, [this] { inclineTime(); });
}

void SkinOrientation::inclineTime() {
    if (dir && !dir->direction.isZero()) direction = dir->direction;
    if (!skin) return;
    // With orientation -1, a direction x of 0.5 gives -0.5 and mirrors the sprite.
    float p = direction.x * orientation;
    if (p > 0.1f) skin->flipX = false;
    else if (p < -0.1f) skin->flipX = true;
}

} // namespace game
