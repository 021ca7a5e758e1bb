#pragma once

#include "core/text/Pattern.h"

namespace Zorvik::Core::Runtime::Utils {

/// Tests the form of e-mail addresses.
class EmailValidator {
public:
    /// The domain may be in any script.
    static bool IsValidEmail(std::string_view emailString);

private:
    static std::string DomainMapper(const Text::Pattern::Match& match);

    static inline bool isInvalid = false; ///< The domain of the address under test has no ASCII form.
};

} // namespace Zorvik::Core::Runtime::Utils
