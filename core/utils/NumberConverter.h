#pragma once

#include "core/utils/MathUtils.h"

#include <cstdint>
#include <string>

namespace Zorvik::Core::Runtime::Utils {

/// How many characters a number may have before it is shortened: 3, 6, 9 or 12.
enum class NumberLengthType : std::uint8_t { Short = 1, Medium, Long, VeryLong };

/// Writes big numbers for the player to read.
class NumberConverter {
public:
    /// "123,456" while the digits and the sign fit the length, and beyond it "1.23 M", cut and not rounded.
    static std::string ToStringN0(const BigInteger& bigInt, NumberLengthType lengthType);

    /// The units after "T": 0 is "AA", 25 is "ZZ" and 26 is "AAA".
    static std::string ConvertToString(int _number);

private:
    static int GetMaxLength(NumberLengthType lengthType);
    static std::string FormatBigNumberWithComma(std::string _numberStr);
    static std::string FormatBigNumberToWord(int _length, int maxLength, const BigInteger& _number);
    static std::string GetUnit(int a);

    static inline std::string unitBuilder;
    static inline std::string numberBuilder;
    static constexpr int baseCount = 26;
    static constexpr int offset = 'A';
};

} // namespace Zorvik::Core::Runtime::Utils
