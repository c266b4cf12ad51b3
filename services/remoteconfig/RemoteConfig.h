#pragma once
// The simulated remote configuration service. The game registers its defaults, fetches,
// activates what was fetched and reads typed values. Each fetch reads the local file
// (RemoteFile.h) afresh, as a server would answer with its current values, and answers as
// the file's next fetch step says, after its latency:
//
//   outcome     task        last fetch status   values
//   success     completed   success             fetched, waiting for activate()
//   cancelled   cancelled   (unchanged)         -
//   error       faulted     failure (error)     -
//   throttled   faulted     failure (throttled) -; further fetches are throttled until its end
//   pending     completed   pending             -
//
// A file that is missing or malformed makes the fetch fail with one error line naming what
// is wrong; the values in use (activated or defaults) are kept. Offline, fetches fail. Every
// answer comes through its callback on a later tick, never from inside the call.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/common/DeviceTime.h"
#include "services/common/EventQueue.h"
#include "services/remoteconfig/ConfigValue.h"
#include "services/remoteconfig/RemoteFile.h"
#include "services/remoteconfig/RemoteSource.h"

namespace services {

struct FetchResult {
    enum class Task { Completed, Cancelled, Faulted };
    enum class Status { NoFetchYet, Success, Failure, Pending };
    enum class Failure { None, Throttled, Error };

    FetchOutcome outcome = FetchOutcome::Success;
    Task task = Task::Completed;
    Status status = Status::NoFetchYet;   // the last fetch status after this fetch
    Failure failure = Failure::None;
    int64_t fetchTime = 0;        // wall-clock time of the last successful fetch (0: none)
    int64_t throttledUntil = 0;   // Throttled: wall-clock time fetches are allowed again
    std::string message;
};

class RemoteConfig {
public:
    // `path` empty: there is no server file and every fetch succeeds with no values.
    RemoteConfig(std::string path, WallClock clock);
    RemoteConfig(RemoteSource source, WallClock clock);
    const RemoteSource& source() const { return source_; }

    void setReachability(std::function<bool()> online) { online_ = std::move(online); }

    // Replaces the registered defaults (text as the server would send it); `done` at a
    // later tick.
    void setDefaults(std::map<std::string, std::string> defaults, std::function<void()> done = nullptr);
    // Values older than `cacheSeconds` are fetched again (0: always).
    void fetch(double cacheSeconds, std::function<void(const FetchResult&)> done);
    // Makes the last fetched values the ones in use; `done(changed)` at a later tick.
    void activate(std::function<void(bool changed)> done = nullptr);

    // The value in use: activated, else the default, else static (empty text).
    ConfigValue value(const std::string& key) const;
    // Typed reads with the caller's fallback for a missing key or a value of another type.
    int64_t getLong(const std::string& key, int64_t fallback) const;
    double getDouble(const std::string& key, double fallback) const;
    bool getBool(const std::string& key, bool fallback) const;
    std::string getString(const std::string& key, const std::string& fallback) const;
    std::vector<std::string> keys() const;

    // The state after the last answered fetch.
    const FetchResult& lastFetch() const { return last_; }
    int fetchesAnswered() const { return answered_; }

    void tick(double now) { queue_.tick(now); }

private:
    void answer(FetchResult r, std::function<void(const FetchResult&)>& done);

    RemoteSource source_;
    WallClock clock_;
    EventQueue queue_;
    std::function<bool()> online_;
    std::map<std::string, std::string> defaults_, active_;
    std::optional<std::map<std::string, std::string>> fetched_;
    FetchResult last_;
    size_t step_ = 0;
    int64_t throttledUntil_ = 0;
    int64_t lastSuccess_ = 0;
    int answered_ = 0;
};

} // namespace services
