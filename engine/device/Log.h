#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log to `sink` for as long as it lives. Without one the log goes to standard error.
class LogRedirect {
public:
    explicit LogRedirect(LogSink sink);
    ~LogRedirect();
    LogRedirect(const LogRedirect&) = delete;
    LogRedirect& operator=(const LogRedirect&) = delete;

private:
    LogSink previous;
};

/// The log starts out on. While it is off, every line is dropped.
void SetLogEnabled(bool enabled);

/// Main thread only.
void Log(LogLevel level, std::string_view line);

void LogToConsole(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args)
{
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine
