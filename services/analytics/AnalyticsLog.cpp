/*
 * Keeps the latest analytics records in memory and passes each one on as a line of JSON. A new
 * record is stamped, written to the open file, given to the line sink and then stored, with the
 * oldest dropped beyond kKept. A file or sink attached later first receives the records still
 * held, then the new ones. Failure of either output detaches it and leaves the memory copy intact.
 */
#include "services/analytics/AnalyticsLog.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace services {
namespace {

constexpr const char* kLog = "analytics";

// Keeps parameters in the order given. If a name occurs twice, the later value replaces the
// earlier one in its first position.
nlohmann::ordered_json paramsJson(const Params& params) {
    nlohmann::ordered_json o = nlohmann::ordered_json::object();
    for (const Param& p : params) {
        std::visit([&](const auto& v) { o[p.name] = v; }, p.value);
    }
    return o;
}

} // namespace

const char* recordKindName(RecordKind kind) {
    switch (kind) {
    case RecordKind::Event: return "event";
    case RecordKind::UserProperty: return "user_property";
    case RecordKind::Consent: return "consent";
    case RecordKind::AdRevenue: return "ad_revenue";
    case RecordKind::Collection: return "collection";
    }
    return "?";
}

AnalyticsLog::~AnalyticsLog() { stopAppending(); }

std::string AnalyticsLog::jsonLine(const AnalyticsRecord& r) {
    nlohmann::ordered_json j;
    j["t"] = r.time;
    j["wall"] = r.wall;
    j["sink"] = r.sink;
    j["type"] = recordKindName(r.kind);
    // An empty name or partner list is left out, while params is written even when empty.
    if (!r.name.empty()) j["name"] = r.name;
    j["params"] = paramsJson(r.params);
    if (!r.partner.empty()) j["partner"] = paramsJson(r.partner);
    // Text the game did not check (an event value, a unit name) may hold bytes that are not
    // UTF-8: they are replaced rather than failing the line.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void AnalyticsLog::add(AnalyticsRecord record) {
    record.time = now_;
    record.wall = wall_ ? wall_() : 0;
    // Counts every record ever added, so it keeps growing after old ones are dropped from memory.
    ++total_;
    if (out_) writeLine(record);
    if (sink_ && !sink_(jsonLine(record) + "\n")) sink_ = nullptr;
    // Moved last, because both outputs above still read the record.
    records_.push_back(std::move(record));
    if (records_.size() > kKept) records_.pop_front();
}

// Sees only the records still in memory, so the result can fall as old ones are dropped.
int AnalyticsLog::count(std::string_view sink, std::string_view name) const {
    int n = 0;
    for (const AnalyticsRecord& r : records_) n += (r.sink == sink && r.name == name) ? 1 : 0;
    return n;
}

// Needs an open file. Flushing after each line hands it to the system at once, so a later crash of
// the game does not lose it.
bool AnalyticsLog::writeLine(const AnalyticsRecord& record) {
    const std::string line = jsonLine(record) + "\n";
    if (std::fwrite(line.data(), 1, line.size(), out_) != line.size() || std::fflush(out_) != 0) {
        eng::logError(kLog, "analytics log '" + outPath_ + "': " + std::strerror(errno) +
                                "; stopped writing it (the records stay in memory)");
        stopAppending();
        return false;
    }
    return true;
}

bool AnalyticsLog::appendTo(const std::string& path) {
    stopAppending();
    // Append mode keeps what the file already holds.
    out_ = std::fopen(path.c_str(), "ae");
    if (!out_) {
        eng::logError(kLog, "analytics log '" + path + "' cannot be opened: " + std::strerror(errno) +
                                "; the records stay in memory");
        return false;
    }
    outPath_ = path;
    for (const AnalyticsRecord& r : records_)
        if (!writeLine(r)) return false;
    return true;
}

void AnalyticsLog::setLineSink(LineSink sink) {
    sink_ = std::move(sink);
    if (!sink_) return;
    for (const AnalyticsRecord& r : records_) {
        if (!sink_(jsonLine(r) + "\n")) {
            sink_ = nullptr;
            return;
        }
    }
}

// Clearing the pointer makes repeated calls harmless, which appendTo and the destructor rely on.
void AnalyticsLog::stopAppending() {
    if (out_) std::fclose(out_);
    out_ = nullptr;
}

bool AnalyticsLog::writeAll(const std::string& path) const {
    // Sits beside the target so that the rename stays within one file system; the process id keeps
    // two processes from sharing a temporary file.
    const std::string temp = path + ".tmp-" + std::to_string(getpid());
    const auto fail = [&](const std::string& why) {
        eng::logError(kLog, "analytics log '" + path + "' was not written: " + why + "; the records stay in memory");
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        return false;
    };
    std::FILE* f = std::fopen(temp.c_str(), "we");
    if (!f) return fail(std::strerror(errno));
    bool ok = true;
    for (const AnalyticsRecord& r : records_) {
        const std::string line = jsonLine(r) + "\n";
        if (std::fwrite(line.data(), 1, line.size(), f) != line.size()) {
            ok = false;
            break;
        }
    }
    const int err = errno;
    // The call comes before "&& ok" here and below, so that it runs even after a failure;
    // otherwise the file could stay open.
    ok = std::fflush(f) == 0 && ok;
    // Forces the data to disk before the rename, so the final name does not come to point at
    // contents not yet stored.
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) return fail(std::strerror(err ? err : EIO));
    // Replaces the target in one step: a reader finds either the old file or the complete new one.
    if (std::rename(temp.c_str(), path.c_str()) != 0) return fail(std::strerror(errno));
    return true;
}

} // namespace services
