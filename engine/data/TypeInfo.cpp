/*
 * Carries out what a type's `Description` lists: it reads, checks, copies and writes the fields of
 * an owner. The owner is an untyped pointer; each field locates its value inside it and leaves the
 * work to the functions of the field's type. `Read` takes several layers of data for one owner,
 * and `Inherit` takes over a base's entries by wrapping them in an upcast. The name functions turn
 * type ids into readable text for messages and lookups.
 */
#include "engine/data/TypeInfo.h"

#include "engine/data/WriteValue.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

namespace engine {
namespace {

const Node* FindLast(std::span<const Node* const> layers, std::string_view name)
{
    // The last layer that has the name supplies the whole value; lists or maps from two layers are
    // not merged.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
        if (const Node* found = (*layer)->Find(name))
            return found;
    return nullptr;
}

} // namespace

const FieldInfo* Description::FindField(std::string_view name) const
{
    const auto found = std::ranges::find(fields, name, &FieldInfo::name);
    return found == fields.end() ? nullptr : &*found;
}

const OperationInfo* Description::FindOperation(std::string_view name) const
{
    const auto found = std::ranges::find(operations, name, &OperationInfo::name);
    return found == operations.end() ? nullptr : &*found;
}

void Description::Read(std::span<const Node* const> layers, void* owner, const ReadContext& context,
                       std::string_view ignored) const
{
    // Every layer is searched for unknown names before any field is set, so a misspelt name is
    // refused even where a later layer would win.
    for (const Node* layer : layers)
        for (const Node& entry : layer->AsMap())
            if ((ignored.empty() || entry.key != ignored) && !FindField(entry.key))
                entry.Refuse(fmt::format("unknown field '{}'", entry.key));

    for (const FieldInfo& field : fields) {
        const Node* value = FindLast(layers, field.name);
        // A blank value or an empty list does not satisfy a required field. As the last layer
        // decides, an override that blanks the field is refused even if the template filled it.
        const bool isGiven = value && !value->IsEmpty() && !(value->IsList() && value->items.empty());
        if (field.isRequired && !isGiven)
            (value ? value : layers.back())->Refuse(fmt::format("the field '{}' is required", field.name));
        // A field that no layer mentions keeps the value the owner already has.
        if (value)
            field.type->read(*value, field.locate(owner), context);
    }
}

void Description::Check(const Node& where, void* owner) const
{
    for (const CheckInfo& check : checks)
        if (!check.holds(owner))
            where.Refuse(check.problem);
}

void Description::Copy(const void* from, void* to, const CloneMap& clones) const
{
    for (const FieldInfo& field : fields)
        field.type->copy(field.locate(const_cast<void*>(from)), field.locate(to), clones);
}

void Description::Write(const void* owner, JsonWriter& json) const
{
    json.BeginRecord();
    for (const FieldInfo& field : fields) {
        json.Key(field.name);
        field.type->write(field.locate(const_cast<void*>(owner)), json);
    }
    json.End();
}

// `upcast` must turn a pointer to the inheriting type into one to the base, as the two addresses
// can differ. The base's own entries must be complete by now: only those present are taken over,
// and the wrappers refer to them in place.
void Description::Inherit(const Description& base, const std::type_info& baseType, void* (*upcast)(void*))
{
    bases.push_back(&baseType);
    bases.insert(bases.end(), base.bases.begin(), base.bases.end());

    // Descriptions are statics, so the base's entries can be referred to for good.
    for (const FieldInfo& field : base.fields)
        fields.push_back({field.name, field.isRequired, field.type,
                          [&field, upcast](void* owner) { return field.locate(upcast(owner)); }});
    for (const CheckInfo& check : base.checks)
        checks.push_back(
            {check.problem, [&check, upcast](void* owner) { return check.holds(upcast(owner)); }});
    for (const MemberInfo& member : base.members) {
        if (member.isStatic)
            continue;
        MemberInfo& own = members.emplace_back(member);
        own.get = [&member, upcast](void* owner) { return member.get(upcast(owner)); };
        // An empty setter stays empty. Wrapped, it would look usable and throw when called.
        if (member.set)
            own.set = [&member, upcast](void* owner, const std::any& value) {
                member.set(upcast(owner), value);
            };
    }
    for (const OperationInfo& operation : base.operations) {
        // The argument is prepared once, and the resulting call can then run on many owners.
        const auto prepare = [&operation, upcast](const Node* argument) {
            return [call = operation.prepare(argument), upcast](void* owner) { call(upcast(owner)); };
        };
        operations.push_back({operation.name, operation.takesArgument, prepare});
    }
}

std::string TypeName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    // The demangler gives null when it fails, and the raw name is used instead.
    return name ? name.get() : type.name();
}

std::string DottedTypeName(const std::type_info& type)
{
    std::string name = TypeName(type);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

void RefuseToWrite(const std::type_info& type)
{
    throw DataError(fmt::format("JSON: a value of type {} cannot be written", TypeName(type)));
}

} // namespace engine
