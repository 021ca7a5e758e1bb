#pragma once

#include <array>
#include <string_view>

namespace engine {

template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

/// An enumeration gets its names, for data and for text, from a function `NamesOf(E)` beside it (a
/// friend, for one nested in a class) that returns this table.
template <class E, std::size_t Count>
using EnumNames = std::array<EnumName<E>, Count>;

/// Empty for a value that has no name.
template <class E>
constexpr std::string_view NameOf(E value)
{
    for (const auto& entry : NamesOf(E{}))
        if (entry.value == value)
            return entry.name;
    return {};
}

} // namespace engine
