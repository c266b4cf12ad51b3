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
//
// Several programs may share one store (two copies of the game on one folder). Reads come
// from a copy in memory that is checked against the file at most every couple of
// milliseconds, so a frame's reads cost next to nothing and still see what another program
// stored before the frame began. A change that builds on the stored value (coins added, a
// best score raised, an item bought) goes through `update` or one of the helpers on it and
// runs inside one write transaction on the file's latest values, so no program's change is
// lost to another's.
//
// When another program holds the file's write lock, a write waits a few milliseconds at
// most; after that its change is kept in memory (reads in this program see it), one line
// says so, and it is stored once the lock is free: at a later write, at `poll` (once a
// frame) or, with a bounded wait, when the store closes.
//
// Main thread only. Nothing here throws or aborts on a storage failure: failures are logged
// once and the values live on in memory for the run.

#include <cstdint>
#include <functional>
#include <limits>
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

// The values a key may hold. A read of a stored value outside the range (a balance of -5,
// a flag of 7) gets the reader's default and one log line for that key: the value is
// damaged. Saturating adds stop at the ends. The default range is every int and checks
// nothing.
struct IntRange {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    constexpr bool contains(int64_t v) const { return v >= min && v <= max; }
    constexpr bool checks() const {
        return min != std::numeric_limits<int>::min() || max != std::numeric_limits<int>::max();
    }
};
// As IntRange for floats; NaN is outside every range but the default one.
struct FloatRange {
    float min = -std::numeric_limits<float>::infinity();
    float max = std::numeric_limits<float>::infinity();
    constexpr bool checks() const {
        return min != -std::numeric_limits<float>::infinity() || max != std::numeric_limits<float>::infinity();
    }
    constexpr bool contains(double v) const { return v >= double(min) && v <= double(max); }
};

// What a returned write survives. Process: a killed or crashed game (the write is in the
// operating system's hands when the call returns); a power cut may roll back the last
// writes, never corrupt the file. PowerLoss: also a power cut or kernel crash, at the cost
// of one flush to the storage device per write.
enum class Durability { Process, PowerLoss };

// The values as one atomic change sees them: the store's latest values, with what the change
// itself wrote so far. Reads and writes behave as the store's own.
class PrefsTransaction {
public:
    virtual int getInt(std::string_view key, int defaultValue = 0, IntRange range = {}) = 0;
    virtual float getFloat(std::string_view key, float defaultValue = 0.0f, FloatRange range = {}) = 0;
    virtual std::string getString(std::string_view key, std::string_view defaultValue = {}) = 0;
    virtual bool hasKey(std::string_view key) = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual void deleteKey(std::string_view key) = 0;

protected:
    ~PrefsTransaction() = default;
};

// A change of one or more keys made as one. It returns false to leave the store as it was.
// @warning A change may run more than once: at once, on the values this program sees, and
// again on the file's latest values when another program changed them meanwhile (or when the
// file was locked and the change is stored later). It must capture what it needs by value
// and touch nothing but the transaction.
using PrefsChange = std::function<bool(PrefsTransaction&)>;

class Prefs {
public:
    // `path` empty: an in-memory store (tests). `what` names the store in log lines. A
    // missing folder is created.
    static std::unique_ptr<Prefs> open(const std::string& path, std::string_view what,
                                       Durability durability = Durability::Process);
    // Stores what is still kept in memory, waiting a bounded time for a lock; says in one
    // line if it could not.
    virtual ~Prefs() = default;

    virtual int getInt(std::string_view key, int defaultValue = 0, IntRange range = {}) = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    virtual float getFloat(std::string_view key, float defaultValue = 0.0f, FloatRange range = {}) = 0;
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

    // Runs `change` atomically against every program sharing the file; true when it made
    // its change (it returned true on the values it ran on last).
    virtual bool update(PrefsChange change) = 0;
    // The same for a change whose answer the caller acts on at once (an unlock that grants a
    // reward, a purchase): true only when the change is stored now. When another program holds
    // the file past the short write wait, the change is not kept for later (as update's are):
    // nothing changes and the answer is false, so a caller never gives twice for one change.
    virtual bool decide(PrefsChange change) = 0;
    // Adds `delta` to the value (the default when absent or outside `range`), stopping at the
    // ends of `range`; returns the value now stored.
    int addInt(std::string_view key, int64_t delta, int defaultValue = 0, IntRange range = {});
    // Stores `value` when it is above the value held (the default when absent or outside the
    // range); returns the value now stored. A NaN or out-of-range `value` changes nothing.
    int raiseInt(std::string_view key, int value, int defaultValue = 0, IntRange range = {});
    float raiseFloat(std::string_view key, float value, float defaultValue = 0.0f, FloatRange range = {});
    // Writes `value` only when the key holds nothing yet; true when this call wrote it (a
    // decided change: see decide()).
    bool setIntIfUnset(std::string_view key, int value);

    // Once a frame: stores changes kept in memory while the file was locked or could not
    // be written, without waiting; cheap when there are none.
    virtual void poll() = 0;

    const std::string& path() const { return path_; }
    // Set when the file was damaged at open and a fresh store replaced it.
    const std::string& backupPath() const { return backupPath_; }
    // False while the file lags behind the values in memory: it could not be opened for
    // writing (read-only file, folder that cannot be created: for the whole run), a write
    // failed (disk full) or another program holds the file's lock. Changes kept in memory
    // are retried and the store is healthy again once they land. Each fall from healthy is
    // logged once.
    bool healthy() const { return healthy_; }

protected:
    std::string path_;
    std::string backupPath_;
    bool healthy_ = true;
};

} // namespace eng
