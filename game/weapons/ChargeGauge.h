#pragma once
// How a weapon's charge line reads as a gauge. The weapon writes its charge into the line
// (the line's second point runs from the first, empty, to `full`); this component only draws
// around it: a dark casing over the whole length of a full charge, so the empty part reads as
// empty, and once the charge is full (or at `readyAt`, for a weapon that may fire before it is
// full) the "ready" look: the line's far end turns `readyColour` and a halo in the side's colour
// pulses around the weapon until the charge is spent.

#include "engine/core/Component.h"

namespace eng {
class LineRenderer;
}

namespace game {

class ChargeGauge : public eng::Component {
public:
    static constexpr float kPulsePerSecond = 2.5f;

    eng::LineRenderer* line = nullptr;    // the charge, as the weapon writes it
    float full = 0;                       // the second point's y at a full charge (either sign)
    float readyAt = 0;                    // ... where the charge may be used, when before `full` (0: at full)
    eng::LineRenderer* casing = nullptr;  // the gauge's length, drawn under the line
    eng::LineRenderer* halo = nullptr;    // the ready look's glow; shown only when full
    eng::Color fillEnd;                   // the line's far end while charging
    eng::Color readyColour;               // ... and once full
    float haloAlpha = 0.55f;              // the halo's strongest alpha

    bool ready() const;

protected:
    void start() override;
    void update() override;

private:
    bool shown_ = false;
};

} // namespace game
