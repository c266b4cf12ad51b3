#pragma once
// SIGTERM and SIGINT end a run cleanly: the handler only notes the signal, the frame loop reads
// it after the frame in progress, and the run then ends as at its last frame (the store closed,
// the report and the recording complete), with exit code 128 + the signal's number. A second
// signal of the same kind takes the system's default action and ends the program at once.
// A run also ignores SIGPIPE, so a write to a pipe nobody reads fails as a write error (one
// line, a non-zero exit) instead of killing the program with its recording unwritten.

#include <csignal>

namespace app {

class StopSignals {
public:
    // Installs the handlers and clears the note of an earlier run in this process.
    StopSignals();
    // Puts back the handlers that were there before.
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked the run to stop, 0 while none did.
    static int received();
    // The exit code of a run stopped by `signal`.
    static int exitCode(int signal) { return 128 + signal; }

private:
    struct sigaction previous_[3] {};
};

} // namespace app
