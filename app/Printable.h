#pragma once
// A word from outside (a command-line word, a script's word) as an error line may show it:
// control characters escaped, so the line stays one line, and the length capped.

#include <cstdio>
#include <string>
#include <string_view>

namespace app {

inline std::string printable(std::string_view word) {
    std::string out;
    for (unsigned char c : word) {
        if (out.size() > 60) {
            out += "...";
            break;
        }
        if (c < 0x20 || c == 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out.push_back(char(c));
        }
    }
    return out;
}

} // namespace app
