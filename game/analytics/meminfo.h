#pragma once
// The operating system's memory report, read into its fields.

#include <istream>
#include <string>
#include <string_view>

#include "game/GameStatics.h"

namespace game {

// One parse of the memory report, in kilobytes as the report gives them.
struct meminf {
    int memtotal = 0;
    int memfree = 0;
    int memavailable = 0;
    int active = 0;
    int inactive = 0;
    int cached = 0;
    int swapcached = 0;
    int swaptotal = 0;
    int swapfree = 0;
};

class meminfo {
public:
    static inline meminf minf;
    static inline const ResetBetweenRuns statics_{minf};
    // Parses the report at `path` into minf; false when it does not exist or cannot be read.
    static bool getMemInfo(const std::string& path = "/proc/meminfo");
    // The parser itself: every line lower-cased and stripped of blanks; a known field takes the
    // line's first run of decimal digits (saturating at the int range). Never fails.
    static meminf parse(std::istream& in);
    // The first run of decimal digits of a line, 0 when there is none.
    static int firstNumber(std::string_view line);
};

} // namespace game
