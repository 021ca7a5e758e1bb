#pragma once

#include <optional>
#include <vector>

/// Operations on lists.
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

} // namespace Zorvik::Core::Runtime::Extensions::IListExtensions
