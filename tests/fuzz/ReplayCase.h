#pragma once
// One case of the replay reader on arbitrary bytes, shared by the fuzz target
// (tests/fuzz/ReplayFuzz.cpp) and the test that reads its corpus in the normal suite
// (tests/app/ReplayTest.cpp). The reader refuses the bytes with a reason or accepts them; what
// it accepts encodes to the same bytes, walks frame by frame as the recording counts them with
// steps that never go back, and keeps growing as the recording that wrote it would have.
// Returns the broken promise, or an empty string.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Replay.h"

namespace replaycase {

inline std::string run(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    app::Replay r;
    std::string error;
    if (!app::Replay::decode(bytes, r, error)) return error.empty() ? "refused without a reason" : "";
    if (r.encode() != bytes) return "accepted bytes that encode differently";
    // A run of frames may stand for billions: walk a bounded number.
    constexpr uint64_t kWalk = 100'000;
    app::Replay::Cursor cursor(r);
    uint64_t walked = 0, lastStep = 0;
    while (walked < kWalk) {
        const app::ReplayFrame* f = cursor.next();
        if (!f) break;
        if (f->step < lastStep) return "steps go back";
        lastStep = f->step;
        ++walked;
    }
    if (walked < kWalk && walked != r.frameCount()) return "the frames walked are not the frames counted";
    // One more quiet frame: the recording is still one the reader takes.
    app::ReplayFrame next;
    next.step = lastStep;
    if (walked == r.frameCount() && r.append(next, error)) {
        app::Replay again;
        if (!app::Replay::decode(r.encode(), again, error)) return "a grown recording is refused: " + error;
        if (again.frameCount() != r.frameCount()) return "a grown recording lost frames";
    }
    return "";
}

} // namespace replaycase
