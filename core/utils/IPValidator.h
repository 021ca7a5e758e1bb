#pragma once

#include <string_view>

namespace Zorvik::Core::Runtime::Utils::IPValidator {

/// Whether a dotted address of four numbers up to 255 stands anywhere in `str`.
bool IsValidIPAddress(std::string_view str);

} // namespace Zorvik::Core::Runtime::Utils::IPValidator
