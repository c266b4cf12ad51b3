/*
 * Reads the source once and holds its experiment values back until a delay has passed on the event
 * queue; until tick() runs that task, value() gives the fallback.
 */
#include "services/remoteconfig/Experiments.h"

#include "engine/core/Log.h"
#include "services/remoteconfig/RemoteFile.h"

namespace services {

void Experiments::refresh() {
    if (started_) return;
    // Set before the read, so later calls neither repeat a failed read nor queue a second answer.
    started_ = true;
    if (source_.none()) {
        queue_.post(0, [this] { ready_ = true; });
        return;
    }
    auto file = source_.read();
    if (!file) {
        eng::logError("remote-config", file.error() + "; the experiments stay unready");
        return;
    }
    if (!file->experimentsReady) return;
    queue_.post(file->experimentsReadyAfter, [this, values = file->experimentValues] {
        values_ = values;
        ready_ = true;
    });
}

std::string Experiments::value(const std::string& key, const std::string& fallback) const {
    if (!ready_) return fallback;
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

} // namespace services
