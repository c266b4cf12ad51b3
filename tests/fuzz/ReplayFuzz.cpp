// The replay reader on arbitrary bytes (tests/fuzz/ReplayCase.h says what it must keep).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/ReplayCase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!replaycase::run(data, size).empty()) __builtin_trap();
    return 0;
}
