#pragma once

#include "engine/math/RandomGenerator.h"

#include <optional>
#include <string_view>

namespace engine {
class Engine;
}

/// All that a device and the outside services do to a game unasked: slow frames, lost focus, a spell in
/// the background, another screen size, no network, and services that fail.
class Mishaps {
public:
    Mishaps(engine::Engine& engine, std::uint64_t seed);

    /// Lets things happen, and gives the length of the next frame in seconds.
    float NextFrame();

    /// Whether the game has to log this error because of a mishap so far.
    bool Explains(std::string_view error) const;

private:
    bool OnceIn(int frames) { return random.Range(0, frames) == 0; }
    void ShuffleServices();
    float FrameLength();

    engine::Engine& engine;
    engine::RandomGenerator random;
    bool hasFocus = true;
    bool isInForeground = true;
    bool hasWithheldDependencies = false;
    std::optional<float> steadyLength; ///< None while every frame has a length of its own.
};
