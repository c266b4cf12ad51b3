#include "game/weapons/space/Pinceau.h"

#include "game/GameContext.h"
#include "game/weapons/PowerObjects.h"
#include "game/weapons/ReadyColours.h"

namespace game {

void Pinceau::fixedUpdate() {
    // 1-6. Counters, steering with the direction of the step before, input, the power vector
    // and arming as the yoyo template.
    yoyoPower -= 1;
    if (frameStep({Steering::BeforeReading, true, true, false})) fire();

    // 7. Ready again.
    if (Cooldown <= 0) ready::paint(ImageIsReady, ready::of(!IsBlue));
}

// The blob starts again from the brush, flung along the last aim.
void Pinceau::fire() {
    placePower(Encre, transform(), 0, Restart::Yes);
    launch(Encre, YoyoPower * kFling);
    yoyoPower = kYoyoPower;
    Cooldown = kCooldown;
    ready::paint(ImageIsReady, ready::White);
    playOneShot(source, PowerAbility, kFlingVolume);
    powerFired();
}

} // namespace game
