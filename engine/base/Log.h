#pragma once
// The one logger: levels, printf-style messages, a replaceable sink (tests capture).
// Never log a secret (signing keys, tokens, whole save texts).

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3, Off = 4 };

using LogSink = std::function<void(LogLevel, const std::string&)>;

// Messages below the level are dropped. Default: Info.
void setLogLevel(LogLevel level);
LogLevel logLevel();

// Replaces where messages go (standard error by default); an empty sink restores the default.
void setLogSink(LogSink sink);

void logMessage(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

}  // namespace engine

#define QV_LOGD(...) ::engine::logMessage(::engine::LogLevel::Debug, __VA_ARGS__)
#define QV_LOGI(...) ::engine::logMessage(::engine::LogLevel::Info, __VA_ARGS__)
#define QV_LOGW(...) ::engine::logMessage(::engine::LogLevel::Warn, __VA_ARGS__)
#define QV_LOGE(...) ::engine::logMessage(::engine::LogLevel::Error, __VA_ARGS__)
