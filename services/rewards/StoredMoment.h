#pragma once
// A moment on the device clock kept in the settings store under one key, as the decimal text
// of a date code (services/common/DeviceTime.h). What an unreadable text means is the
// owner's rule: "now" (the prize wheel's free-spin clock: a damaged stamp makes the spin due)
// or "absent" (as if nothing was ever stored). Either way it is logged once.

#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class Prefs;
}

namespace services {

enum class UnreadableMoment { MeansNow, MeansAbsent };

class StoredMoment {
public:
    StoredMoment(eng::Prefs& prefs, std::string key, UnreadableMoment rule);

    const std::string& key() const { return key_; }
    // The key is there (readable or not).
    bool exists() const;
    bool readable() const;
    // The stored moment; empty when absent (or unreadable under MeansAbsent).
    std::optional<int64_t> read(int64_t now) const;
    // Seconds from `now` until the stored moment (zero or less once it has passed); empty
    // when there is none.
    std::optional<int64_t> secondsUntil(int64_t now) const;
    void write(int64_t moment);
    void erase();

private:
    eng::Prefs* prefs_;
    std::string key_;
    UnreadableMoment rule_;
    mutable std::optional<std::string> reported_;   // the unreadable text already logged
};

} // namespace services
