// The replay reader on arbitrary bytes: refused or accepted, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    app::Replay r;
    std::string error;
    if (app::Replay::decode(bytes, r, error)) {
        // Whatever decodes must encode to the same bytes.
        if (r.encode() != bytes) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
