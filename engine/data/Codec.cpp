/*
 * Converts parsed nodes into plain values and resolves the names in them to objects, components
 * and assets. Text that does not fit is refused at its node, so callers never go on with a partly
 * read number or a null reference. Object names are searched outwards from the owner in the
 * context, while assets are found through the location of their type and loaded on demand.
 */
#include "engine/data/Codec.h"

#include "engine/data/AssetLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Succeeds only if the number uses up the whole text, so "12px" and "" both fail, as does a value
// too large for the type. `base` is passed on for integers, such as 16 for colours.
template <class Number, class... Base>
bool Parse(std::string_view text, Number& value, Base... base)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc() && result.ptr == end;
}

template <class Number>
void ReadNumber(const Node& node, Number& value, std::string_view what)
{
    // The finite check matters for floating point, where `from_chars` also accepts "inf" and
    // "nan".
    if (!Parse(node.AsText(), value) || !std::isfinite(value))
        node.Refuse(fmt::format("'{}' is not {}", node.text, what));
}

template <class Vector>
void ReadVector(const Node& node, Vector& value)
{
    if (node.IsText()) {
        value = Vector(ReadValue<float>(node));
        return;
    }
    if (std::ssize(node.AsList()) != Vector::length())
        node.Refuse(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i)
        ReadPlain(node.items[i], value[i]);
}

// Gives null when nothing has the name, which lets the caller widen its search, but an ambiguous
// name is refused at once.
SceneObject* NearestBelow(const SceneObject& scope, std::string_view name, const Node& node)
{
    const SceneObject::Match match = scope.FindNearest(name);
    if (match.isAmbiguous)
        node.Refuse(fmt::format("several objects are named '{}'", name));
    return match.object;
}

SceneObject* NearestAround(const ReadContext& context, std::string_view name, const Node& node)
{
    // Each scope is tried itself, then what lies below it, before moving to its parent. A near
    // match therefore hides farther ones of the same name, and two equal matches near by are
    // refused even if a wider search would find more.
    for (SceneObject* scope = context.owner; scope; scope = scope->Parent().Get()) {
        if (scope->Name() == name)
            return scope;
        if (SceneObject* found = NearestBelow(*scope, name, node))
            return found;
    }
    return context.seesScene ? Scenes().FindObject(name).Get() : nullptr;
}

} // namespace

void ReadPlain(const Node& node, bool& value)
{
    value = node.AsText() == "true";
    if (!value && node.text != "false")
        node.Refuse(fmt::format("'{}' is neither true nor false", node.text));
}

void ReadPlain(const Node& node, int& value)
{
    ReadNumber(node, value, "a whole number");
}

void ReadPlain(const Node& node, std::int64_t& value)
{
    ReadNumber(node, value, "a whole number");
}

void ReadPlain(const Node& node, float& value)
{
    ReadNumber(node, value, "a number");
}

void ReadPlain(const Node& node, double& value)
{
    ReadNumber(node, value, "a number");
}

void ReadPlain(const Node& node, std::string& value)
{
    value = node.AsText();
}

void ReadPlain(const Node& node, Vec2& value)
{
    ReadVector(node, value);
}

void ReadPlain(const Node& node, Vec3& value)
{
    ReadVector(node, value);
}

void ReadPlain(const Node& node, Vec4& value)
{
    ReadVector(node, value);
}

void ReadPlain(const Node& node, Color& value)
{
    if (node.IsList()) {
        // Three numbers get an alpha of 1. Any other count is read as a `Vec4`, which refuses all
        // but four.
        value = Color::FromVector(node.items.size() == 3 ? Vec4(ReadValue<Vec3>(node), 1)
                                                         : ReadValue<Vec4>(node));
        return;
    }
    // "#ff8800" is extended to "#ff8800ff", so both forms parse as eight hex digits. The shifts
    // then yield 255, 136, 0 and 255, which become about 1, 0.53, 0 and 1.
    const std::string text = node.text.size() == 7 ? node.text + "ff" : node.text;
    std::uint32_t bits = 0;
    if (text.size() != 9 || text[0] != '#' || !Parse(std::string_view(text).substr(1), bits, 16))
        node.Refuse("expected a colour such as \"#ff8800\", in quotes");
    value = Color::FromVector(Vec4(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255) / 255.0f);
}

void ReadPlain(const Node& node, LayerMask& value)
{
    value = {};
    // Layers 0 and 3 give 1 | 8 = 9. A repeated name changes nothing, and an empty list leaves the
    // mask empty.
    for (const Node& name : node.AsList())
        value.bits |= 1U << Assets().ProjectInfo().ReadLayer(name);
}

SceneObject& ResolveObject(const Node& node, const ReadContext& context)
{
    if (node.IsMap()) {
        const Node* name = node.Find("template");
        if (!name || node.items.size() != 1)
            node.Refuse("expected an object's name or {template: Name}");
        const Ref<SceneObject> found = Assets().FindTemplate(name->AsText());
        if (!found)
            node.Refuse(fmt::format("unknown template '{}'", name->text));
        return *found;
    }

    SceneObject* object = context.owner;
    const std::string_view path = node.AsText();
    // Only the first part of a path is searched for around the owner; later parts must lie below
    // the object reached so far. "../Gun/Muzzle" goes to the parent, then finds "Gun" below it and
    // "Muzzle" below that. A part that finds nothing ends the loop with null.
    for (std::size_t begin = 0, end = 0; object && end != std::string_view::npos; begin = end + 1) {
        end = path.find('/', begin);
        const std::string_view name = path.substr(begin, end - begin);
        if (name == "..")
            object = object->Parent().Get();
        else if (name != ".")
            object = begin == 0 ? NearestAround(context, name, node) : NearestBelow(*object, name, node);
    }
    if (!object)
        node.Refuse(fmt::format("there is no object '{}'", path));
    return *object;
}

Entity& ResolveEntity(const Node& node, const ReadContext& context, const std::type_info& type,
                      bool (*fits)(Entity&))
{
    SceneObject& object = ResolveObject(node, context);
    // The object itself is tried before its components, so a reference to a type that the object
    // fits never reaches them.
    if (fits(object))
        return object;
    for (const auto& component : object.Components())
        if (fits(*component))
            return *component;
    node.Refuse(fmt::format("'{}' has no {}", object.Name(), TypeName(type)));
}

DataAsset& ResolveAsset(const Node& node, const std::type_info& id)
{
    const TypeInfo& type = Types().Get(id);
    // An asset written in place is its own definition and gets an empty name.
    if (node.IsMap())
        return Assets().LoadAsset(type, node, {});
    const Node* definition = Assets().FindDefinition(type.location, node.AsText());
    if (!definition)
        node.Refuse(fmt::format("unknown {} '{}'", type.name, node.text));
    return Assets().LoadAsset(type, *definition, node.text);
}

} // namespace engine
