#pragma once
// Device services: memory figures, network reachability, haptic presets, opening a web
// page, quitting, the low-memory notification, the application's focus and a wall clock that
// the command line and tests can set.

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

    // Total memory in megabytes: the override when set, else the "MemTotal:" line of the
    // memory report at memInfoPath, else the system's own figure. An unreadable report is
    // logged once.
    int totalMemoryMB() const;
    void setTotalMemoryOverrideMB(int mb) { memOverrideMB_ = mb; }
    // Where the operating system's memory report is read (tests point it elsewhere).
    std::string memInfoPath = "/proc/meminfo";
    // The available memory the ad decisions see, pinned for a whole run (-1: read the memory
    // report at each decision). A recorded run pins the figure it started with, and its replay
    // the recorded one, so that both take the same decisions on any machine.
    int availableMemoryPinMB() const { return availablePinMB_; }
    void pinAvailableMemoryMB(int mb) { availablePinMB_ = mb; }

    bool internetReachable() const { return internet_; }
    void setInternetReachable(bool on) { internet_ = on; }

    // Whether the device has a touch screen: SDL's touch devices once the video is up (none
    // headless), or the override that tests and tools set.
    bool hasTouchScreen() const;
    void setTouchScreenOverride(bool on) { touchOverride_ = on ? 1 : 0; }

    // Plays a vibration pattern; desktops feel nothing (a debug log line), the count and the
    // last preset are kept for tests.
    void haptic(HapticPreset preset);
    int hapticCount() const { return haptics_; }
    HapticPreset lastHaptic() const { return lastHaptic_; }

    // Opens a web page with the desktop's URL handler (the phone's browser) when a window
    // exists; always records the URL, in order (tests read what a link would have opened).
    void openUrl(const std::string& url);
    const std::string& lastOpenedUrl() const { return lastUrl_; }
    const std::vector<std::string>& openedUrls() const { return urls_; }
    void quit();   // asks the runtime to end the run after this frame

    // Low-memory notification (the app routes the system's low-memory event to notify).
    // Listeners run in the order they subscribed; one may unsubscribe itself or others.
    using Listener = std::function<void()>;
    int subscribeLowMemory(Listener fn);
    void unsubscribeLowMemory(int id);
    void notifyLowMemory();

    // The application's focus: lost while something else is in front of the game (another
    // window, a full-screen ad, a page opened from a banner), gained when the game is back.
    // The app routes the window's focus events here (System) and the simulated ad screen its
    // own (InGame: the run makes them itself, so a replay makes them again). A notice that
    // changes nothing is not passed on. Listeners run in the order they subscribed; one may
    // unsubscribe itself or others.
    enum class FocusSource { System, InGame };
    using FocusListener = std::function<void(bool hasFocus)>;
    bool hasFocus() const { return focused_; }
    int subscribeFocus(FocusListener fn);
    void unsubscribeFocus(int id);
    void notifyFocus(bool hasFocus, FocusSource source = FocusSource::System);
    // Told of every change that came from outside the run (a recording keeps them).
    std::function<void(bool hasFocus)> focusRecorder;

    // Wall clock in seconds since the Unix epoch (local time offset applied by callers): the
    // fixed override when set, else the started clock, else the system's.
    int64_t nowSeconds() const;
    void setNowOverride(int64_t seconds) { nowOverride_ = seconds; hasNowOverride_ = true; }
    void clearNowOverride() { hasNowOverride_ = false; }
    // A clock that reads `seconds` now and runs on with the run's own unscaled time, frame by
    // frame (the command line's start time, a recording's start): the same readings at the same
    // frames on every replay, whatever the machine's clock says.
    void startClockAt(int64_t seconds);
    bool clockStarted() const { return clockStarted_; }

private:
    Runtime* runtime_;
    int memOverrideMB_ = -1;
    mutable bool memReportWarned_ = false;
    bool internet_ = false;
    int touchOverride_ = -1;   // -1: ask SDL
    int haptics_ = 0;
    HapticPreset lastHaptic_ = HapticPreset::Selection;
    std::string lastUrl_;
    std::vector<std::string> urls_;
    std::vector<std::pair<int, Listener>> lowMemory_;
    int nextId_ = 1;
    std::vector<std::pair<int, FocusListener>> focus_;
    bool focused_ = true;
    int availablePinMB_ = -1;
    int64_t nowOverride_ = 0;
    bool hasNowOverride_ = false;
    int64_t clockStart_ = 0;
    double clockStartedAt_ = 0;   // the run's unscaled time when the clock was started
    bool clockStarted_ = false;
};

} // namespace eng
