#pragma once
// The symbol template of the melee family: a weapon with a readiness symbol (`symboleUlt`)
// painted in its side's colour while the power may be armed, a steering force from the
// direction the previous step left, and a power hit that waits out a fixed cool-down.
//
// Every step of such a weapon starts with symbolStep(): counters first, steering before
// reading (steerWeapon(): the own body unless the weapon steers an arm), input, the power
// vector, arming while Cooldown <= 0 with the symbol(s) painted in the ready colour in each of
// those steps. What the power does is the weapon's own.

#include "engine/core/Math.h"
#include "game/weapons/WeaponFrame.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class SymbolWeapon : public WeaponFrame {
public:
    eng::SpriteRenderer* symboleUlt = nullptr;   // the readiness symbol
    bool isBlue = false;

    // The colour the symbol shows while the power may be armed (blue side, red side).
    virtual eng::Color readyColour() const;
    // The colour it starts in: the ready colour unless the weapon says otherwise.
    virtual eng::Color startColour() const { return readyColour(); }

protected:
    // The common start: the frame's (with the own body as `rb`), then the symbol(s) in the
    // start colour.
    void symbolStart();
    // One step of the template; true when the power fires in this step.
    bool symbolStep() { return frameStep({Steering::BeforeReading, true, false, true}); }
    void paintReady() override { paintSymbols(readyColour()); }
    // Paints every symbol of the weapon.
    virtual void paintSymbols(eng::Color c);
};

} // namespace game
