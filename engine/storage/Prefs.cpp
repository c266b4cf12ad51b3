// The settings store on SQLite. One row per key: (key, type, value), the value in SQLite's
// own integer, real or text storage. All reads are served from a copy in memory loaded at
// open; every write updates that copy and commits one transaction to the file before it
// returns. See docs/storage.md for the file format and the recovery path.

#include "engine/storage/Prefs.h"

#include <sqlite3.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <system_error>

#include "engine/core/Log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogCategory = "storage";

// Stored in the type column; part of the file format, so the numbers never change.
enum class Kind : int { Int = 0, Float = 1, String = 2 };

struct Value {
    Kind kind = Kind::Int;
    int64_t i = 0;
    double f = 0;
    std::string s;
};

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
bool doubleToInt(double d, int& out) {
    if (std::isnan(d)) return false;
    if (d >= 2147483647.0) out = std::numeric_limits<int>::max();
    else if (d <= -2147483648.0) out = std::numeric_limits<int>::min();
    else out = int(d);
    return true;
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

int readInt(const Value& v, int def) {
    int out = def;
    switch (v.kind) {
    case Kind::Int: return clampToInt(v.i);
    case Kind::Float: return doubleToInt(v.f, out) ? out : def;
    case Kind::String: {
        int64_t i = 0;
        double d = 0;
        if (parseWhole(v.s, i)) return clampToInt(i);
        if (parseWhole(v.s, d) && doubleToInt(d, out)) return out;
        return def;
    }
    }
    return def;
}

float readFloat(const Value& v, float def) {
    switch (v.kind) {
    case Kind::Int: return float(v.i);
    case Kind::Float: return float(v.f);
    case Kind::String: {
        double d = 0;
        return parseWhole(v.s, d) ? float(d) : def;
    }
    }
    return def;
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

private:
    sqlite3_stmt* st_ = nullptr;
};

// Why an open failed: a damaged file is moved aside and replaced; any other failure keeps
// the file untouched and the values in memory.
struct OpenError {
    bool damaged = false;
    std::string reason;
};

class SqlitePrefs final : public Prefs {
public:
    SqlitePrefs(std::string path, std::string_view what, Durability durability)
        : what_(what), durability_(durability) {
        path_ = std::move(path);
        if (!path_.empty()) openFile();
    }

    ~SqlitePrefs() override { closeDb(); }

    int getInt(std::string_view key, int defaultValue) override {
        const Value* v = find(key);
        return v ? readInt(*v, defaultValue) : defaultValue;
    }
    float getFloat(std::string_view key, float defaultValue) override {
        const Value* v = find(key);
        return v ? readFloat(*v, defaultValue) : defaultValue;
    }
    std::string getString(std::string_view key, std::string_view defaultValue) override {
        const Value* v = find(key);
        return v ? readString(*v) : std::string(defaultValue);
    }
    bool hasKey(std::string_view key) override { return find(key) != nullptr; }

    void setInt(std::string_view key, int value) override {
        Value v;
        v.kind = Kind::Int;
        v.i = value;
        store(key, std::move(v));
    }
    void setFloat(std::string_view key, float value) override {
        Value v;
        v.kind = Kind::Float;
        v.f = double(value);
        store(key, std::move(v));
    }
    void setString(std::string_view key, std::string_view value) override {
        Value v;
        v.kind = Kind::String;
        v.s = std::string(value);
        store(key, std::move(v));
    }

    void deleteKey(std::string_view key) override {
        auto it = cache_.find(key);
        if (it == cache_.end()) return;
        std::string k = it->first;
        cache_.erase(it);
        persist(k);
    }

    void deleteAll() override {
        cache_.clear();
        dirty_.clear();
        if (!db_) return;
        clearPending_ = true;
        flush(std::string_view("(all keys)"));
    }

    std::vector<PrefsEntry> entries() override {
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
    const Value* find(std::string_view key) const {
        auto it = cache_.find(key);
        return it == cache_.end() ? nullptr : &it->second;
    }

    void store(std::string_view key, Value v) {
        auto it = cache_.find(key);
        if (it != cache_.end()) {
            // Unchanged and already in the file: nothing to write (start-up code rewrites the
            // same flags on every run).
            if (sameValue(it->second, v) && !dirty_.count(key)) return;
            it->second = std::move(v);
            persist(it->first);
        } else {
            auto ins = cache_.emplace(std::string(key), std::move(v)).first;
            persist(ins->first);
        }
    }

    // Writes the current state of one key (its value, or its absence) to the file.
    void persist(const std::string& key) {
        if (!db_) return;
        if (dirty_.empty() && !clearPending_) {
            int rc = writeKey(key);
            if (rc == SQLITE_OK) return;
            dirty_.insert(key);
            writeFailed(key, rc);
            return;
        }
        dirty_.insert(key);
        flush(key);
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

    // Writes every change the file has not taken yet, in one transaction, so the file never
    // holds half of them.
    void flush(std::string_view trigger) {
        int rc = begin_.run();
        if (rc == SQLITE_OK && clearPending_) rc = deleteAll_.run();
        for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) rc = writeKey(*it);
        if (rc == SQLITE_OK) rc = commit_.run();
        if (rc != SQLITE_OK) {
            if (!sqlite3_get_autocommit(db_)) rollback_.run();
            writeFailed(trigger, rc);
            return;
        }
        dirty_.clear();
        clearPending_ = false;
        if (!healthy_) {
            healthy_ = true;
            logInfo(kLogCategory, what_ + ": the changes kept in memory are stored in '" + path_ + "' again");
        }
    }

    void writeFailed(std::string_view key, int rc) {
        if (!healthy_) return;
        healthy_ = false;
        logError(kLogCategory, what_ + ": could not store \"" + std::string(key) + "\" in '" + path_ + "' (" +
                                   sqlite3_errstr(rc) +
                                   "); changes are kept in memory and retried with the next write");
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
        sqlite3_busy_timeout(db_, 1000);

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
            (rc = rollback_.prepare(db_, "ROLLBACK")))
            return fail(rc, true);
        rc = textKeysOnly();
        if (rc != SQLITE_OK) return fail(rc, true);
        rc = loadAll(db_);
        if (rc != SQLITE_OK) return fail(rc, true);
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

    // Renames the file and its side files to "<file>.damaged-<time>[-wal|-shm]".
    std::string moveAside(std::string& backup) {
        std::error_code ec;
        std::string base = path_ + ".damaged-" + timestampForBackup();
        backup = base;
        for (int n = 2; fs::exists(backup, ec) || fs::exists(backup + "-wal", ec); ++n)
            backup = base + "-" + std::to_string(n);
        fs::rename(path_, backup, ec);
        if (ec) return ec.message();
        for (const char* side : {"-wal", "-shm"}) {
            std::error_code sideEc;
            if (fs::exists(path_ + side, sideEc)) fs::rename(path_ + side, backup + side, sideEc);
            if (sideEc) fs::remove(path_ + side, sideEc);   // must not pair with the fresh store
        }
        return {};
    }

    void closeDb() {
        upsert_.reset();
        delete_.reset();
        deleteAll_.reset();
        begin_.reset();
        commit_.reset();
        rollback_.reset();
        if (db_) sqlite3_close(db_);
        db_ = nullptr;
    }

    std::string what_;
    Durability durability_;
    sqlite3* db_ = nullptr;
    Statement upsert_, delete_, deleteAll_, begin_, commit_, rollback_;
    std::map<std::string, Value, std::less<>> cache_;
    // Keys whose change the file has not taken yet (after a failed write).
    std::set<std::string, std::less<>> dirty_;
    bool clearPending_ = false;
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

std::unique_ptr<Prefs> Prefs::open(const std::string& path, std::string_view what, Durability durability) {
    return std::make_unique<SqlitePrefs>(path, what, durability);
}

} // namespace eng
