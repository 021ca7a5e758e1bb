#pragma once

#include "engine/device/DateTime.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// What the package needs to know of Unicode and of the device's locale. Texts are UTF-8.
namespace Zorvik::Core::Runtime::Text {

/// A text that is not UTF-8, or that an operation cannot work on.
class TextError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

void RequireUtf8(std::string_view text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

bool IsUpper(char32_t character);
bool IsWhiteSpace(char32_t character);
bool IsMark(char32_t character);
bool IsNonSpacingMark(char32_t character);

/// Normalisation form D.
std::u32string Decompose(std::string_view text);

/// Normalisation form C.
std::u32string Compose(std::u32string_view characters);

/// Character by character, and the same in every locale.
std::u32string FoldCase(std::string_view text);

/// The ASCII form of a domain name, or none for one that breaks the rules of IDNA.
std::optional<std::string> DomainToAscii(std::string_view domain);

// In the device's locale.
std::string TitleCase(std::string_view text);
bool ContainsEquivalent(std::string_view text, std::string_view part, bool ignoresCase);
std::string DecimalPoint();

/// `pattern` is in Unicode's date letters, such as "dd/MMM/yyyy HH:mm:ss".
std::string FormatDate(engine::DateTime date, std::string_view pattern);

} // namespace Zorvik::Core::Runtime::Text
