#pragma once
// The experiment values of the analytics service (its A/B test groups), read from the
// "experiments" part of the remote configuration file. They become ready a while after the
// first refresh, as the real service's do once it has talked to its server; a file that
// says "ready": false, or that cannot be read, never gets ready.

#include <map>
#include <string>

#include "services/common/EventQueue.h"
#include "services/remoteconfig/RemoteSource.h"

namespace services {

class Experiments {
public:
    // `path` empty: no experiments; ready at once after a refresh, with no values.
    explicit Experiments(std::string path) : source_(RemoteSource::file(std::move(path))) {}
    explicit Experiments(RemoteSource source) : source_(std::move(source)) {}

    // Asks for the values; the first call starts the wait for them.
    void refresh();
    bool ready() const { return ready_; }
    // The value of a key once ready; `fallback` before that or when the key is absent.
    std::string value(const std::string& key, const std::string& fallback) const;

    void tick(double now) { queue_.tick(now); }

private:
    RemoteSource source_;
    EventQueue queue_;
    std::map<std::string, std::string> values_;
    bool started_ = false, ready_ = false;
};

} // namespace services
