#include "core/extensions/StringExtension.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

// The game calls only these two. Apart from the rest, they do not make it load the pattern and locale
// libraries.

namespace Zorvik::Core::Runtime::Extensions::StringExtension {

std::string_view Trim(std::string_view str)
{
    std::size_t begin = 0;
    std::size_t end = 0;
    for (std::size_t next = 0; next < str.size();) {
        UChar32 character = 0;
        U8_NEXT(str.data(), next, str.size(), character);
        if (!u_isUWhiteSpace(character))
            end = next;
        else if (begin == end)
            begin = end = next;
    }
    return str.substr(begin, end - begin);
}

bool IsNullOrWhitespace(std::string_view str)
{
    return Trim(str).empty();
}

} // namespace Zorvik::Core::Runtime::Extensions::StringExtension
