/*
 * Moves the sprite's alpha by SpeedTrans each physics step, up while Transition is set and down to
 * 0 otherwise.
 */
#include "game/match/transitionInScene.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

namespace game {

void transitionInScene::fixedUpdate() {
    if (Transition) {
        Transparent += SpeedTrans;
        // With OneTime set, Transition is not cleared here and the alpha stays at 1.
        if (Transparent >= 1) Transparent = 1;
        else if (Transparent + SpeedTrans > 0.9f && !OneTime) Transition = false;
    } else {
        Transparent = std::max(Transparent - SpeedTrans, 0.0f);
    }
    if (auto* sprite = getComponent<eng::SpriteRenderer>()) sprite->color = sprite->color.withAlpha(Transparent);
}

} // namespace game
