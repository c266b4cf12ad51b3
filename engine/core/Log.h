#pragma once
// Log lines by category and level. Quiet by default: only info and above reach stderr.
// Tests install a sink to read what was logged.

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view category, std::string_view message)>;

    static void write(LogLevel level, std::string_view category, std::string_view message);
    static void setLevel(LogLevel level);
    static LogLevel level();
    static bool enabled(LogLevel level);
    // Replaces the stderr output; an empty sink restores it.
    static void setSink(Sink sink);
};

inline void logDebug(std::string_view cat, std::string_view msg) {
    if (Log::enabled(LogLevel::Debug)) Log::write(LogLevel::Debug, cat, msg);
}
inline void logInfo(std::string_view cat, std::string_view msg) { Log::write(LogLevel::Info, cat, msg); }
inline void logWarn(std::string_view cat, std::string_view msg) { Log::write(LogLevel::Warn, cat, msg); }
inline void logError(std::string_view cat, std::string_view msg) { Log::write(LogLevel::Error, cat, msg); }

} // namespace eng
