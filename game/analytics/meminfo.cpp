/*
 * Turns the memory report into numbers. getMemInfo opens the file and hands the stream to parse,
 * which matches each line against a table of prefixes and uses firstNumber for the value. The
 * result replaces the shared minf whole; if the file cannot be opened, minf keeps its earlier
 * contents.
 */
#include "game/analytics/meminfo.h"

#include <cctype>
#include <climits>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace game {

int meminfo::firstNumber(std::string_view line) {
    size_t i = 0;
    while (i < line.size() && !std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    long long v = 0;
    for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i) {
        v = v * 10 + (line[i] - '0');
        // Checked after each digit, so v never grows far enough to overflow long long.
        if (v > INT_MAX) return INT_MAX;   // a garbled report must still give a number
    }
    return int(v);
}

meminf meminfo::parse(std::istream& in) {
    struct Field {
        std::string_view prefix;
        int meminf::*member;
    };
    // The colon and the match at position 0 keep "cached:" from taking a "swapcached:" line.
    static constexpr Field kFields[] = {
        {"memtotal:", &meminf::memtotal},     {"memfree:", &meminf::memfree},
        {"cached:", &meminf::cached},         {"active:", &meminf::active},
        {"inactive:", &meminf::inactive},     {"swapcached:", &meminf::swapcached},
        {"swaptotal:", &meminf::swaptotal},   {"swapfree:", &meminf::swapfree},
    };
    meminf m;
    std::string raw, line;
    while (std::getline(in, raw)) {
        line.clear();
        // "MemFree: 2048 kB" becomes "memfree:2048kb", which yields 2048.
        for (char c : raw)
            if (!std::isspace(static_cast<unsigned char>(c)))
                line.push_back(char(std::tolower(static_cast<unsigned char>(c))));
        eng::logDebug("meminfo", "meminfo line: " + line);
        for (const Field& f : kFields)
            if (line.compare(0, f.prefix.size(), f.prefix) == 0) m.*(f.member) = firstNumber(line);
    }
    // Summed after the loop because it needs both fields, and in long long because each may be
    // INT_MAX.
    long long avail = (long long)m.memfree + m.cached;
    m.memavailable = avail > INT_MAX ? INT_MAX : int(avail);
    eng::logDebug("meminfo", "Fallback: memavailable = memfree + cached = " + std::to_string(m.memavailable));
    return m;
}

bool meminfo::getMemInfo(const std::string& path) {
    eng::logDebug("meminfo", "getMemInfo() ENTERED");
    std::ifstream file(path);
    if (!file) {
        eng::logDebug("meminfo", "meminfo.cs: /proc/meminfo does NOT exist");
        return false;
    }
    minf = parse(file);
    return true;
}

} // namespace game
