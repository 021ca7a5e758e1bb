#pragma once

#include <cstdint>
#include <vector>

/// Drives Android's vibrator service.
namespace Zorvik::Core::Runtime::Utils::VibrationUtils {

/// One short vibration.
void Vibrate();

void Vibrate(std::int64_t milliseconds);

/// Milliseconds of rest and of vibration in turn, repeated from the index `repeat`, or only once for -1.
void Vibrate(const std::vector<std::int64_t>& pattern, int repeat);

bool HasVibrator();
void Cancel();

} // namespace Zorvik::Core::Runtime::Utils::VibrationUtils
