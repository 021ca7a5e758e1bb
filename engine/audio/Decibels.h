#pragma once

#include <cmath>

namespace engine {

/// The factor by which a level scales a wave.
inline float FromDecibels(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}

} // namespace engine
