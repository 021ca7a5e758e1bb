#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zorvik::Core::Runtime::Text {

/// An expression that does not compile, or a search that cannot be completed.
class PatternError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The search has taken more steps than it was allowed.
class MatchLimitError : public PatternError {
public:
    using PatternError::PatternError;
};

struct PatternOptions {
    bool ignoresCase = false;
    bool spansWholeText = false; ///< `$` alone lets a final line break pass.
    std::optional<std::uint32_t> matchLimit;
};

/// A compiled regular expression over UTF-8 text, whose classes such as `\w` follow Unicode.
class Pattern {
public:
    /// The whole match, then each group.
    using Match = std::vector<std::string_view>;

    explicit Pattern(std::string_view expression, const PatternOptions& options = {});
    ~Pattern();

    bool IsFoundIn(std::string_view text) const;

    /// `text` with every match that is not empty replaced by what `replacement` makes of it.
    std::string Replace(std::string_view text,
                        const std::function<std::string(const Match&)>& replacement) const;

    std::string RemoveFrom(std::string_view text) const;

private:
    struct Compiled;

    std::optional<Match> Find(std::string_view text, std::size_t from, std::uint32_t flags) const;

    std::unique_ptr<const Compiled> compiled;
};

} // namespace Zorvik::Core::Runtime::Text
