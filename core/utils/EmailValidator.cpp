#include "core/utils/EmailValidator.h"

#include "core/text/Unicode.h"

namespace Zorvik::Core::Runtime::Utils {
namespace {

/// A quoted or dotted local part, then a bracketed address or dotted labels.
constexpr std::string_view kAddress =
    R"re(^(?(?=")(".+?(?<!\\)"@)|(([0-9a-z]((\.(?!\.))|[-!#\$%&'\*\+/=\?\^`\{\}\|~\w])*)(?<=[0-9a-z])@)))re"
    R"re((?(?=\[)(\[(\d{1,3}\.){3}\d{1,3}\])|(([0-9a-z][-\w]*[0-9a-z]*\.)+[a-z0-9][\-a-z0-9]{0,22}[a-z0-9]))$)re";

/// The labels backtrack exponentially on an address that nearly fits. One that fits stays far below this.
constexpr std::uint32_t kMatchLimit = 50'000;

} // namespace

bool EmailValidator::IsValidEmail(std::string_view emailString)
{
    static const Text::Pattern domain("(@)(.+)$", {.matchLimit = kMatchLimit});
    static const Text::Pattern address(
        kAddress, {.ignoresCase = true, .spansWholeText = true, .matchLimit = kMatchLimit});

    isInvalid = false;
    try {
        const std::string mapped = domain.Replace(emailString, DomainMapper);
        return !isInvalid && address.IsFoundIn(mapped);
    } catch (const Text::MatchLimitError&) {
        return false;
    }
}

std::string EmailValidator::DomainMapper(const Text::Pattern::Match& match)
{
    const std::optional<std::string> ascii = Text::DomainToAscii(match[2]);
    isInvalid |= !ascii;
    return std::string(match[1]) + ascii.value_or("");
}

} // namespace Zorvik::Core::Runtime::Utils
