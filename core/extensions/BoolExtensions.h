/*
 * Turns a truth value into its opposite, a number, text or one of two given values.
 */
#pragma once

#include <string>

/// Operations on truth values.
namespace Zorvik::Core::Runtime::Extensions::BoolExtensions {

constexpr bool IsTrue(bool item)
{
    return item;
}
constexpr bool IsFalse(bool item)
{
    return !item;
}
constexpr bool Toggle(bool item)
{
    return !item;
}
constexpr int ToInt(bool item)
{
    return item ? 1 : 0;
}
constexpr std::string_view ToLowerString(bool item)
{
    return item ? "true" : "false";
}

// Copies the chosen text, so the result does not depend on the views' lifetime.
inline std::string ToString(bool item, std::string_view trueString, std::string_view falseString)
{
    return std::string(item ? trueString : falseString);
}

// Both values must have the same type, as in `ToType(isOn, 1, 0)`.
template <class T>
T ToType(bool item, T trueValue, T falseValue)
{
    return item ? trueValue : falseValue;
}

} // namespace Zorvik::Core::Runtime::Extensions::BoolExtensions
