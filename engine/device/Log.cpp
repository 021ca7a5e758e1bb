/*
 * Passes log lines to one replaceable sink, which starts out as the console. A `LogRedirect` swaps
 * the sink and puts the former one back when it ends, so redirects can nest if they end in reverse
 * order. Nothing here locks.
 */
#include "engine/device/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <utility>

namespace engine {
namespace {

bool isLogEnabled = true;

// A local static is built on first use, so logging also works while other globals are still being
// initialised.
LogSink& CurrentSink()
{
    static LogSink sink = LogToConsole;
    return sink;
}

} // namespace

LogRedirect::LogRedirect(LogSink sink) : previous(std::exchange(CurrentSink(), std::move(sink))) {}

LogRedirect::~LogRedirect()
{
    CurrentSink() = std::move(previous);
}

void SetLogEnabled(bool enabled)
{
    isLogEnabled = enabled;
}

void Log(LogLevel level, std::string_view line)
{
    if (isLogEnabled)
        CurrentSink()(level, line);
}

void LogToConsole(LogLevel level, std::string_view line)
{
    static spdlog::logger console = [] {
        spdlog::logger made("tarnvault", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%T %^%l%$: %v");
        return made;
    }();
    // Indexed by `LogLevel`, so the order must follow that enum.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    // Passed as a finished message, not as a format, so braces in the line are printed as they
    // are.
    console.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

} // namespace engine
