// Input scripts on arbitrary text: read or refused with one "FILE:LINE: ..." line, never a
// crash; a script that is read holds events in playing order with values a run can use.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    app::Script script;
    std::string error;
    if (!app::Script::parse(text, "fuzz.txt", script, error)) {
        if (error.rfind("fuzz.txt:", 0) != 0 || error.find('\n') != std::string::npos) __builtin_trap();
        return 0;
    }
    long long frame = 0;
    for (const app::ScriptEvent& e : script.events) {
        if (e.frame < frame || e.frame > app::Script::kMaxFrame + 1) __builtin_trap();
        frame = e.frame;
        if (e.finger < 0 || e.finger > app::Script::kMaxFinger) __builtin_trap();
        if (!(e.pos.x >= -1 && e.pos.x <= 16384 && e.pos.y >= -1 && e.pos.y <= 16384)) __builtin_trap();
        if (e.side != 0 && e.side != 1) __builtin_trap();
    }
    return 0;
}
