/*
 * Tests, cleans, splits and searches UTF-8 text. Work that depends on what a character is goes
 * through the Text helpers, which decode or decompose the text into code points and encode it
 * again. Simple replacing, splitting and ordinal searching run directly on the bytes, which works
 * because an ASCII byte never occurs inside a longer UTF-8 sequence. The fixed patterns are
 * static, so each is built once, at the first call that needs it.
 */
#include "core/extensions/StringExtension.h"

#include "core/text/Pattern.h"
#include "core/text/Unicode.h"

#include <algorithm>

namespace Zorvik::Core::Runtime::Extensions::StringExtension {

using Text::Pattern;

constexpr std::size_t kNowhere = std::string_view::npos;

bool IsNullOrEmpty(std::string_view str)
{
    return str.empty();
}

std::string RemoveWhitespaces(std::string_view str)
{
    std::string result(str);
    std::erase(result, ' ');
    return result;
}

std::string RemoveAllTypesOfWhitespaces(std::string_view str)
{
    static const Pattern whiteSpace(R"(\s)");
    return whiteSpace.RemoveFrom(str);
}

bool IsNumeric(std::string_view str)
{
    // The anchors make the whole trimmed text count. At least one digit must end it, so "-.5"
    // passes while "5." and "+5" do not.
    static const Pattern number(R"(^-?[0-9]*\.?[0-9]+$)");
    return number.IsFoundIn(Trim(str));
}

bool ContainsNumeric(std::string_view str)
{
    static const Pattern digits("[0-9]+");
    return digits.IsFoundIn(str);
}

std::string ToTitleCase(std::string_view str)
{
    return Text::TitleCase(str);
}

std::string UnPascalCase(std::string_view text)
{
    const std::u32string characters = Text::Decode(text);
    const auto startsWord = [&](std::size_t i) {
        if (i == 0 || !Text::IsUpper(characters[i]) || Text::IsWhiteSpace(characters[i - 1]))
            return false;
        // The last capital of a run belongs to the next word: in "XMLParser" the P is followed by
        // a small letter, so the space goes before it and not before M or L. A digit ends the run
        // too, so "AB1" becomes "A B1". A capital at the very end gets no space after another
        // capital, so "myID" becomes "my ID".
        const bool endsCapitals = i + 1 < characters.size() && !Text::IsUpper(characters[i + 1]) &&
                                  !Text::IsWhiteSpace(characters[i + 1]);
        return !Text::IsUpper(characters[i - 1]) || endsCapitals;
    };

    std::u32string spaced;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (startsWord(i))
            spaced += U' ';
        spaced += characters[i];
    }
    return Text::Encode(spaced);
}

std::string RemoveDiacritics(std::string_view stIn)
{
    std::u32string characters = Text::Decompose(stIn);
    // Decomposing has split "é" into "e" and a combining mark, so erasing the mark leaves the
    // plain letter. Composing afterwards joins again whatever else was split.
    std::erase_if(characters, Text::IsMark);
    return Text::Encode(Text::Compose(characters));
}

char32_t GetAccent(std::string_view stIn)
{
    std::u32string marks = Text::Decompose(stIn);
    std::erase_if(marks, std::not_fn(Text::IsNonSpacingMark));
    return marks.empty() ? 0 : Text::Compose(marks).front();
}

bool IsDiacriticsed(std::string_view stIn)
{
    return std::ranges::any_of(Text::Decompose(stIn), Text::IsNonSpacingMark);
}

std::string FixNewLine(std::string_view str)
{
    std::string result(str);
    // Characters are replaced one for one, so a carriage return with a line feed after it ends up
    // as two line feeds.
    std::ranges::replace(result, '\r', '\n');
    std::ranges::replace(result, '\x03', '\n');
    return result;
}

std::string StripTagsRegex(std::string_view str)
{
    // The lazy `*?` ends each match at the nearest closing bracket, so the text between two tags
    // survives.
    static const Pattern tag("<.*?>");
    return tag.RemoveFrom(str);
}

std::string StripTagsCharArray(std::string_view str)
{
    std::string result;
    bool isInTag = false;
    for (const char character : str) {
        // An opening bracket that is never closed drops the rest: "a<b" gives "a".
        if (character == '<' || character == '>')
            isInTag = character == '<';
        else if (!isInTag)
            result += character;
    }
    return result;
}

std::vector<std::string> Split(std::string_view str, std::string_view separator, SplitOptions splitOptions)
{
    std::vector<std::string> pieces;
    while (true) {
        const std::size_t end = separator.empty() ? kNowhere : str.find(separator);
        // With KeepEmpty, "a,b," gives "a", "b" and an empty piece, and an empty text gives one
        // empty piece; DropEmpty leaves these out.
        if (const auto piece = str.substr(0, end); !piece.empty() || splitOptions == SplitOptions::KeepEmpty)
            pieces.emplace_back(piece);
        // This must come before the prefix is removed, since `end` is then no real position.
        if (end == kNowhere)
            return pieces;
        str.remove_prefix(end + separator.size());
    }
}

int OccurenceCount(std::string_view str, std::string_view val)
{
    if (val.empty())
        throw Text::TextError("an empty text cannot be counted");
    int count = 0;
    for (std::size_t at = str.find(val); at != kNowhere; at = str.find(val, at + 1))
        ++count;
    return count;
}

int NthIndexOf(std::string_view target, std::string_view value, int n)
{
    if (n < 1 || value.empty())
        return -1;
    std::size_t at = target.find(value);
    // The search resumes after the whole match: in "aaaa", "aa" is found at 0 and 2, and a third
    // gives -1. OccurenceCount moves on by one byte and counts 3.
    while (--n > 0 && at != kNowhere)
        at = target.find(value, at + value.size());
    return at == kNowhere ? -1 : static_cast<int>(at);
}

bool Contains(std::string_view str, std::string_view toCheck, Comparison comp)
{
    if (comp == Comparison::Ordinal)
        return str.find(toCheck) != kNowhere;
    if (comp == Comparison::OrdinalIgnoreCase)
        return Text::FoldCase(str).find(Text::FoldCase(toCheck)) != kNowhere;
    return Text::ContainsEquivalent(str, toCheck, comp == Comparison::LocaleIgnoreCase);
}

bool EndsWith(std::string_view a, std::string_view b)
{
    // An empty text on either side always matches.
    return a.ends_with(b) || b.ends_with(a);
}

bool StartsWith(std::string_view a, std::string_view b)
{
    return a.starts_with(b) || b.starts_with(a);
}

bool RegexMatch(std::string_view a, std::string_view b)
{
    return Pattern(a).IsFoundIn(b);
}

} // namespace Zorvik::Core::Runtime::Extensions::StringExtension
