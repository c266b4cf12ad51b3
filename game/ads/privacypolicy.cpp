/*
 * Shows the privacy notice until it is accepted and picks the canvas scaling from the screen's
 * aspect; accept() and visit() both end in the stored acceptance.
 */
#include "game/ads/privacypolicy.h"

#include <cmath>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "game/GameContext.h"

namespace game {

double privacypolicy::roundedAspect(int width, int height) {
    // A height of 0 or less gives aspect 0, which awake() treats as a narrow screen.
    if (height <= 0) return 0;
    // Hundredths, rounded half to even as the platform's rounding does (1.905 -> 1.90).
    const double hundredths = double(width) * 100.0 / double(height);
    return std::nearbyint(hundredths) / 100.0;
}

void privacypolicy::awake() {
    const double aspect = roundedAspect(runtime().screenWidth(), runtime().screenHeight());
    // The comparison is strict on the rounded value: 1905 x 1000 rounds to 1.90 and gives 0, while
    // 1920 x 1000 gives 1.92 and so 1.
    if (canvasRez) canvasRez->matchWidthOrHeight = aspect > 1.9 ? 1.0f : 0.0f;
    insatnce = this;
    if (storeOf(*this).get(keys::PpAccept) == 0) {
        setActive(pp, true);
        setActive(player1Select, false);
    }
}

void privacypolicy::onDestroy() {
    if (insatnce == this) insatnce = nullptr;
}

void privacypolicy::accept() {
    storeOf(*this).set(keys::PpAccept, 1);
    setActive(pp, false);
    setActive(player1Select, true);
}

void privacypolicy::visit() {
    if (!policyUrl.empty()) runtime().device().openUrl(policyUrl);
    // Visiting counts as accepting, even when no address is set.
    accept();
}

} // namespace game
