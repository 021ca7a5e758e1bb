/*
 * Draws numbers from one 64-bit state that each draw moves on by a fixed step, so equal seeds and
 * equal calls give equal results.
 */
#include "engine/math/RandomGenerator.h"

#include "engine/Engine.h"

#include <stdexcept>

namespace engine {

// SplitMix64.
std::uint64_t RandomGenerator::Next()
{
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value()
{
    // Keeps 24 bits, which a float holds exactly, so the result can't round up to 1.
    return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

float RandomGenerator::Range(float low, float high)
{
    return low + (high - low) * Value();
}

int RandomGenerator::Range(int low, int high)
{
    if (high < low)
        throw std::invalid_argument("cannot draw from a reversed range");
    // Returns without a draw, leaving the sequence where it was.
    if (high == low)
        return low;
    // The difference is taken in 64 bits, as the span of two ints may not fit in an int.
    return static_cast<int>(low + static_cast<std::int64_t>(Index(std::int64_t{high} - low)));
}

std::size_t RandomGenerator::Index(std::size_t count)
{
    if (count == 0)
        throw std::out_of_range("cannot draw from an empty list");
    return Next() % count;
}

RandomGenerator& Random()
{
    return The<RandomGenerator>();
}

} // namespace engine
