// The settings store on SQLite. One row per key: (key, type, value), the value in SQLite's
// own integer, real or text storage. Reads are served from a copy in memory, checked against
// the file's data version every couple of milliseconds. Every write is a change applied to
// that copy at once and queued; the queue is stored in one write transaction before the call
// returns, on top of the file's latest values (a queued change runs again when another
// program changed them). A queue the file cannot take now (locked, disk full) stays in
// memory and is retried. See docs/storage.md for the file format and the recovery path.

#include "engine/storage/Prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <thread>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kLogCategory = "storage";

// How long a call may wait for another program's lock on the file. A write is on the
// frame's time: a few milliseconds, enough for another copy of the game to finish its own
// write. Opening and closing happen once and may wait longer.
constexpr milliseconds kWriteWait{4};
// A data version SQLite never reports: the copy is loaded again at the next catch-up.
constexpr int64_t kReloadVersion = -1;
constexpr milliseconds kOpenWait{1000};
constexpr milliseconds kCloseWait{1000};
// Reads check the file for other programs' writes at most this often (at the clock's tick,
// a few milliseconds: within a frame).
constexpr milliseconds kRecheckEvery{2};
// Changes kept in memory are retried by poll() at most this often.
constexpr milliseconds kRetryEvery{100};

// Stored in the type column; part of the file format, so the numbers never change.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

struct Value {
    Kind kind = Kind::Int;
    int64_t i = 0;
    double f = 0;
    std::string s;
};

Value intValue(int v) {
    Value out;
    out.kind = Kind::Int;
    out.i = v;
    return out;
}
Value floatValue(float v) {
    Value out;
    out.kind = Kind::Float;
    out.f = double(v);
    return out;
}
Value stringValue(std::string_view v) {
    Value out;
    out.kind = Kind::String;
    out.s = std::string(v);
    return out;
}

bool sameValue(const Value& a, const Value& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
    case Kind::Int: return a.i == b.i;
    case Kind::Float: return std::memcmp(&a.f, &b.f, sizeof a.f) == 0;   // NaN and -0 included
    case Kind::String: return a.s == b.s;
    }
    return false;
}

int clampToInt(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(v);
}

// Truncates toward zero like a cast, without the undefined behaviour of one out of range.
int64_t doubleToInt64(double d) {
    if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return int64_t(d);
}

bool parseWhole(std::string_view text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && !text.empty();
}

bool parseWhole(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && !text.empty();
}

// The whole number a value reads as, before it is fitted into an int; none for a NaN or a
// text that is not a number (those read as the default).
std::optional<int64_t> wholeNumberOf(const Value& v) {
    switch (v.kind) {
    case Kind::Int: return v.i;
    case Kind::Float:
        if (std::isnan(v.f)) return std::nullopt;
        return doubleToInt64(v.f);
    case Kind::String: {
        int64_t i = 0;
        double d = 0;
        if (parseWhole(v.s, i)) return i;
        if (parseWhole(v.s, d) && !std::isnan(d)) return doubleToInt64(d);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// The number a value reads as for a float read; none for a text that is not a number.
std::optional<double> numberOf(const Value& v) {
    switch (v.kind) {
    case Kind::Int: return double(v.i);
    case Kind::Float: return v.f;
    case Kind::String: {
        double d = 0;
        if (parseWhole(v.s, d)) return d;
        return std::nullopt;
    }
    }
    return std::nullopt;
}

// A float or a decimal text counts as held, not as truncated: -0.5 is below a range from 0.
bool fractionInRange(const Value& v, IntRange range) {
    if (v.kind == Kind::Int) return true;
    const double d = numberOf(v).value_or(0.0);
    return d >= double(range.min) && d <= double(range.max);
}

std::string readString(const Value& v) {
    char buf[64];
    std::to_chars_result r{};
    switch (v.kind) {
    case Kind::String: return v.s;
    case Kind::Int: r = std::to_chars(buf, buf + sizeof buf, v.i); break;
    case Kind::Float: {
        // Values written through setFloat are floats: their shortest float text reads back exactly.
        float asFloat = float(v.f);
        if (double(asFloat) == v.f) r = std::to_chars(buf, buf + sizeof buf, asFloat);
        else r = std::to_chars(buf, buf + sizeof buf, v.f);
        break;
    }
    }
    return std::string(buf, r.ptr);
}

template <typename T>
std::string numberText(T v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::string timestampForBackup() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// "file:" URI of a path, for opening a store that cannot be written as immutable.
std::string fileUri(const std::string& path) {
    std::string out = "file:";
    const char* hex = "0123456789ABCDEF";
    for (unsigned char c : path) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out + "?immutable=1";
}

// Milliseconds of a monotonic clock at the kernel's tick (a few milliseconds): a read costs
// a few nanoseconds, so every settings read may look at it.
int64_t coarseMillis() {
#ifdef CLOCK_MONOTONIC_COARSE
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
#else
    return std::chrono::duration_cast<milliseconds>(Clock::now().time_since_epoch()).count();
#endif
}

bool isBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A statement prepared once and reused for every call.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { reset(); }

    int prepare(sqlite3* db, const char* sql) {
        reset();
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &st_, nullptr);
    }
    void reset() {
        if (st_) sqlite3_finalize(st_);
        st_ = nullptr;
    }
    sqlite3_stmt* get() const { return st_; }
    // Runs a statement that returns no rows; SQLITE_OK on success.
    int run() {
        int rc = sqlite3_step(st_);
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
    }
    // Runs a statement whose first row's first column is a number.
    int number(int64_t& out) {
        int rc = sqlite3_step(st_);
        if (rc == SQLITE_ROW) out = sqlite3_column_int64(st_, 0);
        sqlite3_reset(st_);
        return rc == SQLITE_ROW ? SQLITE_OK : rc;
    }

private:
    sqlite3_stmt* st_ = nullptr;
};

// Why an open failed: a damaged file is moved aside and replaced; any other failure keeps
// the file untouched and the values in memory.
struct OpenError {
    bool damaged = false;
    std::string reason;
};

using Values = std::map<std::string, Value, std::less<>>;

// One change of the queue the file has not taken yet.
struct Op {
    enum class Kind { Set, Delete, Clear, Change };
    Kind kind = Kind::Set;
    std::string key;     // Set, Delete
    Value value;         // Set
    PrefsChange change;  // Change
    bool decisive = false;   // Change: stored now or withdrawn, never kept for later
    uint64_t serial = 0;
};

class SqlitePrefs final : public Prefs {
public:
    SqlitePrefs(std::string path, std::string_view what, Durability durability)
        : what_(what), durability_(durability) {
        path_ = std::move(path);
        if (!path_.empty()) openFile();
    }

    ~SqlitePrefs() override {
        if (db_ && !pending_.empty()) {
            const size_t keys = dirty_.size() + (clearPending_ ? 1 : 0);
            int rc = flush(kCloseWait);
            if (rc != SQLITE_OK)
                logError(kLogCategory, what_ + ": the last changes (" + std::to_string(keys) +
                                           (keys == 1 ? " key" : " keys") + ") could not be stored in '" + path_ +
                                           "' before closing (" + sqlite3_errstr(rc) + "); they are lost");
        }
        closeDb();
    }

    int getInt(std::string_view key, int defaultValue, IntRange range) override {
        refresh(false);
        return intOf(key, find(key), defaultValue, range);
    }
    float getFloat(std::string_view key, float defaultValue, FloatRange range) override {
        refresh(false);
        return floatOf(key, find(key), defaultValue, range);
    }
    std::string getString(std::string_view key, std::string_view defaultValue) override {
        refresh(false);
        const Value* v = find(key);
        return v ? readString(*v) : std::string(defaultValue);
    }
    bool hasKey(std::string_view key) override {
        refresh(false);
        return find(key) != nullptr;
    }

    void setInt(std::string_view key, int value) override { set(key, intValue(value)); }
    void setFloat(std::string_view key, float value) override { set(key, floatValue(value)); }
    void setString(std::string_view key, std::string_view value) override { set(key, stringValue(value)); }

    void deleteKey(std::string_view key) override {
        refresh(true);
        if (!find(key)) return;   // absent after every queued change, so absent in the file too
        Op op;
        op.kind = Op::Kind::Delete;
        op.key = std::string(key);
        submit(std::move(op));
    }

    void deleteAll() override {
        Op op;
        op.kind = Op::Kind::Clear;
        submit(std::move(op));
    }

    bool update(PrefsChange change) override {
        refresh(true);
        Op op;
        op.kind = Op::Kind::Change;
        op.change = std::move(change);
        return submit(std::move(op));
    }

    bool decide(PrefsChange change) override {
        refresh(true);
        Op op;
        op.kind = Op::Kind::Change;
        op.change = std::move(change);
        op.decisive = true;
        return submit(std::move(op));
    }

    void poll() override {
        if (!db_ || pending_.empty()) return;
        const Clock::time_point now = Clock::now();
        if (now - lastRetry_ < kRetryEvery) return;
        lastRetry_ = now;
        flush(milliseconds(0));
    }

    std::vector<PrefsEntry> entries() override {
        refresh(false);
        std::vector<PrefsEntry> out;
        out.reserve(cache_.size());
        for (const auto& [key, v] : cache_) {
            PrefsEntry e;
            e.key = key;
            e.type = v.kind == Kind::Int ? PrefsEntry::Type::Int
                                         : (v.kind == Kind::Float ? PrefsEntry::Type::Float : PrefsEntry::Type::String);
            e.i = v.i;
            e.f = v.f;
            e.s = v.s;
            out.push_back(std::move(e));
        }
        return out;
    }

private:
    // The values as a queued change sees them: the store's copy, with undo for a change that
    // declines.
    class ChangeView final : public PrefsTransaction {
    public:
        explicit ChangeView(SqlitePrefs& store) : store_(store) {}
        int getInt(std::string_view key, int defaultValue, IntRange range) override {
            return store_.intOf(key, store_.find(key), defaultValue, range);
        }
        float getFloat(std::string_view key, float defaultValue, FloatRange range) override {
            return store_.floatOf(key, store_.find(key), defaultValue, range);
        }
        std::string getString(std::string_view key, std::string_view defaultValue) override {
            const Value* v = store_.find(key);
            return v ? readString(*v) : std::string(defaultValue);
        }
        bool hasKey(std::string_view key) override { return store_.find(key) != nullptr; }
        void setInt(std::string_view key, int value) override { write(key, intValue(value)); }
        void setFloat(std::string_view key, float value) override { write(key, floatValue(value)); }
        void setString(std::string_view key, std::string_view value) override { write(key, stringValue(value)); }
        void deleteKey(std::string_view key) override {
            auto it = store_.cache_.find(key);
            if (it == store_.cache_.end()) return;
            remember(key);
            store_.cache_.erase(it);
        }

        // Keys the change wrote.
        std::vector<std::string> touched() const {
            std::vector<std::string> out;
            for (const auto& [k, before] : before_) out.push_back(k);
            return out;
        }
        void undo() {
            for (auto& [k, before] : before_) {
                if (before) store_.cache_[k] = *before;
                else store_.cache_.erase(k);
            }
        }

    private:
        void write(std::string_view key, Value v) {
            auto it = store_.cache_.find(key);
            if (it != store_.cache_.end() && sameValue(it->second, v)) return;
            remember(key);
            store_.cache_[std::string(key)] = std::move(v);
        }
        void remember(std::string_view key) {
            if (before_.count(key)) return;
            const Value* v = store_.find(key);
            before_.emplace(std::string(key), v ? std::optional<Value>(*v) : std::nullopt);
        }

        SqlitePrefs& store_;
        std::map<std::string, std::optional<Value>, std::less<>> before_;
    };

    const Value* find(std::string_view key) const {
        auto it = cache_.find(key);
        return it == cache_.end() ? nullptr : &it->second;
    }

    int intOf(std::string_view key, const Value* v, int defaultValue, IntRange range) {
        if (!v) return defaultValue;
        std::optional<int64_t> n = wholeNumberOf(*v);
        if (!n) return defaultValue;
        if (range.checks() && (!range.contains(*n) || !fractionInRange(*v, range))) {
            damagedValue(key, *v, numberText(range.min) + " to " + numberText(range.max), numberText(defaultValue));
            return defaultValue;
        }
        return clampToInt(*n);
    }

    float floatOf(std::string_view key, const Value* v, float defaultValue, FloatRange range) {
        if (!v) return defaultValue;
        std::optional<double> d = numberOf(*v);
        if (!d) return defaultValue;
        if (range.checks() && (std::isnan(*d) || !range.contains(*d))) {
            damagedValue(key, *v, numberText(range.min) + " to " + numberText(range.max), numberText(defaultValue));
            return defaultValue;
        }
        return float(*d);
    }

    // A value outside its key's range was stored by a fault (or by hand): it reads as the
    // default, said once per key.
    void damagedValue(std::string_view key, const Value& v, const std::string& range, const std::string& used) {
        if (!damageReported_.emplace(key).second) return;
        logWarn(kLogCategory, what_ + ": \"" + std::string(key) + "\" holds " + readString(v) + ", outside " + range +
                                  "; read as " + used);
    }

    void set(std::string_view key, Value v) {
        refresh(true);
        // Unchanged and already in the file: nothing to write (start-up code rewrites the
        // same flags on every run).
        const Value* held = find(key);
        if (held && sameValue(*held, v) && !dirty_.count(key)) return;
        Op op;
        op.kind = Op::Kind::Set;
        op.key = std::string(key);
        op.value = std::move(v);
        submit(std::move(op));
    }

    // Applies a change to the copy in memory, queues it and stores the queue. False when a
    // change declined, now or when it ran again on the file's latest values.
    bool submit(Op op) {
        if (!apply(op)) return false;
        if (!db_) return true;
        const bool decisive = op.decisive;
        op.serial = ++serial_;
        const uint64_t mine = op.serial;
        enqueue(std::move(op));
        declined_.clear();
        // A decided change always tries the file: its answer depends on it.
        const int rc = flush(locked_ && !decisive ? milliseconds(0) : kWriteWait);
        if (decisive && rc != SQLITE_OK) {
            withdraw(mine);
            return false;
        }
        return std::find(declined_.begin(), declined_.end(), mine) == declined_.end();
    }

    // Takes a decided change that could not be stored back out of the queue, and the copy back
    // to the file's values with the rest of the queue on top.
    void withdraw(uint64_t serial) {
        pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                      [serial](const Op& op) { return op.serial == serial; }),
                       pending_.end());
        logDebug(kLogCategory, what_ + ": a change was not made: the file is busy");
        version_ = kReloadVersion;   // the next catch-up loads the file again, whatever it says
        waitForLock(milliseconds(0));
        catchUp();
    }

    bool apply(const Op& op) {
        const bool tracked = db_ != nullptr;
        switch (op.kind) {
        case Op::Kind::Set:
            cache_[op.key] = op.value;
            if (tracked) dirty_.insert(op.key);
            return true;
        case Op::Kind::Delete:
            cache_.erase(op.key);
            if (tracked) dirty_.insert(op.key);
            return true;
        case Op::Kind::Clear:
            cache_.clear();
            dirty_.clear();
            clearPending_ = tracked;
            return true;
        case Op::Kind::Change: {
            ChangeView view(*this);
            if (!op.change(view)) {
                view.undo();
                return false;
            }
            if (tracked)
                for (std::string& k : view.touched()) dirty_.insert(std::move(k));
            return true;
        }
        }
        return false;
    }

    // A later write of a key makes an earlier queued write of it moot, unless a change in
    // between may have read it; a wipe makes everything before it moot.
    void enqueue(Op op) {
        if (op.kind == Op::Kind::Clear) {
            pending_.clear();
        } else if (op.kind != Op::Kind::Change) {
            for (size_t i = pending_.size(); i-- > 0;) {
                const Op& earlier = pending_[i];
                if (earlier.kind == Op::Kind::Change || earlier.kind == Op::Kind::Clear) break;
                if (earlier.key == op.key) {
                    pending_.erase(pending_.begin() + std::ptrdiff_t(i));
                    break;
                }
            }
        }
        pending_.push_back(std::move(op));
    }

    // Another program changed the file since the copy was loaded: load it again and run the
    // queued changes on top. Inside a write transaction this gives the latest values.
    int catchUp() {
        int64_t version = 0;
        int rc = dataVersion_.number(version);
        if (rc != SQLITE_OK || version == version_) return rc;
        rc = loadAll(db_);
        if (rc != SQLITE_OK) return rc;
        version_ = version;
        dirty_.clear();
        clearPending_ = false;
        std::vector<Op> kept;
        for (Op& op : pending_) {
            if (apply(op)) {
                kept.push_back(std::move(op));
            } else {
                declined_.push_back(op.serial);
                logDebug(kLogCategory, what_ + ": a change kept in memory declined on the values another program stored");
            }
        }
        pending_ = std::move(kept);
        return SQLITE_OK;
    }

    // Reads see other programs' writes: checked every kRecheckEvery, or at once before a
    // write. A file busy right now keeps the copy as it is.
    void refresh(bool now) {
        if (!db_) return;
        const int64_t t = coarseMillis();
        if (!now && t - lastCheckMs_ < kRecheckEvery.count()) return;
        lastCheckMs_ = t;
        waitForLock(milliseconds(0));
        catchUp();
    }

    // Stores the queue in one transaction, so the file never holds half of it.
    int flush(milliseconds wait) {
        if (pending_.empty()) return SQLITE_OK;
        waitForLock(wait);
        int rc = begin_.run();
        if (rc == SQLITE_OK) rc = catchUp();
        if (rc == SQLITE_OK && clearPending_) rc = deleteAll_.run();
        for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) rc = writeKey(*it);
        if (rc == SQLITE_OK) rc = commit_.run();
        if (rc != SQLITE_OK) {
            if (!sqlite3_get_autocommit(db_)) rollback_.run();
            writeFailed(rc);
            return rc;
        }
        pending_.clear();
        dirty_.clear();
        clearPending_ = false;
        locked_ = false;
        if (!healthy_) {
            healthy_ = true;
            logInfo(kLogCategory, what_ + ": the changes kept in memory are stored in '" + path_ + "' again");
        }
        return SQLITE_OK;
    }

    int writeKey(const std::string& key) {
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            sqlite3_bind_text(delete_.get(), 1, key.data(), int(key.size()), SQLITE_STATIC);
            return delete_.run();
        }
        sqlite3_stmt* st = upsert_.get();
        const Value& v = it->second;
        sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(st, 2, int(v.kind));
        switch (v.kind) {
        case Kind::Int: sqlite3_bind_int64(st, 3, v.i); break;
        case Kind::Float: sqlite3_bind_double(st, 3, v.f); break;   // NaN is stored as NULL
        case Kind::String:
            sqlite3_bind_text(st, 3, v.s.data(), int(v.s.size()), SQLITE_STATIC);
            break;
        }
        return upsert_.run();
    }

    void writeFailed(int rc) {
        locked_ = isBusy(rc);
        if (!healthy_) return;
        healthy_ = false;
        if (locked_)
            logWarn(kLogCategory, what_ + ": '" + path_ +
                                      "' is locked by another program; changes are kept in memory and stored "
                                      "once it is free");
        else
            logError(kLogCategory, what_ + ": could not store the last change in '" + path_ + "' (" +
                                       sqlite3_errstr(rc) +
                                       "); changes are kept in memory and retried with the next write");
    }

    void waitForLock(milliseconds wait) { busyUntil_ = Clock::now() + wait; }

    // SQLite's busy handler: wait in short naps until the deadline of the call.
    static int onBusy(void* self, int) {
        auto* store = static_cast<SqlitePrefs*>(self);
        if (Clock::now() >= store->busyUntil_) return 0;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        return 1;
    }

    void openFile() {
        std::error_code ec;
        fs::path file(path_);
        if (file.has_parent_path() && !fs::is_directory(file.parent_path(), ec)) {
            fs::create_directories(file.parent_path(), ec);
            if (ec) {
                unavailable("its folder does not exist and could not be created: " + ec.message(), false);
                return;
            }
        }
        OpenError err;
        if (tryOpen(err)) return;
        if (!err.damaged) {
            unavailable(err.reason, true);
            return;
        }
        std::string backup;
        std::string moveError = moveAside(backup);
        if (!moveError.empty()) {
            healthy_ = false;
            logError(kLogCategory, what_ + ": file '" + path_ + "' is damaged (" + err.reason +
                                       ") and could not be moved aside (" + moveError +
                                       "); values are kept in memory for this run");
            return;
        }
        backupPath_ = backup;
        OpenError fresh;
        if (!tryOpen(fresh)) {
            healthy_ = false;
            logError(kLogCategory, what_ + ": file '" + path_ + "' was damaged (" + err.reason +
                                       "); kept it as '" + backup + "' but could not start a fresh store (" +
                                       fresh.reason + "); values are kept in memory for this run");
            return;
        }
        logError(kLogCategory, what_ + ": file '" + path_ + "' was damaged (" + err.reason + "); kept it as '" +
                                   backup + "' and started a fresh store");
    }

    // The store works from memory for this run; whatever the file still holds is read.
    void unavailable(const std::string& reason, bool tryReading) {
        healthy_ = false;
        std::string readNote;
        if (tryReading) {
            std::error_code ec;
            if (fs::exists(path_, ec)) {
                int n = loadReadOnly();
                readNote = n >= 0 ? "; read " + std::to_string(n) + " stored values"
                                  : "; the stored values could not be read either";
            }
        }
        logError(kLogCategory, what_ + ": cannot write to '" + path_ + "' (" + reason + ")" + readNote +
                                   "; changes are kept in memory for this run");
    }

    // Opens the file for writing, checks it and loads every value. On failure the connection
    // is closed and `err` says whether the file itself is damaged.
    bool tryOpen(OpenError& err) {
        auto fail = [&](int rc, bool damagedIfError = false) {
            int primary = rc & 0xff;
            // A damaged record can make SQLite ask for absurd amounts and answer "out of
            // memory"; when memory is in fact fine, the file is to blame.
            err.damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
                          (damagedIfError && primary == SQLITE_ERROR) ||
                          (primary == SQLITE_NOMEM && memoryIsFine());
            err.reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            if (err.reason == "not an error" || err.reason.empty()) err.reason = sqlite3_errstr(rc);
            closeDb();
            return false;
        };
        int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        // A damaged file must be backed up as found: closing must not fold the log into it.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (sqlite3_db_readonly(db_, "main") == 1) {
            err.damaged = false;
            err.reason = "the file is read-only";
            closeDb();
            return false;
        }
        sqlite3_busy_handler(db_, &SqlitePrefs::onBusy, this);
        waitForLock(kOpenWait);

        err.reason = headerProblem();
        if (!err.reason.empty()) {
            closeDb();
            err.damaged = true;
            return false;
        }
        // The check reads the schema first: a plain SQL error there is a header or schema
        // SQLite cannot use ("unsupported file format"), which no later run could fix.
        rc = integrityCheck(err.reason);
        if (rc != SQLITE_OK) return fail(rc, true);
        if (!err.reason.empty()) {
            closeDb();
            err.damaged = true;
            return false;
        }
        rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        rc = sqlite3_exec(db_,
                          durability_ == Durability::PowerLoss ? "PRAGMA synchronous=FULL"
                                                               : "PRAGMA synchronous=NORMAL",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        sqlite3_exec(db_, "PRAGMA journal_size_limit=1048576", nullptr, nullptr, nullptr);
        rc = sqlite3_exec(db_,
                          "CREATE TABLE IF NOT EXISTS prefs("
                          "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc);
        // A table of that name with other columns: not a settings store of ours.
        if ((rc = upsert_.prepare(db_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)")) ||
            (rc = delete_.prepare(db_, "DELETE FROM prefs WHERE key = ?1")) ||
            (rc = deleteAll_.prepare(db_, "DELETE FROM prefs")) ||
            (rc = begin_.prepare(db_, "BEGIN IMMEDIATE")) || (rc = commit_.prepare(db_, "COMMIT")) ||
            (rc = rollback_.prepare(db_, "ROLLBACK")) || (rc = dataVersion_.prepare(db_, "PRAGMA data_version")))
            return fail(rc, true);
        rc = textKeysOnly();
        if (rc != SQLITE_OK) return fail(rc, true);
        rc = loadAll(db_);
        if (rc != SQLITE_OK) return fail(rc, true);
        rc = dataVersion_.number(version_);
        if (rc != SQLITE_OK) return fail(rc);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return true;
    }

    // Keys stored as another SQLite type than text (a blob, a number: written by something
    // else) are never matched by the text keys that writes and deletes bind, so such a key's
    // writes would seem to land and be lost at the next start. They become text keys, in one
    // transaction; where a text key of the same spelling exists, it is ours and wins.
    int textKeysOnly() {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM prefs WHERE typeof(key) <> 'text' LIMIT 1", -1, &st, nullptr);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc == SQLITE_DONE) return SQLITE_OK;
        if (rc != SQLITE_ROW) return rc;
        rc = sqlite3_exec(db_,
                          "BEGIN IMMEDIATE;"
                          "DELETE FROM prefs WHERE typeof(key) <> 'text' AND CAST(key AS TEXT) IN "
                          "(SELECT key FROM prefs WHERE typeof(key) = 'text');"
                          "UPDATE OR REPLACE prefs SET key = CAST(key AS TEXT) WHERE typeof(key) <> 'text';"
                          "COMMIT",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return rc;
    }

    // Whether SQLite can work with a megabyte of memory right now.
    static bool memoryIsFine() {
        sqlite3* probe = nullptr;
        bool fine = sqlite3_open(":memory:", &probe) == SQLITE_OK &&
                    sqlite3_exec(probe, "CREATE TABLE t(x); INSERT INTO t VALUES(zeroblob(1000000))", nullptr, nullptr,
                                 nullptr) == SQLITE_OK;
        sqlite3_close(probe);
        return fine;
    }

    // A file whose header carries a write version above 2 reads fine but SQLite refuses
    // every write to it: a scrambled header byte would otherwise keep the game from storing
    // anything in every later run. Empty when the header allows writes or is not a SQLite
    // header at all (SQLite itself says so).
    std::string headerProblem() const {
        std::ifstream in(path_, std::ios::binary);
        unsigned char header[20] = {};
        if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
        if (std::memcmp(header, "SQLite format 3", 16) != 0) return {};
        const int writeVersion = header[18];
        if (writeVersion <= 2) return {};
        return "its header allows no writes (file format write version " + std::to_string(writeVersion) + ")";
    }

    // SQLITE_OK with `problem` empty when the file is sound; a file that cannot be read at all
    // reports its error code instead.
    int integrityCheck(std::string& problem) {
        problem.clear();
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &st, nullptr);
        if (rc != SQLITE_OK) return rc;
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            std::string result = t ? reinterpret_cast<const char*>(t) : "";
            if (result != "ok") {
                for (char& c : result)
                    if (c == '\n' || c == '\r') c = ' ';
                problem = "integrity check failed: " + result;
            }
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_OK;
        }
        sqlite3_finalize(st);
        return rc;
    }

    int loadAll(sqlite3* db) {
        std::map<std::string, Value, std::less<>> loaded;
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &st, nullptr);
        if (rc != SQLITE_OK) return rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const unsigned char* k = sqlite3_column_text(st, 0);
            if (!k) continue;
            Value v;
            int stored = sqlite3_column_type(st, 2);
            int kind = sqlite3_column_int(st, 1);
            if (kind < 0 || kind > 2)   // written by something else: go by SQLite's own type
                kind = stored == SQLITE_INTEGER ? 0 : stored == SQLITE_FLOAT ? 1 : 2;
            v.kind = Kind(kind);
            switch (v.kind) {
            case Kind::Int: v.i = sqlite3_column_int64(st, 2); break;
            case Kind::Float:
                v.f = stored == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN() : sqlite3_column_double(st, 2);
                break;
            case Kind::String: {
                const unsigned char* t = sqlite3_column_text(st, 2);
                v.s.assign(t ? reinterpret_cast<const char*>(t) : "", size_t(sqlite3_column_bytes(st, 2)));
                break;
            }
            }
            loaded[std::string(reinterpret_cast<const char*>(k), size_t(sqlite3_column_bytes(st, 0)))] =
                std::move(v);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_DONE) return rc;
        cache_ = std::move(loaded);
        return SQLITE_OK;
    }

    // Reads what a file we may not write still holds; the number of values, or -1.
    int loadReadOnly() {
        auto attempt = [&](const std::string& name, int flags) {
            sqlite3* db = nullptr;
            int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
            if (rc == SQLITE_OK) rc = loadAll(db);
            sqlite3_close(db);
            return rc == SQLITE_OK;
        };
        // A file in WAL mode can only be read in place when its side files can be made;
        // otherwise it is read as it stands (a cleanly closed store holds everything).
        if (attempt(path_, SQLITE_OPEN_READONLY) || attempt(fileUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI))
            return int(cache_.size());
        return -1;
    }

    // Renames the file to "<file>.damaged-<time>", and its log to the same name with "-wal"
    // when the log holds anything. An empty log (SQLite makes one when it opens a file in WAL
    // mode) and the shared-memory index (rebuilt from the log by whoever opens it) hold no
    // data: they are removed, so they can neither pair with the fresh store nor clutter the
    // backup.
    std::string moveAside(std::string& backup) {
        std::error_code ec;
        std::string base = path_ + ".damaged-" + timestampForBackup();
        backup = base;
        for (int n = 2; fs::exists(backup, ec) || fs::exists(backup + "-wal", ec); ++n)
            backup = base + "-" + std::to_string(n);
        fs::rename(path_, backup, ec);
        if (ec) return ec.message();
        const std::string log = path_ + "-wal";
        std::error_code sideEc;
        if (fs::exists(log, sideEc) && fs::file_size(log, sideEc) > 0 && !sideEc) fs::rename(log, backup + "-wal", sideEc);
        if (sideEc || fs::exists(log, sideEc)) fs::remove(log, sideEc);
        fs::remove(path_ + "-shm", sideEc);
        return {};
    }

    void closeDb() {
        upsert_.reset();
        delete_.reset();
        deleteAll_.reset();
        begin_.reset();
        commit_.reset();
        rollback_.reset();
        dataVersion_.reset();
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

    std::string what_;
    Durability durability_;
    sqlite3* db_ = nullptr;
    Statement upsert_, delete_, deleteAll_, begin_, commit_, rollback_, dataVersion_;
    // The file's values as of data version `version_`, with every queued change applied.
    Values cache_;
    int64_t version_ = 0;
    // Changes the file has not taken yet, in order, and the keys they touched.
    std::vector<Op> pending_;
    std::set<std::string, std::less<>> dirty_;
    bool clearPending_ = false;   // a wipe is queued: the file's rows go first
    uint64_t serial_ = 0;
    std::vector<uint64_t> declined_;   // queued changes that declined when they ran again
    bool locked_ = false;              // the last store failed on another program's lock
    Clock::time_point busyUntil_{};
    int64_t lastCheckMs_ = std::numeric_limits<int32_t>::min();
    Clock::time_point lastRetry_{};
    std::set<std::string, std::less<>> damageReported_;
};

} // namespace

void Prefs::restore(const std::vector<PrefsEntry>& entries) {
    for (const PrefsEntry& e : entries) {
        switch (e.type) {
        case PrefsEntry::Type::Int: setInt(e.key, clampToInt(e.i)); break;
        case PrefsEntry::Type::Float: setFloat(e.key, float(e.f)); break;
        case PrefsEntry::Type::String: setString(e.key, e.s); break;
        }
    }
}

int Prefs::addInt(std::string_view key, int64_t delta, int defaultValue, IntRange range) {
    // Far beyond any int sum, so that the addition below cannot overflow.
    delta = std::clamp<int64_t>(delta, -(int64_t(1) << 40), int64_t(1) << 40);
    update([k = std::string(key), delta, defaultValue, range](PrefsTransaction& t) {
        const int64_t held = t.getInt(k, defaultValue, range);
        t.setInt(k, int(std::clamp<int64_t>(held + delta, range.min, range.max)));
        return true;
    });
    return getInt(key, defaultValue, range);
}

int Prefs::raiseInt(std::string_view key, int value, int defaultValue, IntRange range) {
    update([k = std::string(key), value, defaultValue, range](PrefsTransaction& t) {
        if (!range.contains(value) || value <= t.getInt(k, defaultValue, range)) return false;
        t.setInt(k, value);
        return true;
    });
    return getInt(key, defaultValue, range);
}

float Prefs::raiseFloat(std::string_view key, float value, float defaultValue, FloatRange range) {
    update([k = std::string(key), value, defaultValue, range](PrefsTransaction& t) {
        if (std::isnan(value) || (range.checks() && !range.contains(value))) return false;
        const float held = t.getFloat(k, defaultValue, range);
        if (!(value > held) && !std::isnan(held)) return false;
        t.setFloat(k, value);
        return true;
    });
    return getFloat(key, defaultValue, range);
}

bool Prefs::setIntIfUnset(std::string_view key, int value) {
    return decide([k = std::string(key), value](PrefsTransaction& t) {
        if (t.hasKey(k)) return false;
        t.setInt(k, value);
        return true;
    });
}

std::unique_ptr<Prefs> Prefs::open(const std::string& path, std::string_view what, Durability durability) {
    return std::make_unique<SqlitePrefs>(path, what, durability);
}

} // namespace eng
