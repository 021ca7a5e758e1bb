#pragma once

#include "engine/device/Log.h"

#include <string>
#include <utility>
#include <vector>

/// Collects the log. When it ends, it fails the test for every error line that was not taken.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Each gives the lines of its level logged since the last call, and forgets them.
    std::vector<std::string> TakeInfos() { return std::exchange(infos, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> infos;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    engine::LogRedirect redirect;
};
