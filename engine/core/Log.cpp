/*
 * Filters messages by a process-wide level, then hands each to the installed sink or, without one,
 * to stderr.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {
LogLevel g_level = LogLevel::Info;
Log::Sink g_sink;

const char* levelName(LogLevel l) {
    switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warn";
    case LogLevel::Error: return "error";
    default: return "";
    }
}
} // namespace

void Log::write(LogLevel level, std::string_view category, std::string_view message) {
    // With the level at Warn, Info is dropped here, before the sink sees it.
    if (level < g_level) return;
    if (g_sink) {
        g_sink(level, category, message);
        return;
    }
    // A string_view need not end in a null, so the precision bounds each read.
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", levelName(level), int(category.size()), category.data(),
                 int(message.size()), message.data());
}

void Log::setLevel(LogLevel level) { g_level = level; }
LogLevel Log::level() { return g_level; }
bool Log::enabled(LogLevel level) { return level >= g_level; }
// An empty sink brings back the stderr output.
void Log::setSink(Sink sink) { g_sink = std::move(sink); }

} // namespace eng
