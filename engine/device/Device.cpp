/*
 * Answers questions about the machine (memory, touch, wall time) and carries out requests to it
 * (haptics, links, quitting). Overrides are consulted before the real system, so a run can be
 * given fixed answers. Low memory and focus changes reach the game through two listener lists,
 * which are walked by id so that listeners may change them during a call. Haptics and opened links
 * are also recorded, whether or not anything happens on the machine.
 */
#include "engine/device/Device.h"

#include <SDL.h>
#include <sys/sysinfo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <fstream>

#include "engine/Runtime.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

const char* presetName(HapticPreset p) {
    switch (p) {
    case HapticPreset::Selection: return "selection";
    case HapticPreset::Success: return "success";
    case HapticPreset::Warning: return "warning";
    case HapticPreset::Failure: return "failure";
    case HapticPreset::LightImpact: return "light impact";
    case HapticPreset::MediumImpact: return "medium impact";
    case HapticPreset::HeavyImpact: return "heavy impact";
    }
    return "?";
}

// The "MemTotal:" line of a memory report, in kilobytes; -1 when there is none. The name is
// matched without case and blanks, as the game's own report reader does.
long long memTotalKB(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (in && std::getline(in, line)) {
        std::string key;
        size_t i = 0;
        for (; i < line.size() && line[i] != ':'; ++i)
            if (!std::isspace(static_cast<unsigned char>(line[i]))) key += char(std::tolower(static_cast<unsigned char>(line[i])));
        // A line without a colon, or with another name, is passed over; the first match decides
        // the result.
        if (i == line.size() || key != "memtotal") continue;
        auto digit = std::find_if(line.begin() + long(i), line.end(), [](char c) { return c >= '0' && c <= '9'; });
        long long kb = 0;
        bool any = false;
        // The bound stops before overflow: a value below 2^50 times ten still fits in 64 bits.
        for (auto it = digit; it != line.end() && *it >= '0' && *it <= '9' && kb < (1LL << 50); ++it) {
            kb = kb * 10 + (*it - '0');
            any = true;
        }
        // A matching line without digits counts as no answer, which keeps it apart from a real 0.
        return any ? kb : -1;
    }
    return -1;
}

} // namespace

Device::Device(Runtime& r) : runtime_(&r) {}

int Device::totalMemoryMB() const {
    // Any value from 0 up replaces the measurement; a negative one means there is no override.
    if (memOverrideMB_ >= 0) return memOverrideMB_;
    long long kb = memTotalKB(memInfoPath);
    // A report of 2097152 kB gives 2048 MB. The cap keeps the result within int.
    if (kb >= 0) return int(std::min<long long>(kb / 1024, 1 << 30));
    // The method may be asked often, so the missing line is logged once per Device.
    if (!memReportWarned_) {
        memReportWarned_ = true;
        logWarn("device", "memory report '" + memInfoPath + "' has no total memory line; asking the system instead");
    }
    struct sysinfo si {};
    if (sysinfo(&si) == 0 && si.totalram > 0)
        return int(std::min<unsigned long long>((unsigned long long)si.totalram * si.mem_unit / (1024 * 1024), 1 << 30));
    return SDL_GetSystemRAM();
}

bool Device::hasTouchScreen() const {
    // Negative means no override, 1 means a touch screen and any other value means none.
    if (touchOverride_ >= 0) return touchOverride_ == 1;
    // Touch devices are asked for only once SDL's video part is running; until then the answer is
    // no.
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumTouchDevices() > 0;
}

void Device::haptic(HapticPreset preset) {
    ++haptics_;
    lastHaptic_ = preset;
    // Desktops have nothing to vibrate; phones will play the preset's pattern here.
    if (Log::enabled(LogLevel::Debug)) logDebug("device", std::string("haptic preset: ") + presetName(preset));
}

void Device::openUrl(const std::string& url) {
    // Recorded before the window check, so a headless run can still tell which links were asked
    // for.
    lastUrl_ = url;
    urls_.push_back(url);
    if (runtime_->options().headless || !SDL_WasInit(SDL_INIT_VIDEO)) {
        logInfo("device", "would open " + url + " (no window)");
        return;
    }
    logInfo("device", "opening " + url);
    if (SDL_OpenURL(url.c_str()) != 0) logWarn("device", "could not open " + url + ": " + SDL_GetError());
}

void Device::quit() { runtime_->requestQuit(); }

int Device::subscribeLowMemory(Listener fn) {
    DUEL_ASSERT(fn != nullptr, "subscribe a callable");
    // Both listener lists draw from this counter, so an id is never shared between them and works
    // only with the matching unsubscribe method.
    int id = nextId_++;
    lowMemory_.emplace_back(id, std::move(fn));
    return id;
}

void Device::unsubscribeLowMemory(int id) {
    lowMemory_.erase(std::remove_if(lowMemory_.begin(), lowMemory_.end(), [id](const auto& l) { return l.first == id; }),
                     lowMemory_.end());
}

void Device::notifyLowMemory() {
    logInfo("device", "low memory reported by the system");
    // A listener may unsubscribe itself or others; those removed are not called, those added
    // wait for the next notification.
    std::vector<int> ids;
    ids.reserve(lowMemory_.size());
    for (auto& l : lowMemory_) ids.push_back(l.first);
    for (int id : ids) {
        // Looked up again by id each time, because an earlier listener may have removed this one
        // or moved the list's storage.
        auto it = std::find_if(lowMemory_.begin(), lowMemory_.end(), [id](const auto& l) { return l.first == id; });
        if (it == lowMemory_.end()) continue;
        Listener fn = it->second;   // a copy: the list may change while it runs
        fn();
    }
}

int Device::subscribeFocus(FocusListener fn) {
    DUEL_ASSERT(fn != nullptr, "subscribe a callable");
    int id = nextId_++;
    focus_.emplace_back(id, std::move(fn));
    return id;
}

void Device::unsubscribeFocus(int id) {
    std::erase_if(focus_, [id](const auto& l) { return l.first == id; });
}

void Device::notifyFocus(bool hasFocus, FocusSource source) {
    // Repeated reports of the same state stop here, so listeners hear only of changes.
    if (hasFocus == focused_) return;
    focused_ = hasFocus;
    // Only changes that come from the system are recorded, and before the listeners react to them.
    if (source == FocusSource::System && focusRecorder) focusRecorder(hasFocus);
    logDebug("device", hasFocus ? "focus gained" : "focus lost");
    std::vector<int> ids;
    ids.reserve(focus_.size());
    for (auto& l : focus_) ids.push_back(l.first);
    for (int id : ids) {
        auto it = std::find_if(focus_.begin(), focus_.end(), [id](const auto& l) { return l.first == id; });
        if (it == focus_.end()) continue;
        // Copied for the same reason as in notifyLowMemory: the listener may unsubscribe itself
        // while it runs.
        FocusListener fn = it->second;
        fn(hasFocus);
    }
}

void Device::startClockAt(int64_t seconds) {
    clockStart_ = seconds;
    // Remembers where the runtime's clock stood, so that only the time passed since this call is
    // added.
    clockStartedAt_ = runtime_->clock().unscaledTime();
    clockStarted_ = true;
}

// A fixed override wins over a started clock, and that wins over the system's time.
int64_t Device::nowSeconds() const {
    if (hasNowOverride_) return nowOverride_;
    // Whole seconds only: started at 1000 when the runtime's clock read 5.5, a reading of 8.2
    // gives 2.7 seconds passed and the answer 1002.
    if (clockStarted_) return clockStart_ + int64_t(std::floor(runtime_->clock().unscaledTime() - clockStartedAt_));
    return int64_t(std::time(nullptr));
}

} // namespace eng
