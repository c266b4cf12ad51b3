/*
 * Shifts a layer against the camera's movement, remembering the camera position from one physics
 * step to the next; the tint is applied once by a delayed call.
 */
#include "game/arenas/Parralax.h"

#include "engine/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SceneNames.h"

namespace game {

void Parralax::start() {
    runtime().scheduler().invoke(this, 0.04, [this] { Colorisation(); });
    if (!Camera) Camera = scene().find(names::MainCamera);
    if (Camera) ActualCamPos = PastCamPos = Camera->transform().position().xy();
}

void Parralax::fixedUpdate() {
    if (!Camera) return;
    PastCamPos = ActualCamPos;
    ActualCamPos = Camera->transform().position().xy();
    // Past minus actual gives the opposite direction: a camera move of +1 at Speed 10 and a 0.02 s
    // step shifts the layer by -0.2.
    eng::Vec2 d = (PastCamPos - ActualCamPos) * (Speed * runtime().clock().fixedDeltaTime());
    if (d.x != 0 || d.y != 0) transform().translate({d.x, d.y, 0}, eng::Space::World);
}

void Parralax::Colorisation() {
    if (!AdaptColor || !Background) return;
    if (auto* sprite = getComponent<eng::SpriteRenderer>()) sprite->color = Background->startColor;
}

} // namespace game
