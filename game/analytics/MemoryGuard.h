#pragma once
// Memory guard: the operating system's memory report, the available-memory figure the ad
// decisions read, the start-up check that refuses devices with too little memory, and the
// low-memory handler.

#include <istream>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/GameStatics.h"

namespace eng {
class Device;
}

namespace game {

class LoadMain;

// One parse of the memory report, in kilobytes as the report gives them.
struct meminf {
    int memtotal = 0;
    int memfree = 0;
    int memavailable = 0;
    int active = 0;
    int inactive = 0;
    int cached = 0;
    int swapcached = 0;
    int swaptotal = 0;
    int swapfree = 0;
};

class meminfo {
public:
    static inline meminf minf;
    static inline const ResetBetweenRuns statics_{minf};
    // Parses the report at `path` into minf; false when it does not exist or cannot be read.
    static bool getMemInfo(const std::string& path = "/proc/meminfo");
    // The parser itself: every line lower-cased and stripped of blanks; a known field takes the
    // line's first run of decimal digits (saturating at the int range). Never fails.
    static meminf parse(std::istream& in);
    // The first run of decimal digits of a line, 0 when there is none.
    static int firstNumber(std::string_view line);
};

class RamInfo {
public:
    static inline float RamSize = -1;
    static inline float AvailableRam = -1;
    static inline const ResetBetweenRuns statics_{RamSize, AvailableRam};
    // Available memory in megabytes: from the report, else the device's total memory.
    static float GetAvailableRam(eng::Device& device);
    static float RamInMB(eng::Device& device);
};

// Start-up guard: devices with more than 1236 MB go on to the splash loader; others keep the
// not-supported screen, whose button quits.
class DeviceNotSupported : public eng::Component {
public:
    static constexpr int kMinimumMB = 1236;
    LoadMain* loadPanel = nullptr;
    void qu();
protected:
    void awake() override;
};

// On the platform's low-memory notification: lowest render quality, drop cached textures and
// sound clips no longer referenced.
class LowMemoryHandler : public eng::Component {
protected:
    void start() override;
    void onDisable() override;
    void onEnable() override;
private:
    void subscribe();
    void onLowMemory();
    int subscription_ = 0;
    bool started_ = false;
};

} // namespace game
