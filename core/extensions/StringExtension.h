#pragma once

#include <string_view>

/// Operations on UTF-8 text.
namespace Zorvik::Core::Runtime::Extensions::StringExtension {

/// `str` without the Unicode white space at either end.
std::string_view Trim(std::string_view str);

bool IsNullOrWhitespace(std::string_view str);

} // namespace Zorvik::Core::Runtime::Extensions::StringExtension
