#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text. Positions count bytes. Those that have to tell characters apart throw
/// `Text::TextError` on a text that is not UTF-8.
namespace Zorvik::Core::Runtime::Extensions::StringExtension {

enum class SplitOptions { KeepEmpty, DropEmpty };

/// The last two go by the device's locale, in which different spellings of one letter are equal.
enum class Comparison { Ordinal, OrdinalIgnoreCase, Locale, LocaleIgnoreCase };

/// `str` without the Unicode white space at either end.
std::string_view Trim(std::string_view str);

bool IsNullOrWhitespace(std::string_view str);
bool IsNullOrEmpty(std::string_view str);

/// Removes blanks only.
std::string RemoveWhitespaces(std::string_view str);
std::string RemoveAllTypesOfWhitespaces(std::string_view str);

/// Such as "12", "-0.5" or " .5 ".
bool IsNumeric(std::string_view str);
bool ContainsNumeric(std::string_view str);

std::string ToTitleCase(std::string_view str);

/// "XMLParser" becomes "XML Parser".
std::string UnPascalCase(std::string_view text);

std::string RemoveDiacritics(std::string_view stIn);

/// The first accent as a combining character, or 0.
char32_t GetAccent(std::string_view stIn);
bool IsDiacriticsed(std::string_view stIn);

/// Turns each carriage return and end-of-text character into a line feed.
std::string FixNewLine(std::string_view str);

/// Removes the tags that close on the line on which they open.
std::string StripTagsRegex(std::string_view str);

/// Removes every angle bracket and all that follows an opening one up to the next closing one.
std::string StripTagsCharArray(std::string_view str);

/// An empty separator occurs nowhere.
std::vector<std::string> Split(std::string_view str, std::string_view separator, SplitOptions splitOptions);

/// Counts overlapping occurrences too. An empty `val` throws.
int OccurenceCount(std::string_view str, std::string_view val);

/// Where the `n`th occurrence starts, counting from 1 and without overlaps, or -1.
int NthIndexOf(std::string_view target, std::string_view value, int n);

bool Contains(std::string_view str, std::string_view toCheck, Comparison comp);

/// These two hold either way round: it does not matter which text is the longer.
bool EndsWith(std::string_view a, std::string_view b);
bool StartsWith(std::string_view a, std::string_view b);

/// Whether the regular expression `a` matches somewhere in `b`. A bad one throws `Text::PatternError`.
bool RegexMatch(std::string_view a, std::string_view b);

} // namespace Zorvik::Core::Runtime::Extensions::StringExtension
