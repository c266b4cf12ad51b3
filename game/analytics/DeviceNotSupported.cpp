/*
 * Checks the reported memory once at creation, then either enables the loader and switches its own
 * object off, or logs a warning and leaves the screen up.
 */
#include "game/analytics/DeviceNotSupported.h"

#include <string>

#include "engine/Runtime.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/match/LoadMain.h"

namespace game {

void DeviceNotSupported::awake() {
    int mb = runtime().device().totalMemoryMB();
    // The limit itself does not pass: 1236 MB stays here, 1237 MB goes on.
    if (mb > kMinimumMB) {
        if (loadPanel) loadPanel->setEnabled(true);
        object().setActive(false);
    } else {
        eng::logWarn("device", "this device reports " + std::to_string(mb) + " MB of memory; the game needs more than " +
                                   std::to_string(kMinimumMB) + " MB");
    }
}

void DeviceNotSupported::qu() { runtime().device().quit(); }

} // namespace game
