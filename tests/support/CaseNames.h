#pragma once
// Readable names for the cases of parameterised tests, which may hold letters, digits and '_'
// only: words become CamelCase, numbers their digits with "p" for the point and "Minus" for
// the sign ("higher order over lower" -> "HigherOrderOverLower", -2.5 -> "Minus2p5").

#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>

namespace testsupport {

inline std::string caseName(std::string_view words) {
    std::string out;
    bool upper = true;
    for (char c : words) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += upper ? char(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return out;
}

inline std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v < 0 ? -v : v);
    std::string out = v < 0 ? "Minus" : "";
    for (const char* p = buf; *p; ++p) out += *p == '.' ? 'p' : *p;
    return out;
}

} // namespace testsupport
