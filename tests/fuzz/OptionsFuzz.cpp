// The command line on arbitrary words: parsed or refused with one line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string cur;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(char(data[i]));
        }
    }
    args.push_back(cur);
    app::ParseResult r = app::parseOptions(args);
    if (!r.ok() && (r.error.empty() || r.error.find('\n') != std::string::npos)) __builtin_trap();
    return 0;
}
