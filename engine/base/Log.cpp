/*
 * Formats a message and hands it to the installed sink, or to standard error when there is none.
 * One mutex guards the level and the sink and is held for the whole of logMessage(), so messages
 * from several threads come out one at a time.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Worker threads of the request layer log too.
std::mutex& logMutex() {
    // A local static is built on first use, so logging also works during the start-up of other
    // static objects.
    static std::mutex m;
    return m;
}
LogLevel g_level = LogLevel::Info;
LogSink& sink() {
    static LogSink s;
    return s;
}
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "D";
        case LogLevel::Info:
            return "I";
        case LogLevel::Warn:
            return "W";
        case LogLevel::Error:
            return "E";
        case LogLevel::Off:
            break;
    }
    return "?";
}

}  // namespace

void setLogLevel(LogLevel level) {
    std::lock_guard<std::mutex> lock(logMutex());
    g_level = level;
}

LogLevel logLevel() {
    std::lock_guard<std::mutex> lock(logMutex());
    return g_level;
}

void setLogSink(LogSink newSink) {
    std::lock_guard<std::mutex> lock(logMutex());
    sink() = std::move(newSink);
}

void logMessage(LogLevel level, const char* format, ...) {
    std::lock_guard<std::mutex> lock(logMutex());
    // Off is a threshold and not a message level, so a message sent with it is dropped too.
    if (level < g_level || level == LogLevel::Off) return;
    char stackBuf[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args; a second pass over a long message needs its own copy.
    va_copy(copy, args);
    int n = std::vsnprintf(stackBuf, sizeof stackBuf, format, args);
    va_end(args);
    std::string text;
    if (n < 0) {
        text = format;
    } else if (static_cast<size_t>(n) < sizeof stackBuf) {
        // n leaves out the terminating zero: 511 characters still fit the buffer, 512 take the
        // branch below.
        text.assign(stackBuf, static_cast<size_t>(n));
    } else {
        // One more byte for the terminator vsnprintf writes, cut off again afterwards.
        text.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), format, copy);
        text.resize(static_cast<size_t>(n));
    }
    va_end(copy);
    if (sink()) {
        // Runs with the mutex held, which is not recursive: a sink must not log or call the
        // setters here.
        sink()(level, text);
    } else {
        std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
    }
}

}  // namespace engine
