#pragma once
// One remote configuration value as the game reads it: the text the server sent (or the
// registered default), read as the type the game's key has. A text that is not of that type
// reads as empty, and the caller falls back to its own default.

#include <cstdint>
#include <optional>
#include <string>

namespace services {

// Where a value came from: the fetched and activated values, the defaults the game
// registered, or neither (the key is unknown).
enum class ValueSource { Static, Default, Remote };

class ConfigValue {
public:
    ConfigValue() = default;
    ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

    ValueSource source() const { return source_; }
    bool exists() const { return source_ != ValueSource::Static; }
    const std::string& asString() const { return text_; }
    // A whole number ("45", "-3", also "45.0"); empty for anything else or out of range.
    std::optional<int64_t> asLong() const;
    std::optional<double> asDouble() const;
    // "true"/"false", "1"/"0", "yes"/"no", "on"/"off" in any case; empty for anything else.
    std::optional<bool> asBool() const;

private:
    std::string text_;
    ValueSource source_ = ValueSource::Static;
};

} // namespace services
