/*
 * Keeps one date as text under one settings key. No moment is cached here: each call asks the
 * settings store again. read() is where the rule for unreadable text is applied, and
 * secondsUntil() builds on it, so under MeansNow a damaged stamp gives 0 seconds.
 */
#include "services/rewards/StoredMoment.h"

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "services/common/DeviceTime.h"

namespace services {

StoredMoment::StoredMoment(eng::Prefs& prefs, std::string key, UnreadableMoment rule)
    : prefs_(&prefs), key_(std::move(key)), rule_(rule) {}

bool StoredMoment::exists() const { return prefs_->hasKey(key_); }

bool StoredMoment::readable() const { return exists() && decodeMoment(prefs_->getString(key_)).has_value(); }

std::optional<int64_t> StoredMoment::read(int64_t now) const {
    if (!exists()) return std::nullopt;
    const std::string text = prefs_->getString(key_);
    if (auto moment = decodeMoment(text)) return moment;
    // Compared by text, so a different bad text is logged again; the memory lives in this object
    // and starts empty with it.
    if (reported_ != text) {
        reported_ = text;
        eng::logWarn("rewards", "stored time \"" + key_ + "\" is not a date (\"" + text.substr(0, 40) + "\"); read as " +
                                    (rule_ == UnreadableMoment::MeansNow ? "now" : "absent"));
    }
    if (rule_ == UnreadableMoment::MeansNow) return now;
    return std::nullopt;
}

std::optional<int64_t> StoredMoment::secondsUntil(int64_t now) const {
    const auto moment = read(now);
    if (!moment) return std::nullopt;
    return *moment - now;
}

void StoredMoment::write(int64_t moment) { prefs_->setString(key_, momentText(moment)); }

void StoredMoment::erase() { prefs_->deleteKey(key_); }

} // namespace services
