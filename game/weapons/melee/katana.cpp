#include "game/weapons/melee/katana.h"

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "game/GameContext.h"
#include "game/weapons/ReadyColours.h"

namespace game {

eng::Color katana::startColour() const { return PlayerOneOrTwo ? eng::Color{1, 0, 0, 1} : readyColour(); }

void katana::start() {
    symbolStart();
    drawStatePower();
}

void katana::drawStatePower() { StatePower = runtime().random().range(0, kPowers); }

void katana::fixedUpdate() {
    // 1-4. Counters, steering (ten times stronger while the blade burns), input, arming.
    const bool fires = symbolStep();
    // The blaze runs down after the steering of the step, so the steering of the 148 steps
    // that follow a power hit is the blaze's.
    blazeStep();
    // 5. The power hit.
    if (fires) powerHit();
}

void katana::blazeStep() {
    if (FireCooldown <= 0) return;
    FireCooldown -= 1;
    if (FireCooldown == kBlazeOutFrom - 1) {
        ready::paint(symboleUlt, ready::White);
        maniment /= kBlazeSteering;
        setActive(fire, false);
    }
}

void katana::powerHit() {
    playOneShot(source, PowerAbility);
    Cooldown = kCooldown;
    setActive(fire, true);
    FireCooldown = kBlazeSteps;
    maniment *= kBlazeSteering;
    drawStatePower();
    ready::paint(symboleUlt, ready::Faded);
    powerFired();
}

} // namespace game
