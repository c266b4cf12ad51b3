/*
 * Opens the configured store address on a tap; an empty one does nothing.
 */
#include "game/ads/rateus.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"

namespace game {

void rateus::OnMouseDown() {
    if (!storeUrl.empty()) runtime().device().openUrl(storeUrl);
}

} // namespace game
