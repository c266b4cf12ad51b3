#pragma once
// What the analytics stand-ins were told, in order: events with their parameters, user
// properties, consent maps, ad revenue. Kept in memory (the last kKept records) and written
// as JSON lines when asked, in one of two ways:
//   writeAll(path)   every kept record, to a temporary file renamed over `path`, so a reader
//                    sees the old file or the whole new one, never half of it;
//   appendTo(path)   the records so far, then each new one as it comes, appended to `path`
//                    line by line and flushed, so a killed game loses at most the line it was
//                    writing.
// A file that cannot be written is reported in one error line; the records stay in memory.
//
// One line:
//   {"t":12.5,"wall":1700000000,"sink":"Firebase","type":"event","name":"ad_impression",
//    "params":{"ad_platform":"AppLovin","value":0.008}}

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "services/common/DeviceTime.h"

namespace services {

using ParamValue = std::variant<std::string, int64_t, double>;
struct Param {
    std::string name;
    ParamValue value;
};
using Params = std::vector<Param>;

enum class RecordKind { Event, UserProperty, Consent, AdRevenue, Collection };
const char* recordKindName(RecordKind kind);

struct AnalyticsRecord {
    double time = 0;    // seconds of the run (the services' clock)
    int64_t wall = 0;   // the device's wall clock
    std::string sink;
    RecordKind kind = RecordKind::Event;
    std::string name;
    Params params;
    Params partner;     // ad revenue: the partner parameters
};

class AnalyticsLog {
public:
    static constexpr size_t kKept = 10000;

    AnalyticsLog() = default;
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;
    ~AnalyticsLog();

    void setWallClock(WallClock wall) { wall_ = std::move(wall); }
    void setTime(double now) { now_ = now; }

    void add(AnalyticsRecord record);
    const std::deque<AnalyticsRecord>& records() const { return records_; }
    size_t total() const { return total_; }
    int count(std::string_view sink, std::string_view name) const;

    bool writeAll(const std::string& path) const;
    bool appendTo(const std::string& path);
    void stopAppending();
    bool appending() const { return out_ != nullptr; }
    // Hands every record's JSON line (with its newline) to `sink`, those kept so far first and
    // then each new one as it comes: the caller writes them where it likes (the app: through
    // the run's output file). A sink that returns false is dropped; the records stay in memory.
    using LineSink = std::function<bool(const std::string& line)>;
    void setLineSink(LineSink sink);

    static std::string jsonLine(const AnalyticsRecord& record);

private:
    bool writeLine(const AnalyticsRecord& record);

    WallClock wall_;
    double now_ = 0;
    std::deque<AnalyticsRecord> records_;
    size_t total_ = 0;
    std::FILE* out_ = nullptr;
    std::string outPath_;
    LineSink sink_;
};

} // namespace services
