#pragma once
// The available-memory figure the ad decisions read.

#include "game/GameStatics.h"

namespace eng {
class Device;
} // namespace eng

namespace game {

class RamInfo {
public:
    static inline float RamSize = -1;
    static inline float AvailableRam = -1;
    static inline const ResetBetweenRuns statics_{RamSize, AvailableRam};
    // Available memory in megabytes: the figure the device pins for the run (a recording's),
    // else from the report, else the device's total memory.
    static float GetAvailableRam(eng::Device& device);
    static float RamInMB(eng::Device& device);
};

} // namespace game
