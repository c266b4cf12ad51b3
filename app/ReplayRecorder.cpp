/*
 * Gathers a run into a Replay: callbacks on the runtime's input and device fill two buffers, and
 * frame() packs these into one ReplayFrame with the step count, frame time and sticks. The first
 * error stays in error_, after which no frame is appended and finish() discards the output instead
 * of saving it.
 */
#include "app/ReplayRecorder.h"

#include "app/OutputFile.h"
#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"

namespace app {

ReplayRecorder::ReplayRecorder(eng::Runtime& runtime, const ReplaySetup& setup)
    : runtime_(runtime), width_(setup.width), height_(setup.height) {
    replay_.setup = setup;
    replay_.settings = runtime.prefs().entries();
    replay_.devicePreferences = runtime.devicePrefs().entries();
    replay_.check(error_);
    // Both callbacks capture this, so the destructor has to clear them, and the runtime must
    // outlive the recorder.
    runtime.input().recorder = [this](const eng::InputOp& op) { ops_.push_back(op); };
    runtime.device().focusRecorder = [this](bool focused) { focus_.push_back(focused ? 1 : 0); };
}

ReplayRecorder::~ReplayRecorder() {
    runtime_.input().recorder = nullptr;
    runtime_.device().focusRecorder = nullptr;
}

void ReplayRecorder::frame(float dt, bool lowMemory) {
    ReplayFrame f;
    f.step = uint64_t(runtime_.clock().stepCount());
    f.dt = dt;
    if (runtime_.screenWidth() != width_ || runtime_.screenHeight() != height_) {
        width_ = f.screenWidth = runtime_.screenWidth();
        height_ = f.screenHeight = runtime_.screenHeight();
    }
    f.ops.swap(ops_);
    f.sticks[0] = runtime_.input().deviceStick(0);
    f.sticks[1] = runtime_.input().deviceStick(1);
    f.lowMemory = lowMemory;
    f.focus.swap(focus_);
    // After a frame that could not be recorded the recording is lost; the run goes on.
    if (error_.empty()) replay_.append(f, error_);
    // Takes the vector back so its capacity serves the next frame; clear() then drops what was
    // recorded.
    ops_.swap(f.ops);
    ops_.clear();
    focus_.clear();
}

bool ReplayRecorder::finish(OutputFile& out, uint64_t finalHash, std::string& error) {
    if (!error_.empty()) {
        error = "cannot record to " + out.path() + ": " + error_;
        out.discard();
        return false;
    }
    replay_.finalHash = finalHash;
    return replay_.saveTo(out, error);
}

} // namespace app
