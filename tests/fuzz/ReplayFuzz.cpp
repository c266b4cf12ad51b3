// The replay reader on arbitrary bytes: refused with a reason or accepted, never a crash; what
// it accepts encodes to the same bytes, walks frame by frame as the recording counts them, and
// keeps growing as the recording that wrote it would have.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    app::Replay r;
    std::string error;
    if (!app::Replay::decode(bytes, r, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (r.encode() != bytes) __builtin_trap();
    // A run of frames may stand for billions: walk a bounded number.
    app::Replay::Cursor cursor(r);
    uint64_t walked = 0;
    uint64_t lastStep = 0;
    while (walked < 100'000) {
        const app::ReplayFrame* f = cursor.next();
        if (!f) break;
        if (f->step < lastStep) __builtin_trap();
        lastStep = f->step;
        ++walked;
    }
    if (walked < 100'000 && walked != r.frameCount()) __builtin_trap();
    // One more quiet frame: appended and read back, the recording is still one the reader takes.
    app::ReplayFrame next;
    next.step = lastStep;
    if (walked == r.frameCount() && r.append(next, error)) {
        app::Replay again;
        if (!app::Replay::decode(r.encode(), again, error) || again.frameCount() != r.frameCount()) __builtin_trap();
    }
    return 0;
}
