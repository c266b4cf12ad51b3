#pragma once
// A recorded run played back for watching: paused, a frame at a time, faster or slower, and
// seeked. The run is the replay's own (a headless runtime on in-memory stores started from the
// recorded ones, fed frame by frame as `--replay` feeds it), so it shows what the recording
// holds and nothing of the viewer. A seek forward plays the frames in between without
// drawing; a seek backward starts the run again from the recording's start (the old runtime
// goes, the game's statics are reset and a new runtime starts, as a new run does) and plays
// up to the frame without drawing, so it lands in exactly the state a straight replay has at
// that frame. Every run starts from a fresh scene and is deterministic: re-simulating is
// exact and runs some hundreds of times faster than the game is played.
//
// Played to its end without a seek, the watch checks that the run ends in the recorded state,
// as `--replay` does; after a seek it says that its end was not checked.

#include <functional>
#include <memory>
#include <string>

#include "app/Replay.h"

namespace eng {
class Runtime;
}

namespace app {

class DevKeys;

class ReplayWatch {
public:
    // The watching speeds, slowest first.
    static constexpr float kSpeeds[] = {0.25f, 0.5f, 1, 2, 4, 8, 16};
    static constexpr int kNormalSpeed = 2;

    // Watches `replay`, which must outlive the watch; start() starts the run.
    explicit ReplayWatch(const Replay& replay);
    ~ReplayWatch();
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

    // Called with every new runtime, before its first scene is loaded (the first start and
    // every seek backward): the viewer gives it its renderer there.
    std::function<void(eng::Runtime&)> onStart;
    // Starts the run from the recording's start.
    void start();

    eng::Runtime& runtime() { return *runtime_; }
    long long frame() const { return frame_; }          // frames played
    long long frameCount() const { return frameCount_; }
    // Every frame played (or the recorded run quit before its last frame).
    bool atEnd() const { return ended_ || frame_ >= frameCount_; }
    double playedSeconds() const { return played_; }   // the recorded frame times played
    double totalSeconds() const { return total_; }

    bool paused() const { return paused_; }
    void setPaused(bool p);
    float speed() const { return kSpeeds[speedIndex_]; }
    void faster();
    void slower();

    // Plays the frames due in `seconds` of watching at the speed (none while paused or at the
    // end). False with the reason when the run leaves its recording.
    bool advance(double seconds, std::string& error);
    // Pauses and plays `frames` frames forward, or seeks that many back.
    bool step(long long frames, std::string& error);
    // Goes to frame `target` (0 to frameCount()), drawing nothing on the way.
    bool seek(long long target, std::string& error);
    // Seeks by recorded time (seconds may be negative).
    bool seekBy(double seconds, std::string& error);
    bool seeked() const { return seeked_; }

    // What the last seek played: how many frames, how long that took, and the game time
    // those frames hold; and whether it went back to the run's start.
    struct Resimulation {
        long long frames = 0;
        double seconds = 0;
        double playSeconds = 0;
        bool fromStart = false;
        double timesRealTime() const { return seconds > 0 ? playSeconds / seconds : 0; }
    };
    const Resimulation& lastResimulation() const { return last_; }

    enum class End { NotReached, Matches, Diverged, NotChecked };
    // At the end: whether the run ends in the recorded state (not checked after a seek), and
    // the line that says so; before it, NotReached and the frame the watch got to.
    End endCheck(std::string& line);

private:
    bool playOne(std::string& error);

    const Replay& replay_;
    std::unique_ptr<eng::Runtime> runtime_;
    std::unique_ptr<DevKeys> devKeys_;
    std::unique_ptr<Replay::Cursor> cursor_;
    long long frame_ = 0, frameCount_ = 0;
    double played_ = 0, total_ = 0;
    double budget_ = 0;     // watching time not yet played
    bool ended_ = false;    // the recorded run quit
    bool paused_ = false;
    bool seeked_ = false;
    int speedIndex_ = kNormalSpeed;
    Resimulation last_;
};

} // namespace app
