/*
 * Holds the component and asset classes and finds them by name or by C++ type. Registration sets a
 * module name, then appends each type to one deque, lists it under that module and indexes it in
 * both maps. Lookups point into that deque and give null for a stranger, except `Get`, which
 * throws.
 */
#include "engine/data/TypeRegistry.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

const TypeInfo* TypeRegistry::Find(std::string_view name) const
{
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& id) const
{
    const auto found = byId.find(id.name());
    return found == byId.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(const std::type_info& id) const
{
    const TypeInfo* type = Find(id);
    if (!type)
        throw std::logic_error(TypeName(id) + " is not a registered type");
    return *type;
}

const ModuleInfo* TypeRegistry::FindModule(std::string_view name) const
{
    const auto found = std::ranges::find(modules, name, &ModuleInfo::name);
    return found == modules.end() ? nullptr : &*found;
}

// A module gets its entry with its first type or resource, and beginning it again later continues
// that entry.
ModuleInfo& TypeRegistry::CurrentModule()
{
    const auto found = std::ranges::find(modules, module, &ModuleInfo::name);
    return found == modules.end() ? modules.emplace_back(ModuleInfo{module}) : *found;
}

void TypeRegistry::Insert(std::string_view name, TypeInfo::Kind kind, std::string_view location,
                          const std::type_info& id, const Description& description,
                          std::unique_ptr<Entity> (*create)())
{
    if (Find(name))
        throw std::logic_error("two types are registered as " + std::string(name));
    // A deque keeps its elements in place as it grows at the end, so the pointers and the name
    // view stored below stay valid.
    types.push_back({std::string(name), module, kind, std::string(location), &id, &description, create});
    const TypeInfo& type = types.back();
    CurrentModule().types.push_back(&type);
    byName.emplace(type.name, &type);
    // An existing key is left alone, so a class added under two names is found by its id as the
    // first.
    byId.emplace(id.name(), &type);
}

TypeRegistry& Types()
{
    return The<TypeRegistry>();
}

} // namespace engine
