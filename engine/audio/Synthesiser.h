#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Recipe;

inline constexpr int kSampleRate = 24000;

/// One channel of sound. The samples use their whole range; `gain` brings them to the recipe's loudness.
struct Waveform {
    std::vector<std::int16_t> samples;
    float gain = 0;
};

/// Too slow for a frame, and safe on any thread. One recipe always gives the same samples.
Waveform Synthesise(const Recipe& recipe);

} // namespace engine
