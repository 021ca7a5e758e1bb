#pragma once

#include "engine/math/RandomGenerator.h"

#include <algorithm>
#include <optional>
#include <vector>

/// Operations on lists. Those that draw use the engine's generator.
namespace Zorvik::Core::Runtime::Extensions::IListExtensions {

template <class T>
bool IsNullOrEmpty(const std::vector<T>& list)
{
    return list.empty();
}

template <class T>
bool IsNullOrEmpty(const std::optional<std::vector<T>>& list)
{
    return !list || list->empty();
}

/// Every order is equally likely.
template <class T>
void Shuffle(std::vector<T>& ts)
{
    const int count = static_cast<int>(ts.size());
    for (int i = 0; i < count - 1; ++i)
        std::iter_swap(ts.begin() + i, ts.begin() + engine::Random().Range(i, count));
}

/// Draws until `selector` accepts an element, and settles for the last one after `randomCountMax` draws.
/// An empty list gives a default `T`.
template <class T, class Selector>
T GetRandomItemInList(const std::vector<T>& itemList, int randomCountMax, Selector selector)
{
    if (itemList.empty())
        return T{};
    for (int attempts = 1;; ++attempts) {
        const T& item = engine::Random().Pick(itemList);
        if (selector(item) || attempts >= randomCountMax)
            return item;
    }
}

/// Appends everything, duplicates too; `AddRangeNoDuplicate2` is the one that leaves them out.
template <class T>
void AddRangeNoDuplicate(std::vector<T>& itemList, const std::vector<T>& addedList)
{
    // By position, since the two may be one list.
    for (std::size_t i = 0, count = addedList.size(); i < count; ++i)
        itemList.push_back(addedList[i]);
}

template <class T>
void AddRangeNoDuplicate2(std::vector<T>& itemList, const std::vector<T>& addedList)
{
    for (const T& item : addedList)
        if (std::find(itemList.begin(), itemList.end(), item) == itemList.end())
            itemList.push_back(item);
}

/// If `isAddList`, appends `value`; a list that is full loses its first value for it.
void AddValueToList(std::vector<int>& itemList, int maximumListCount, bool isAddList, int value);

} // namespace Zorvik::Core::Runtime::Extensions::IListExtensions
