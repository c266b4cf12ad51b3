#pragma once
// The per-device store of integers, floats and strings. Every write is durable when the
// call returns (SQLite in WAL mode, one committed transaction per write); there is no save
// call. A key never written reads 0, 0.0 or the empty string unless the reader passes a
// default. A damaged or unreadable file is moved aside as a backup, one log line names it,
// and a fresh store is used: the game keeps running.
//
// Each key holds one value of one type (the type of its last write). Reading it as another
// type converts:
//   int   -> float  exact for |value| < 2^24;       int   -> string  decimal text ("42")
//   float -> int    truncated toward zero, clamped;  float -> string  shortest text that
//                   NaN reads as the default                         reads back exactly
//   string-> int / float  when the whole text is a number in range, else the default
// Reads come from a copy in memory; writes go to the file at once.
//
// Main thread only. Nothing here throws or aborts on a storage failure: failures are logged
// once and the values live on in memory for the run.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One stored key with its value as held (the type of its last write), for copying a whole
// store: a replay starts from the settings its recording started with.
struct PrefsEntry {
    enum class Type : uint8_t { Int, Float, String };
    std::string key;
    Type type = Type::Int;
    int64_t i = 0;     // Int
    double f = 0;      // Float (written as a float, so it converts back exactly)
    std::string s;     // String
};

// What a returned write survives. Process: a killed or crashed game (the write is in the
// operating system's hands when the call returns); a power cut may roll back the last
// writes, never corrupt the file. PowerLoss: also a power cut or kernel crash, at the cost
// of one flush to the storage device per write.
enum class Durability { Process, PowerLoss };

class Prefs {
public:
    // `path` empty: an in-memory store (tests). `what` names the store in log lines. A
    // missing folder is created.
    static std::unique_ptr<Prefs> open(const std::string& path, std::string_view what,
                                       Durability durability = Durability::Process);
    virtual ~Prefs() = default;

    virtual int getInt(std::string_view key, int defaultValue = 0) = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual float getFloat(std::string_view key, float defaultValue = 0.0f) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue = {}) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;
    // Every key in key order.
    virtual std::vector<PrefsEntry> entries() = 0;
    // Writes every entry as its type's setter would.
    void restore(const std::vector<PrefsEntry>& entries);

    const std::string& path() const { return path_; }
    // Set when the file was damaged at open and a fresh store replaced it.
    const std::string& backupPath() const { return backupPath_; }
    // False while the file lags behind the values in memory: it could not be opened for
    // writing (read-only file, folder that cannot be created: for the whole run) or a write
    // failed (disk full). Failed writes are retried with the next write and the store is
    // healthy again once they land. Each fall from healthy is logged once.
    bool healthy() const { return healthy_; }

protected:
    std::string path_;
    std::string backupPath_;
    bool healthy_ = true;
};

} // namespace eng
