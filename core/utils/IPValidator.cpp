/*
 * Looks for an IPv4 address in a text with one regular expression.
 */
#include "core/utils/IPValidator.h"

#include "core/text/Pattern.h"

namespace Zorvik::Core::Runtime::Utils::IPValidator {

bool IsValidIPAddress(std::string_view str)
{
    // Built once, at the first call. The `\b` at both ends stops a match inside longer digits, so
    // a last number of 256 doesn't pass as 25.
    static const Text::Pattern address(R"(\b(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?))"
                                       R"(\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?))"
                                       R"(\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?))"
                                       R"(\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\b)");
    return address.IsFoundIn(str);
}

} // namespace Zorvik::Core::Runtime::Utils::IPValidator
