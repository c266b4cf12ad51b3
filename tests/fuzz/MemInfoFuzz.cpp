#include "game/analytics/meminfo.h"
// The memory report parser on arbitrary bytes: it must never crash and always give numbers.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>


extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    game::meminf m = game::meminfo::parse(in);
    if (m.memavailable < 0 || m.memfree < 0 || m.cached < 0) __builtin_trap();
    return 0;
}
