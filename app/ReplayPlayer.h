#pragma once
// Plays a recording back into a run: the stores as the recording started, then frame by frame
// its input, frame times, drawing sizes and low-memory notices, checking that the run keeps
// to the recorded physics steps; at the end, whether it ended in the recorded state.

#include <memory>
#include <string>

#include "app/Replay.h"

namespace eng {
class Runtime;
}

namespace app {

class ReplayPlayer {
public:
    // Reads the recording; false with the reason in one line.
    bool load(const std::string& path, std::string& error);
    const Replay& replay() const { return replay_; }

    // Fills a fresh run's in-memory stores with what the recording started from.
    static void startStores(eng::Runtime& runtime, const Replay& replay);
    // Gives the runtime one recorded frame's input, notices and drawing size (its frame time
    // is the caller's to run).
    static void feed(eng::Runtime& runtime, const ReplayFrame& frame);

    // Before the runtime's frame: feeds the next recorded frame and sets its frame time. False,
    // with the reason, when the run has left the recording (it ran another number of steps).
    bool frame(eng::Runtime& runtime, long long index, float& dt, std::string& error);
    // After the run: whether it ended in the recorded state, and the line that says so.
    bool endsAsRecorded(uint64_t hash, std::string& line) const { return endsAs(replay_.finalHash, hash, line); }
    static bool endsAs(uint64_t recorded, uint64_t hash, std::string& line);
    // The line of a run that left its recording (another number of steps) at `frame`.
    static std::string leftAt(long long frame) { return "the replay left its recording at frame " + std::to_string(frame); }

private:
    Replay replay_;
    std::unique_ptr<Replay::Cursor> cursor_;
};

} // namespace app
