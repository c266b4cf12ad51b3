/*
 * Lengthens the saw's children when symbolStep reports a release and shortens them again in the
 * step where Cooldown equals 135.
 */
#include "game/weapons/melee/SCi.h"

#include "engine/render/SpriteRenderer.h"
#include "game/GameContext.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void SCi::fixedUpdate() {
    // 1-4. Counters, steering of the arm, input, arming.
    if (symbolStep()) powerHit();   // 5. The power hit.
    if (Cooldown == kShrinkAt) stretchBlade(false);
}

void SCi::powerHit() {
    playOneShot(source, PowerAbility);
    Cooldown = kCooldown;
    ready::paint(symboleUlt, ready::Black);
    stretchBlade(true);
    powerFired();
}

void SCi::stretchBlade(bool longer) {
    const eng::SceneObject* symbol = symboleUlt ? &symboleUlt->object() : nullptr;
    for (eng::SceneObject* child : object().children()) {
        if (child == symbol) continue;
        eng::Vec3 s = child->transform().localScale();
        // The scaling is relative, so a child gets its own length back (0.4 to 2 to 0.4) only if
        // each growth is matched by one shrink.
        child->transform().setLocalScale({s.x, longer ? s.y * kGrowth : s.y / kGrowth, s.z});
    }
}

} // namespace game
