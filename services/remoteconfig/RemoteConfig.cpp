/*
 * Plays the part of a server with a queue: fetch() settles the outcome during the call, and the
 * task it posts changes the state and calls back when tick() runs it. A successful answer fills
 * only fetched_; activate() moves that into active_ at once, and value(), which the typed getters
 * share, looks there before the defaults. Queued tasks hold this, so the object must stay at its
 * address while answers are due.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include "engine/core/Log.h"

namespace services {
namespace {

constexpr const char* kLog = "remote-config";
constexpr double kFailureLatency = 0.5;

}   // namespace

RemoteConfig::RemoteConfig(std::string path, WallClock clock)
    : RemoteConfig(RemoteSource::file(std::move(path)), std::move(clock)) {}

RemoteConfig::RemoteConfig(RemoteSource source, WallClock clock) : source_(std::move(source)), clock_(std::move(clock)) {}

void RemoteConfig::setDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) {
    defaults_ = std::move(defaults);
    if (done) queue_.post(0, std::move(done));
}

void RemoteConfig::fetch(double cacheSeconds, std::function<void(const FetchResult&)> done) {
    if (!done) done = [](const FetchResult&) {};
    using Values = std::map<std::string, std::string>;
    // Answers at a later tick: the task's outcome, then what it does to the last fetch status.
    const auto reply = [this, &done](FetchOutcome outcome, double latency, std::optional<Values> values,
                                     std::string message, double throttleSeconds) {
        queue_.post(latency, [this, done, outcome, values = std::move(values), message, throttleSeconds] {
            const int64_t now = clock_();
            // Starting from the last result lets an outcome change only its own fields: after a
            // success, a cancelled fetch still shows status Success and the old fetchTime.
            FetchResult r = last_;
            r.outcome = outcome;
            r.message = message;
            switch (outcome) {
            case FetchOutcome::Success:
                r.task = FetchResult::Task::Completed;
                r.status = FetchResult::Status::Success;
                r.failure = FetchResult::Failure::None;
                r.fetchTime = lastSuccess_ = now;
                // No values means that nothing new was read, so a set still waiting for activate()
                // is left alone.
                if (values) fetched_ = *values;
                break;
            case FetchOutcome::Cancelled: r.task = FetchResult::Task::Cancelled; break;
            case FetchOutcome::Error:
                r.task = FetchResult::Task::Faulted;
                r.status = FetchResult::Status::Failure;
                r.failure = FetchResult::Failure::Error;
                break;
            case FetchOutcome::Throttled:
                r.task = FetchResult::Task::Faulted;
                r.status = FetchResult::Status::Failure;
                r.failure = FetchResult::Failure::Throttled;
                // A throttle still running keeps its end: one set at 1000 for 3600 seconds ends at
                // 4600, and a fetch refused at 2000 reports 4600 again.
                if (throttledUntil_ <= now) throttledUntil_ = now + int64_t(throttleSeconds);
                r.throttledUntil = throttledUntil_;
                break;
            case FetchOutcome::Pending:
                r.task = FetchResult::Task::Completed;
                r.status = FetchResult::Status::Pending;
                break;
            }
            last_ = r;
            ++answered_;
            eng::logDebug(kLog, std::string("fetch answered: ") + fetchOutcomeName(outcome));
            done(r);
        });
    };

    const int64_t now = clock_();
    // The network is checked first, then the throttle, then the cache, and only a fetch that
    // passes them all reads the source. Being offline therefore fails a fetch even when the values
    // are fresh.
    if (online_ && !online_())
        return reply(FetchOutcome::Error, kFailureLatency, std::nullopt, "no network connection", 0);
    if (throttledUntil_ > now) return reply(FetchOutcome::Throttled, 0.1, std::nullopt, "fetches are throttled", 0);
    if (cacheSeconds > 0 && lastSuccess_ != 0 && now - lastSuccess_ < cacheSeconds)
        return reply(FetchOutcome::Success, 0.1, std::nullopt, "", 0);   // the fetched values are fresh enough
    // An empty map, not nullopt: activating it clears the active values, so reads fall to the
    // defaults.
    if (source_.none()) return reply(FetchOutcome::Success, 0.1, Values{}, "", 0);

    auto file = source_.read();
    if (!file) {
        eng::logError(kLog, file.error() + "; the values in use are kept");
        return reply(FetchOutcome::Error, kFailureLatency, std::nullopt, file.error(), 0);
    }
    // step_ moves on only when the file was read, so offline, throttled and cached answers use up
    // no step. With two steps, the third read asks for index 2 and gets the last one, index 1.
    const FetchStep step = file->fetch(step_++);
    std::string message = step.message;
    if (step.outcome == FetchOutcome::Error && message.empty()) message = "the server answered with an error";
    reply(step.outcome, step.latency,
          step.outcome == FetchOutcome::Success ? std::optional<Values>(file->values) : std::nullopt, message,
          step.throttleSeconds);
}

void RemoteConfig::activate(std::function<void(bool changed)> done) {
    bool changed = false;
    if (fetched_) {
        // Compared before the move empties the fetched set; a second call without a new fetch
        // finds none and reports false.
        changed = *fetched_ != active_;
        active_ = std::move(*fetched_);
        fetched_.reset();
    }
    if (done) queue_.post(0, [done, changed] { done(changed); });
}

ConfigValue RemoteConfig::value(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

namespace {

// The value as the caller's type, or the fallback for a missing key or a text of another type.
template <class T, class Read>
T typed(const ConfigValue& v, const std::string& key, T fallback, Read read, const char* typeName) {
    // A missing key falls back silently; only a text that will not convert is logged, cut to 40
    // characters.
    if (!v.exists()) return fallback;
    if (auto t = read(v)) return *t;
    eng::logWarn(kLog, "value of \"" + key + "\" is not " + typeName + " (\"" + v.asString().substr(0, 40) +
                           "\"); using the default");
    return fallback;
}

}   // namespace

int64_t RemoteConfig::getLong(const std::string& key, int64_t fallback) const {
    return typed(
        value(key), key, fallback, [](const ConfigValue& v) { return v.asLong(); }, "a whole number");
}

double RemoteConfig::getDouble(const std::string& key, double fallback) const {
    return typed(
        value(key), key, fallback, [](const ConfigValue& v) { return v.asDouble(); }, "a number");
}

bool RemoteConfig::getBool(const std::string& key, bool fallback) const {
    return typed(
        value(key), key, fallback, [](const ConfigValue& v) { return v.asBool(); }, "true or false");
}

std::string RemoteConfig::getString(const std::string& key, const std::string& fallback) const {
    const ConfigValue v = value(key);
    return v.exists() ? v.asString() : fallback;
}

std::vector<std::string> RemoteConfig::keys() const {
    std::vector<std::string> out;
    // Active keys come first, then the defaults they do not hide, each part in map order: active a
    // and c with defaults a and b give a, c, b.
    for (const auto& [k, v] : active_) out.push_back(k);
    for (const auto& [k, v] : defaults_)
        if (!active_.count(k)) out.push_back(k);
    return out;
}

}   // namespace services
