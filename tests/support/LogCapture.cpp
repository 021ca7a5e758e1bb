/*
 * Sorts redirected log lines by level; those neither Info nor Warning count as errors.
 */
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

LogCapture::LogCapture()
    : redirect([this](engine::LogLevel level, std::string_view line) {
          using enum engine::LogLevel;
          (level == Info ? infos : level == Warning ? warnings : errors).emplace_back(line);
      })
{
}

LogCapture::~LogCapture()
{
    // Limits the output when one fault repeats its error every frame.
    constexpr std::size_t kMostShown = 10;
    for (std::size_t i = 0; i < errors.size() && i < kMostShown; ++i)
        ADD_FAILURE() << "Unexpected error line: " << errors[i];
}
