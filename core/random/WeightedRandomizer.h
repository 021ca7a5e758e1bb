#pragma once

#include "engine/math/RandomGenerator.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Zorvik::Core::Runtime::WeightedRandomization {

template <class T>
class WeightedRandomizer;

/// One value that can be drawn.
template <class T>
struct WeightedChance {
    WeightedChance(T value, int weight) : Value(std::move(value)), Weight(weight) {}

    T Value;
    int Weight;

    /// The sum of the weights up to and including this one, for the record. A float is exact only up to
    /// 2^24, so draws go by the sum kept as a whole number.
    float AdjustedWeight = 0;

private:
    friend class WeightedRandomizer<T>;

    int exactTotal = 0;
};

/// Draws values from the engine's generator, each as often as its share of the weights.
template <class T>
class WeightedRandomizer {
public:
    /// `maxValue` is room, not a limit. A seed other than 0 restarts the generator for the whole program.
    WeightedRandomizer(int maxValue, int _seed)
    {
        elementList.reserve(maxValue);
        if (_seed != 0)
            engine::Random().Seed(_seed);
    }

    /// A weight changed through the list counts from the next `AddOrUpdateValue` on.
    std::vector<WeightedChance<T>>& ElementList() { return elementList; }

    void SetSeed(int /*seed*/) {}
    void ClearElementList() { elementList.clear(); }

    void AddOrUpdateValue(T value, int weight)
    {
        if (const auto index = TryGetValue(value))
            elementList[*index].Weight = weight;
        else
            elementList.emplace_back(std::move(value), weight);
        AdjustWeight();
    }

    int GetWeight(const T& value) const
    {
        const auto index = TryGetValue(value);
        return index ? elementList[*index].Weight : 0;
    }

    /// A default `T` when nothing has any weight.
    T GetRandom() const
    {
        const int drawn = engine::Random().Range(0, totalWeight);
        for (const auto& element : elementList)
            if (drawn < element.exactTotal)
                return element.Value;
        return T{};
    }

private:
    void AdjustWeight()
    {
        totalWeight = 0;
        for (auto& element : elementList) {
            if (!std::in_range<int>(std::int64_t{totalWeight} + element.Weight))
                throw std::overflow_error("the weights add up to more than an int holds");
            totalWeight += element.Weight;
            element.exactTotal = totalWeight;
            element.AdjustedWeight = static_cast<float>(totalWeight);
        }
    }

    std::optional<std::size_t> TryGetValue(const T& value) const
    {
        for (std::size_t i = 0; i < elementList.size(); ++i)
            if (elementList[i].Value == value)
                return i;
        return std::nullopt;
    }

    [[maybe_unused]] int seed = 0;
    std::vector<WeightedChance<T>> elementList;
    int totalWeight = 0;
};

} // namespace Zorvik::Core::Runtime::WeightedRandomization
