/*
 * Turns the stored text into a number or a flag on each call. Surrounding blanks are dropped
 * first, and a number parser must then use up all that is left, so "45s" reads as empty.
 */
#include "services/remoteconfig/ConfigValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace services {
namespace {

std::string trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

} // namespace

std::optional<int64_t> ConfigValue::asLong() const {
    const std::string t = trimmed(text_);
    if (t.empty()) return std::nullopt;
    int64_t v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec == std::errc() && end == t.data() + t.size()) return v;
    // The integer parse stops at the point in "45.0", so that text is tried as a double: 45.0
    // equals its floor and gives 45, while 45.5 does not and gives empty. The limit 9.2e18 lies
    // just under 2^63 and keeps the cast defined.
    const auto d = asDouble();
    if (d && *d == std::floor(*d) && std::fabs(*d) < 9.2e18) return int64_t(*d);
    return std::nullopt;
}

std::optional<double> ConfigValue::asDouble() const {
    const std::string t = trimmed(text_);
    if (t.empty()) return std::nullopt;
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> ConfigValue::asBool() const {
    std::string t = trimmed(text_);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
    if (t == "false" || t == "0" || t == "no" || t == "off") return false;
    return std::nullopt;
}

} // namespace services
