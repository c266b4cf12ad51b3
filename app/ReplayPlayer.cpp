/*
 * Drives a run from a recording. load() reads it and sets up a cursor over its frames,
 * startStores() fills the run's stores before the first frame, and each call of frame() hands over
 * one recorded frame until the step counts disagree or the frames run out.
 */
#include "app/ReplayPlayer.h"

#include <cstdio>

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"

namespace app {

bool ReplayPlayer::load(const std::string& path, std::string& error) {
    if (!Replay::load(path, replay_, error)) return false;
    // Until a first load succeeds cursor_ is null, and frame() then fails just as it does past the
    // last frame.
    cursor_ = std::make_unique<Replay::Cursor>(replay_);
    return true;
}

void ReplayPlayer::startStores(eng::Runtime& runtime, const Replay& replay) {
    runtime.prefs().restore(replay.settings);
    runtime.devicePrefs().restore(replay.devicePreferences);
}

void ReplayPlayer::feed(eng::Runtime& runtime, const ReplayFrame& f) {
    eng::Input& input = runtime.input();
    for (const eng::InputOp& op : f.ops) input.replay(op);
    input.setDeviceStick(0, f.sticks[0]);
    input.setDeviceStick(1, f.sticks[1]);
    // The recorder sets a size only on frames where it changed, so 0 leaves the present size
    // alone.
    if (f.screenWidth > 0) runtime.setScreenSize(f.screenWidth, f.screenHeight);
    if (f.lowMemory) runtime.device().notifyLowMemory();
    for (uint8_t focused : f.focus) runtime.device().notifyFocus(focused != 0);
}

bool ReplayPlayer::frame(eng::Runtime& runtime, long long index, float& dt, std::string& error) {
    const ReplayFrame* f = cursor_ ? cursor_->next() : nullptr;
    // Checked before feeding: a run off its recorded step gets no input, and dt stays as it was.
    if (!f || uint64_t(runtime.clock().stepCount()) != f->step) {
        error = leftAt(index);
        return false;
    }
    feed(runtime, *f);
    dt = f->dt;
    return true;
}

bool ReplayPlayer::endsAs(uint64_t recorded, uint64_t hash, std::string& line) {
    if (hash == recorded) {
        line = "the replay ends in the recorded state";
        return true;
    }
    char buf[128];
    std::snprintf(buf, sizeof buf, "the replay diverged: recorded %016llx, replayed %016llx",
                  static_cast<unsigned long long>(recorded), static_cast<unsigned long long>(hash));
    line = buf;
    return false;
}

} // namespace app
