#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Bad data. The message reads "file:line: reason".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a YAML file, which remembers where it was written.
struct Node {
    enum class Kind { Empty, Text, List, Map };

    Kind kind = Kind::Empty;
    int line = 1;
    std::shared_ptr<const std::string> file;
    std::string key;         ///< Set on the entries of a map.
    std::string text;        ///< The value, when `kind` is `Text`.
    std::vector<Node> items; ///< The elements of a list or the entries of a map, as written.

    bool IsEmpty() const { return kind == Kind::Empty; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// Each of these refuses a node of another kind. An empty node is an empty list or map.
    const std::string& AsText() const;
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    /// The entry of a map, or null.
    const Node* Find(std::string_view name) const;

    /// Throws a `DataError` that points at this node.
    [[noreturn]] void Refuse(std::string_view reason) const;
};

/// Both throw `DataError`. Aliases and repeated keys are refused.
Node ParseYaml(const std::string& text, std::string fileName);
Node ParseYamlFile(const std::string& path);

} // namespace engine
