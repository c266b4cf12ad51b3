#pragma once
// Device services: memory figures, network reachability, haptic presets, opening a web
// page, quitting, the low-memory notification and a wall clock that tests can set.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Runtime;

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class Device {
public:
    explicit Device(Runtime& runtime);

    // Total memory in megabytes: the override when set, else the operating system's report.
    int totalMemoryMB() const;
    void setTotalMemoryOverrideMB(int mb) { memOverrideMB_ = mb; }
    // Where the operating system's memory report is read (tests point it elsewhere).
    std::string memInfoPath = "/proc/meminfo";

    bool internetReachable() const { return internet_; }
    void setInternetReachable(bool on) { internet_ = on; }

    void haptic(HapticPreset preset);
    int hapticCount() const { return haptics_; }
    HapticPreset lastHaptic() const { return lastHaptic_; }

    void openUrl(const std::string& url);
    const std::string& lastOpenedUrl() const { return lastUrl_; }
    void quit();

    // Low-memory notification.
    using Listener = std::function<void()>;
    int subscribeLowMemory(Listener fn);
    void unsubscribeLowMemory(int id);
    void notifyLowMemory();

    // Wall clock in seconds since the Unix epoch (local time offset applied by callers).
    int64_t nowSeconds() const;
    void setNowOverride(int64_t seconds) { nowOverride_ = seconds; hasNowOverride_ = true; }
    void clearNowOverride() { hasNowOverride_ = false; }

private:
    Runtime* runtime_;
    int memOverrideMB_ = -1;
    bool internet_ = false;
    int haptics_ = 0;
    HapticPreset lastHaptic_ = HapticPreset::Selection;
    std::string lastUrl_;
    std::vector<std::pair<int, Listener>> lowMemory_;
    int nextId_ = 1;
    int64_t nowOverride_ = 0;
    bool hasNowOverride_ = false;
};

} // namespace eng
