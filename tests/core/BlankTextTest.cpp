/*
 * Checks trimming and the blank test together: a text counts as blank exactly when its trimmed
 * form is empty.
 */
#include "core/extensions/StringExtension.h"

#include <gtest/gtest.h>

using namespace Zorvik::Core::Runtime::Extensions;

TEST(BlankText, KnowsUnicodeWhiteSpaceAndSurvivesBrokenBytes)
{
    // U+200B is not white space in Unicode, and the cut-off sequence must stay whole.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {" \t\r\n\u00a0\u2028\u3000", ""},
        {"\u2003a b\u0085 ", "a b"},
        {"\u200b", "\u200b"},
        {" \xe2\x80", "\xe2\x80"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(StringExtension::Trim(text), trimmed);
        EXPECT_EQ(StringExtension::IsNullOrWhitespace(text), trimmed.empty()) << text;
    }
}
