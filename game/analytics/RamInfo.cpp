/*
 * Finds available memory by trying a pinned figure, the parsed report and total memory in that
 * order, leaving the result in AvailableRam.
 */
#include "game/analytics/RamInfo.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "game/analytics/meminfo.h"

namespace game {

float RamInfo::RamInMB(eng::Device& device) { return float(device.totalMemoryMB()); }

// A pin of 0 counts as a figure; only a negative one falls through to the report.
float RamInfo::GetAvailableRam(eng::Device& device) {
    // A recorded run and its replay read the figure the recording started with.
    if (device.availableMemoryPinMB() >= 0) {
        AvailableRam = float(device.availableMemoryPinMB());
        return AvailableRam;
    }
    if (meminfo::getMemInfo(device.memInfoPath)) {
        // Whole-number division drops the fraction: 2047 kB gives 1.
        AvailableRam = float(meminfo::minf.memavailable / 1024);
        eng::logDebug("meminfo", std::to_string(int(AvailableRam)) + "=Could not get Memory Info");
        return AvailableRam;
    }
    eng::logDebug("meminfo", "Could not get Memory Info");
    AvailableRam = RamInMB(device);
    return AvailableRam;
}

} // namespace game
