/*
 * Reads JSON text into the engine's `Node` tree and builds JSON text, both by way of nlohmann's
 * ordered values, which keep members in the order written. For reading, `ToNode` turns the parsed
 * value into nodes, so the code that reads fields from YAML nodes can take them as well. For
 * writing, `Document` holds one growing value: `Put` places each new value in the container opened
 * last, and `Finish` turns the whole into text.
 */
#include "engine/data/Json.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// Nodes are built and freed by recursion, so a text must not be able to exhaust the stack.
constexpr int kDeepestNesting = 100;
constexpr int kIndent = 4;

Node ToNode(const Json& value, const std::shared_ptr<const std::string>& source)
{
    Node node{.file = source};
    if (value.is_structured()) {
        node.kind = value.is_array() ? Node::Kind::List : Node::Kind::Map;
        for (const auto& item : value.items()) {
            node.items.push_back(ToNode(item.value(), source));
            if (node.IsMap())
                node.items.back().key = item.key();
        }
    } else if (!value.is_null()) {
        node.kind = Node::Kind::Text;
        // Numbers and flags keep their JSON spelling, so 1.5 becomes the text "1.5". Null gets
        // past both branches and leaves the node `Empty`.
        node.text = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return node;
}

} // namespace

Node ParseJson(std::string_view text)
{
    // Runs while the text is being parsed, so a deep text is stopped early. A `DataError` is no
    // `Json::exception` and passes the catch below unchanged.
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting)
            throw DataError("JSON: nested too deeply");
        return true;
    };
    try {
        return ToNode(Json::parse(text, limitNesting), std::make_shared<const std::string>("JSON"));
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("JSON: {}", error.what()));
    }
}

struct JsonWriter::Document {
    Json& Put(Json value)
    {
        if (open.empty())
            return root = std::move(value);
        Json& holder = *open.back();
        return holder.is_array() ? holder.emplace_back(std::move(value)) : holder[key] = std::move(value);
    }

    Json root;
    // Outermost first. Only the last container grows, so the open ones inside their parents do not
    // move and these pointers stay valid.
    std::vector<Json*> open;
    std::string key;
};

JsonWriter::JsonWriter() : document(std::make_unique<Document>()) {}

JsonWriter::~JsonWriter() = default;

void JsonWriter::Nothing()
{
    document->Put(nullptr);
}

void JsonWriter::Flag(bool value)
{
    document->Put(value);
}

void JsonWriter::Whole(std::int64_t value)
{
    document->Put(value);
}

void JsonWriter::Number(float value)
{
    // By way of its shortest text, or 0.1 would be written as 0.10000000149011612.
    Number(std::isfinite(value) ? Json::parse(fmt::format("{}", value)).get<double>() : double{value});
}

void JsonWriter::Number(double value)
{
    // The library would write NaN or infinity as null without complaint.
    if (!std::isfinite(value))
        throw DataError(fmt::format("JSON: {} cannot be written", value));
    document->Put(value);
}

void JsonWriter::Text(std::string_view value)
{
    document->Put(value);
}

void JsonWriter::BeginList()
{
    document->open.push_back(&document->Put(Json::array()));
}

void JsonWriter::BeginRecord()
{
    document->open.push_back(&document->Put(Json::object()));
}

void JsonWriter::Key(std::string_view name)
{
    document->key = name;
}

void JsonWriter::End()
{
    if (document->open.empty())
        throw std::logic_error("no list or record is open");
    document->open.pop_back();
}

std::string JsonWriter::Finish(bool isIndented) const
{
    // `dump` throws on text that is not valid UTF-8, so that is refused here and not in `Text`.
    try {
        return document->root.dump(isIndented ? kIndent : -1);
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("JSON: {}", error.what()));
    }
}

} // namespace engine
