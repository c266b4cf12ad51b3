#pragma once
// The per-device store of integers, floats and strings. Every write is durable when the
// call returns (SQLite in WAL mode, synchronous commits); there is no save call.
// A key never written reads 0, 0.0 or the empty string unless the reader passes a default.
// A damaged or unreadable file is moved aside as a backup, one log line names it, and a
// fresh store is used: the game keeps running.

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Prefs {
public:
    // `path` empty: an in-memory store (tests). `what` names the store in log lines.
    static std::unique_ptr<Prefs> open(const std::string& path, std::string_view what);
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

    const std::string& path() const { return path_; }
    // Set when the file was damaged at open and a fresh store replaced it.
    const std::string& backupPath() const { return backupPath_; }
    // False once a write could not be stored (disk full, read-only): the value is kept in
    // memory for this run and the failure was logged once.
    bool healthy() const { return healthy_; }

protected:
    std::string path_;
    std::string backupPath_;
    bool healthy_ = true;
};

} // namespace eng
