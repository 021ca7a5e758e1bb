/*
 * Turns a big integer into short readable text. `ToStringN0` picks between grouping the digits
 * with commas and scaling the number down to a unit by the length of its decimal text, sign
 * included. The two static builders are reused from call to call.
 */
#include "core/utils/NumberConverter.h"

#include "core/text/Unicode.h"

#include <fmt/core.h>

namespace Zorvik::Core::Runtime::Utils {
namespace {

constexpr int kGroupDigits = 3;

} // namespace

std::string NumberConverter::ToStringN0(const BigInteger& bigInt, NumberLengthType lengthType)
{
    const std::string digits = bigInt.get_str();
    const int length = static_cast<int>(digits.size());
    const int maxLength = GetMaxLength(lengthType);
    return length <= maxLength ? FormatBigNumberWithComma(digits)
                               : FormatBigNumberToWord(length, maxLength, bigInt);
}

std::string NumberConverter::ConvertToString(int _number)
{
    // One letter is repeated rather than counted in base 26: 27 gives 27 / 26 + 2 = 3 times the
    // letter at 1, "BBB".
    const int repeats = std::max(_number / baseCount + 2, 0);
    return unitBuilder.assign(repeats, static_cast<char>(offset + _number % baseCount));
}

int NumberConverter::GetMaxLength(NumberLengthType lengthType)
{
    switch (lengthType) {
    case NumberLengthType::Medium: return 6;
    case NumberLengthType::Long: return 9;
    case NumberLengthType::VeryLong: return 12;
    default: return 3;
    }
}

std::string NumberConverter::FormatBigNumberWithComma(std::string _numberStr)
{
    const int firstDigit = _numberStr.starts_with('-') ? 1 : 0;
    // Works from the right so that the places still to come don't shift, and stops short of the
    // sign: "-123456" becomes "-123,456".
    for (auto at = std::ssize(_numberStr) - kGroupDigits; at > firstDigit; at -= kGroupDigits)
        _numberStr.insert(at, 1, ',');
    return _numberStr;
}

std::string NumberConverter::FormatBigNumberToWord(int _length, int /*maxLength*/, const BigInteger& _number)
{
    const int unit = (_length - 1) / kGroupDigits;
    // Keeps two decimals as whole hundredths: 1234567 has length 7, so unit 2, and dividing by
    // 10^4 leaves 123, later 1.23.
    const BigInteger hundredths = _number / MathUtils::PowBigInt(10, kGroupDigits * unit - 2);

    // Five digits at most, so the shortest text of the quotient is exact and needs no grouping.
    numberBuilder.clear();
    fmt::format_to(std::back_inserter(numberBuilder), "{} ", static_cast<float>(hundredths.get_si()) / 100);
    // A plain `{}` in fmt ignores the locale, hence the swap of the decimal point.
    if (const std::size_t point = numberBuilder.find('.'); point != std::string::npos)
        numberBuilder.replace(point, 1, Text::DecimalPoint());
    return numberBuilder += GetUnit(unit);
}

std::string NumberConverter::GetUnit(int a)
{
    switch (a) {
    case 1: return "K";
    case 2: return "M";
    case 3: return "B";
    case 4: return "T";
    default: return ConvertToString(a - 5);
    }
}

} // namespace Zorvik::Core::Runtime::Utils
