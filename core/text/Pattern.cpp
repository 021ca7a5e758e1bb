/*
 * Wraps PCRE2 for searching and replacing in UTF-8 text. The constructor compiles the expression
 * once, and the public searches check the encoding of their text and then go through `Find`, which
 * runs a single match from a given byte. A match consists of views into the caller's text, so it
 * is good only as long as that text. Bad encoding surfaces as `TextError`, which is no
 * `PatternError`; a handler for one does not catch the other.
 */
#include "core/text/Pattern.h"

#include "core/text/Unicode.h"

#include <fmt/core.h>

// Has to precede the include: pcre2.h needs it to map its generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>

namespace Zorvik::Core::Runtime::Text {
namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// An empty view may hold a null pointer, which is swapped here for one that can be read.
PCRE2_SPTR BytesOf(std::string_view text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data());
}

std::string MessageOf(int error)
{
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

Owned<pcre2_code> Compile(std::string_view expression, const PatternOptions& options)
{
    RequireUtf8(expression);

    // `\C` could end a match in the middle of a character.
    const std::uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_NEVER_BACKSLASH_C |
                                (options.ignoresCase ? PCRE2_CASELESS : 0) |
                                (options.spansWholeText ? PCRE2_ANCHORED | PCRE2_ENDANCHORED : 0);
    int error = 0;
    // Counts bytes, not characters: the unclosed group in `é(` is reported at 3, since `é` takes
    // two bytes.
    PCRE2_SIZE offset = 0;
    Owned<pcre2_code> code(
        pcre2_compile(BytesOf(expression), expression.size(), flags, &error, &offset, nullptr),
        pcre2_code_free);
    if (!code)
        throw PatternError(fmt::format("bad pattern '{}' at {}: {}", expression, offset, MessageOf(error)));
    return code;
}

} // namespace

// Defined here so that the header need not include pcre2.h.
struct Pattern::Compiled {
    Owned<pcre2_code> code;
    Owned<pcre2_match_context> limits{pcre2_match_context_create(nullptr), pcre2_match_context_free};
};

Pattern::Pattern(std::string_view expression, const PatternOptions& options)
    : compiled(std::make_unique<const Compiled>(Compiled{Compile(expression, options)}))
{
    // Without a limit of its own, a pattern runs under PCRE2's default one.
    if (options.matchLimit)
        pcre2_set_match_limit(compiled->limits.get(), *options.matchLimit);
}

// Placed after `Compiled`, because `unique_ptr` can delete only a complete type.
Pattern::~Pattern() = default;

bool Pattern::IsFoundIn(std::string_view text) const
{
    RequireUtf8(text);
    return Find(text, 0, 0).has_value();
}

// Copies the stretch before each match, then the replacement, and at last the tail. With `a+`
// replaced by "x" in "baac", the match starts at 1 and is 2 long, so "b" and "x" are appended,
// `done` becomes 3, and the tail "c" gives "bxc". `PCRE2_NOTEMPTY` makes `done` advance each time,
// without which an empty match would loop forever. `Find` gets the whole text and an offset, so
// that a lookbehind can still see what precedes `done`.
std::string Pattern::Replace(std::string_view text,
                             const std::function<std::string(const Match&)>& replacement) const
{
    RequireUtf8(text);
    std::string result;
    std::size_t done = 0;
    while (const auto match = Find(text, done, PCRE2_NOTEMPTY)) {
        const std::size_t start = match->front().data() - text.data();
        result.append(text.substr(done, start - done)).append(replacement(*match));
        done = start + match->front().size();
    }
    return result.append(text.substr(done));
}

std::string Pattern::RemoveFrom(std::string_view text) const
{
    return Replace(text, [](const Match&) { return std::string(); });
}

// The callers check the encoding once; checking it for every match would take quadratic time.
std::optional<Pattern::Match> Pattern::Find(std::string_view text, std::size_t from,
                                            std::uint32_t flags) const
{
    // Sized from the pattern, so there is room for all its groups and a match never returns 0 for
    // lack of it.
    const Owned<pcre2_match_data> data(pcre2_match_data_create_from_pattern(compiled->code.get(), nullptr),
                                       pcre2_match_data_free);
    const int result = pcre2_match(compiled->code.get(), BytesOf(text), text.size(), from,
                                   flags | PCRE2_NO_UTF_CHECK, data.get(), compiled->limits.get());
    if (result == PCRE2_ERROR_NOMATCH)
        return std::nullopt;
    // This code is negative too, so it must be tested before the general case.
    if (result == PCRE2_ERROR_MATCHLIMIT)
        throw MatchLimitError(MessageOf(result));
    if (result < 0)
        throw PatternError(MessageOf(result));

    // `result` is one more than the highest group that took part, and may fall short of the count.
    // For `(a)|(b)(c)?` there are 4 entries: "a" returns 2, leaving groups 2 and 3 as empty views,
    // and "b" returns 3 with group 1 unset and skipped.
    Match match(pcre2_get_ovector_count(data.get()));
    const PCRE2_SIZE* edges = pcre2_get_ovector_pointer(data.get());
    for (int group = 0; group < result; ++group, edges += 2)
        if (edges[0] != PCRE2_UNSET)
            match[group] = text.substr(edges[0], edges[1] - edges[0]);
    return match;
}

} // namespace Zorvik::Core::Runtime::Text
