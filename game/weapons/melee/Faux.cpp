#include "game/weapons/melee/Faux.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void Faux::start() {
    symbolStart();
    if (ObjectEnvoi) waveCollider_ = ObjectEnvoi->getComponent<eng::CircleCollider>();
    ghost_.prepare(PlayerParent);
}

void Faux::fixedUpdate() {
    // 1-4. Counters, steering, input, arming.
    const bool fires = symbolStep();
    // The fighter is whole again 50 steps after the power hit (Cooldown 320).
    ghost_.step();
    // 5. The power hit.
    if (fires) powerHit();
    waveStep();
}

void Faux::powerHit() {
    playOneShot(source, PowerAbility);
    Cooldown = kCooldown;
    placePower(ObjectEnvoi, transform(), 0, Restart::Yes);
    if (waveCollider_) waveCollider_->setRadius(kWaveRadius);
    ready::paint(symboleUlt, ready::Black);
    ghost_.begin(kGhostSteps);
    powerFired();
}

// While Cooldown > 270 (100 steps, the firing step included) the wave shrinks and follows the
// scythe; then it goes out.
void Faux::waveStep() {
    if (!ObjectEnvoi || !ObjectEnvoi->activeSelf()) return;
    if (Cooldown <= kWaveFollowsAbove) {
        ObjectEnvoi->setActive(false);
        return;
    }
    if (waveCollider_) waveCollider_->setRadius(std::max(waveCollider_->radius() - kWaveShrink, kWaveMinRadius));
    ObjectEnvoi->transform().setPosition(transform().position());
}

} // namespace game
