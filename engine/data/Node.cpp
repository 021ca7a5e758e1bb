/*
 * Parses YAML into a tree of `Node` and gives checked access to it. `ParseYamlFile` reads the
 * bytes and passes them to `ParseYaml`, where the yaml-cpp parser sends its events to a
 * `TreeGrower`. The grower keeps a stack of open lists and maps and one waiting key, which it
 * joins with the value that follows. Nodes share the file's name and hold their own line, so
 * `Refuse` can still point at the place long after parsing.
 */
#include "engine/data/Node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace engine {
namespace {

/// Grows a tree of nodes from the parser's events, which is much quicker than the library's own tree.
class TreeGrower final : public YAML::EventHandler {
public:
    explicit TreeGrower(std::string fileName)
    {
        root.file = std::make_shared<const std::string>(std::move(fileName));
    }

    Node root;

private:
    static constexpr std::size_t kMostDepth = 100;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(mark, Node::Kind::Empty); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override
    {
        At(mark).Refuse("aliases are not supported");
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                         YAML::EmitterStyle::value) override
    {
        open.push_back(&Add(mark, Node::Kind::List));
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                    YAML::EmitterStyle::value) override
    {
        open.push_back(&Add(mark, Node::Kind::Map));
    }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t,
                  const std::string& text) override
    {
        if (!IsKeyNext()) {
            Add(mark, Node::Kind::Text).text = text;
            return;
        }
        if (open.back()->Find(text))
            At(mark).Refuse(fmt::format("'{}' is given twice", text));
        // The entry keeps the key's line. For `a: 1` the scalar `a` waits here, and the scalar `1`
        // then completes it in `Add` as one node with that key and text.
        entry = At(mark);
        entry->key = text;
    }

    bool IsKeyNext() const { return !open.empty() && open.back()->IsMap() && !entry; }
    // The parser counts lines from 0, messages count from 1.
    Node At(const YAML::Mark& mark) const { return {.line = mark.line + 1, .file = root.file}; }

    Node& Add(const YAML::Mark& mark, Node::Kind kind)
    {
        // Keys are taken in `OnScalar` alone, so a null, list or map that arrives in a key's place
        // ends here.
        if (IsKeyNext())
            At(mark).Refuse("a key must be plain text");
        if (open.size() > kMostDepth)
            At(mark).Refuse("nested too deeply");
        Node node = entry ? *std::exchange(entry, std::nullopt) : At(mark);
        node.kind = kind;
        // The innermost container gains an item but does not move itself, so the pointers in
        // `open` hold.
        return open.empty() ? root = std::move(node) : open.back()->items.emplace_back(std::move(node));
    }

    void Close()
    {
        // This may move the items, but none of them is open any more, so `open` has no pointer to
        // them.
        open.back()->items.shrink_to_fit();
        open.pop_back();
    }

    std::vector<Node*> open;
    std::optional<Node> entry; ///< A key that still waits for its value.
};

} // namespace

const std::string& Node::AsText() const
{
    if (!IsText())
        Refuse("expected a single value");
    return text;
}

const std::vector<Node>& Node::AsList() const
{
    if (!IsList() && !IsEmpty())
        Refuse("expected a list");
    return items;
}

const std::vector<Node>& Node::AsMap() const
{
    if (!IsMap() && !IsEmpty())
        Refuse("expected a map");
    return items;
}

const Node* Node::Find(std::string_view name) const
{
    // `AsMap` throws for a text or a list, so a null result means just that the entry is absent.
    const auto found = std::ranges::find(AsMap(), name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

void Node::Refuse(std::string_view reason) const
{
    throw DataError(fmt::format("{}:{}: {}", file ? *file : "(no file)", line, reason));
}

Node ParseYaml(const std::string& text, std::string fileName)
{
    TreeGrower grower(std::move(fileName));
    try {
        std::istringstream stream(text);
        // Reads the first document only. If there is none, no node is added and the root stays
        // `Empty`.
        YAML::Parser(stream).HandleNextDocument(grower);
    } catch (const YAML::Exception& error) {
        Node{.line = error.mark.line + 1, .file = grower.root.file}.Refuse(error.msg);
    }
    return std::move(grower.root);
}

Node ParseYamlFile(const std::string& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw DataError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    Node root = ParseYaml(text.str(), path);
    if (root.IsEmpty())
        root.Refuse("the file is empty");
    return root;
}

} // namespace engine
