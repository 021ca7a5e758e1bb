#pragma once

#include "core/extensions/IListExtensions.h"

#include <fmt/format.h>

#include <ranges>
#include <string>

/// Operations on arrays, lists and dictionaries. Those that draw use the engine's generator.
namespace Zorvik::Core::Runtime::Extensions::ArrayAndListExtensions {

using IListExtensions::AddRangeNoDuplicate;
using IListExtensions::AddRangeNoDuplicate2;
using IListExtensions::AddValueToList;
using IListExtensions::GetRandomItemInList;
using IListExtensions::Shuffle;

/// Shuffles into a single cycle, so that no element keeps its place.
template <std::ranges::random_access_range Array>
void ShuffleArray(Array&& array)
{
    const auto first = std::ranges::begin(array);
    for (int n = static_cast<int>(std::ranges::size(array)) - 1; n >= 1; --n)
        std::iter_swap(first + n, first + engine::Random().Range(0, n));
}

template <class T>
void ShuffleList(std::vector<T>& list)
{
    ShuffleArray(list);
}

/// An empty array or list throws.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> GetRandomElement(const List& list)
{
    return engine::Random().Pick(list);
}

template <std::ranges::sized_range Collection>
bool IsNullOrEmpty(const Collection& collection)
{
    return std::ranges::empty(collection);
}

template <std::ranges::sized_range Collection>
bool IsNullOrEmpty(const std::optional<Collection>& collection)
{
    return !collection || IsNullOrEmpty(*collection);
}

template <std::ranges::range List>
std::string ToString(const List& list, std::string_view separator)
{
    return fmt::format("{}", fmt::join(list, separator));
}

template <std::ranges::range List>
std::string ToString(const List& list, char separator)
{
    return ToString(list, std::string_view(&separator, 1));
}

} // namespace Zorvik::Core::Runtime::Extensions::ArrayAndListExtensions
