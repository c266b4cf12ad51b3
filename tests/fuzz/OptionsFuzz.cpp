// The command line on arbitrary words: parsed or refused with one line, never a crash; a line
// that is accepted holds only values a run can use (and a recording can hold).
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
    if (r.ok()) {
        const app::Options& o = r.options;
        if (o.map < 0 || o.map > 31 || o.weaponBlue < 0 || o.weaponBlue > 31 || o.weaponRed < 0 || o.weaponRed > 31)
            __builtin_trap();
        if (o.aiLevel < 1 || o.aiLevel > 9 || o.blueAiLevel < 1 || o.blueAiLevel > 9) __builtin_trap();
        if (o.rounds != -1 && (o.rounds < 1 || o.rounds > app::Options::kMaxRounds)) __builtin_trap();
        if (o.level < 0 || o.level > app::Options::kMaxLevel) __builtin_trap();
        if (!o.help && !o.replay.empty() && (o.seed || !o.fight.empty() || o.demo || o.rounds != -1)) __builtin_trap();
    }
    return 0;
}
