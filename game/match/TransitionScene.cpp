/*
 * Raises a black sprite's alpha by SpeedTrans per fixed step and holds it at 1, about 20 steps at
 * 0.05.
 */
#include "game/match/TransitionScene.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"

namespace game {

void TransitionScene::fixedUpdate() {
    if (!Transition) return;
    Transparent = std::min(Transparent + SpeedTrans, 1.0f);
    if (auto* sprite = getComponent<eng::SpriteRenderer>()) sprite->color = eng::Color(0, 0, 0, Transparent);
}

} // namespace game
