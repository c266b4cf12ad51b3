/*
 * Reads the charge back from the line's second point and turns it into a ready state. The colour
 * and the halo's visibility are set at start and then only when that state changes; the pulse is
 * recomputed on each update while charged.
 */
#include "game/weapons/ChargeGauge.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/render/LineRenderer.h"

namespace game {

bool ChargeGauge::ready() const {
    if (!line || line->positionCount() < 2 || full == 0) return false;
    const float y = line->getPosition(1).y;
    const float at = readyAt != 0 ? readyAt : full;
    // The sign of `full` gives the filling direction: with full -2 and readyAt -1, a y of -1.5 is
    // ready.
    return full < 0 ? y <= at : y >= at;
}

void ChargeGauge::start() {
    if (casing) casing->points = {{0, 0, 0}, {0, full, 0}};
    if (halo) halo->points = {{0, 0, 0}, {0, full, 0}};
    shown_ = ready();
    if (line) line->endColor = shown_ ? readyColour : fillEnd;
    if (halo) halo->setEnabled(shown_);
}

void ChargeGauge::update() {
    if (!line) return;
    const bool charged = ready();
    if (charged != shown_) {
        shown_ = charged;
        line->endColor = charged ? readyColour : fillEnd;
        if (halo) halo->setEnabled(charged);
    }
    if (charged && halo) {
        float t = float(runtime().clock().time());
        float pulse = 0.5f + 0.5f * std::sin(t * kPulsePerSecond * 6.2831853f);
        // The pulse runs from 0 to 1, so alpha swings between 55% and 100% of haloAlpha.
        float a = haloAlpha * (0.55f + 0.45f * pulse);
        halo->startColor = halo->startColor.withAlpha(a);
        halo->endColor = halo->endColor.withAlpha(a * 0.6f);
    }
}

} // namespace game
