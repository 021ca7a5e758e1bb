#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// A small seedable generator whose draws are the same with every standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    void Seed(std::uint64_t seed) { state = seed; }

    /// In [0, 1).
    float Value();

    /// In [low, high).
    float Range(float low, float high);

    /// In [low, high), or `low` when the two are equal. A reversed range throws.
    int Range(int low, int high);

    /// One element of `items`. An empty list throws.
    template <class List>
    decltype(auto) Pick(List& items)
    {
        return items[Index(std::size(items))];
    }

private:
    std::uint64_t Next();
    std::size_t Index(std::size_t count);

    std::uint64_t state;
};

/// The running engine's generator. Whatever only decorates (particles) keeps one of its own.
RandomGenerator& Random();

} // namespace engine
