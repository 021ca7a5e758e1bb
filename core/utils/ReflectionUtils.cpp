/*
 * Looks up registered types by text and reaches members of their singletons by name, keeping what
 * it finds in one shared `Caches` object. Type searches start from the module list in that object,
 * and `GetTypeByQualifiedName` and `GetType` store their hits in its type map. The singleton
 * functions run in two steps: `GetSingletonInstance` fetches the static member, then `Read` or
 * `Write` finds the named property or field on the object it holds. Missing pieces travel through
 * as empty values, while a non-static singleton or a write to a read-only member throws.
 */
#include "core/utils/ReflectionUtils.h"

#include "engine/Engine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/device/Log.h"

#include <algorithm>

namespace Zorvik::Core::Runtime::Utils::ReflectionUtils {
namespace {

using engine::MemberFlags;
using engine::MemberKind;

// Modules are keyed by address, and `std::less<>` lets the type map be searched with a
// `std::string_view` without building a string.
struct Caches {
    std::vector<std::string> assemblyNames;
    std::map<std::string, Type, std::less<>> types;
    std::map<Assembly, NameSpaces> nameSpaces;
    std::vector<Assembly> assemblies = GetAllAssemblies();
};

Caches& Known()
{
    return engine::The<Caches>();
}

const std::vector<Assembly>& RefreshedAssemblies()
{
    // An empty list is taken as not yet read, so a first use before any module is registered
    // doesn't fix it at nothing.
    if (Known().assemblies.empty())
        Known().assemblies = GetAllAssemblies();
    return Known().assemblies;
}

Type Resolve(std::string_view name)
{
    // Runs on each lookup, but the count keeps a module's name from entering the list twice.
    std::vector<std::string>& modules = Known().assemblyNames;
    for (const Assembly assembly : RefreshedAssemblies())
        if (std::string fullName = FullNameOf(*assembly); std::ranges::count(modules, fullName) == 0)
            modules.push_back(std::move(fullName));

    // The name as given is tried in every module before any prefix is added, so an exact name
    // wins. For a name `Utils.Foo` and a module `core, x`, the second round asks for
    // `core.Utils.Foo,core, x`.
    for (const std::string& module : modules)
        if (const Type type = engine::ResolveType(fmt::format("{},{}", name, module)))
            return type;
    for (const std::string& module : modules)
        if (const Type type = engine::ResolveType(
                fmt::format("{}.{},{}", module.substr(0, module.find(',')), name, module)))
            return type;
    return nullptr;
}

Type FindContaining(std::string_view name, std::string_view nameSpace)
{
    for (const Assembly assembly : RefreshedAssemblies())
        for (const Type type : assembly->types) {
            // An empty text is found in every name, so passing one lifts that condition. Module
            // and type order decide between several matches.
            const std::string qualified = QualifiedNameOf(*type);
            if (qualified.find(name) != std::string::npos && qualified.find(nameSpace) != std::string::npos)
                return type;
        }
    return nullptr;
}

std::any Read(Type type, const std::any& singleton, MemberKind kind, std::string_view name)
{
    // A null type never gives a singleton, so testing the singleton first also keeps `*type` from
    // being reached with null.
    const auto member = singleton.has_value() ? FindMember(*type, kind, name) : std::nullopt;
    return member ? member->get(type->description->locate(singleton)) : std::any();
}

bool Write(Type type, const std::any& singleton, MemberKind kind, std::string_view name,
           const std::any& value)
{
    const auto member = singleton.has_value() ? FindMember(*type, kind, name) : std::nullopt;
    if (!member)
        return false;
    // Throws instead of returning false, so that false keeps the single meaning of a missing
    // singleton or member.
    if (!member->set)
        throw std::invalid_argument(fmt::format("{}.{} can only be read", type->name, name));
    member->set(type->description->locate(singleton), value);
    return true;
}

} // namespace

const std::vector<std::string>& AssemblyNames()
{
    return Known().assemblyNames;
}

const std::map<std::string, Type, std::less<>>& TypeCache()
{
    return Known().types;
}

const std::map<Assembly, NameSpaces>& NameSpaceCache()
{
    return Known().nameSpaces;
}

const std::vector<Assembly>& Assemblies()
{
    return Known().assemblies;
}

std::vector<Assembly> GetAllAssemblies()
{
    std::vector<Assembly> assemblies;
    for (const engine::ModuleInfo& module : engine::Types().Modules())
        assemblies.push_back(&module);
    return assemblies;
}

void PrintManifestResources()
{
    if (const Assembly core = engine::Types().FindModule("core"))
        for (const std::string& resource : core->resources)
            engine::LogInfo("{}", resource);
}

Type GetTypeByQualifiedName(std::string_view name)
{
    if (const auto cached = TypeCache().find(name); cached != TypeCache().end())
        return cached->second;
    try {
        const Type type = Resolve(name);
        // Only hits are cached, so a name that isn't found is searched for again next time.
        if (type)
            Known().types.emplace(name, type);
        return type;
    } catch (const std::exception& error) {
        engine::LogError(
            "ZAdazudevur - Get Type by Qualified Name : Can't find the type - {0} - with the exception.{1}",
            name, error.what());
        return nullptr;
    }
}

std::string GetQualifiedName(std::string_view name, std::string_view nameSpace)
{
    const Type type = FindContaining(name, nameSpace);
    return type ? QualifiedNameOf(*type) : "";
}

Type GetType(std::string_view name, std::string_view nameSpace)
{
    const Type type = FindContaining(name, nameSpace);
    // Stored under the full name rather than the search text, so it serves
    // `GetTypeByQualifiedName`, while this function searches afresh each time.
    if (type)
        Known().types.emplace(QualifiedNameOf(*type), type);
    return type;
}

NameSpaces& GetNameSpaces(const engine::ModuleInfo& assembly)
{
    // Filled only on the first request for a module. References into a `std::map` survive later
    // insertions, so the returned list stays valid, and changes a caller makes to it show up in
    // the cache.
    const auto [entry, isNew] = Known().nameSpaces.try_emplace(&assembly);
    NameSpaces& names = entry->second;
    if (isNew)
        for (const Type type : assembly.types)
            if (auto name = NamespaceOf(*type); std::ranges::count(names, name) == 0)
                names.push_back(std::move(name));
    return names;
}

std::any GetSingletonInstance(Type type, std::string_view singletonName, bool singletonIsProperty,
                              MemberFlags flags)
{
    const MemberKind kind = singletonIsProperty ? MemberKind::Property : MemberKind::Field;
    const auto member = type ? FindMember(*type, kind, singletonName, flags) : std::nullopt;
    if (!member)
        return {};
    // The getter is called below with no object, which only a static member can do without.
    if (!member->isStatic)
        throw std::invalid_argument(fmt::format("{}.{} is not static", type->name, singletonName));
    return member->get(nullptr);
}

std::any GetSingletonProperty(Type type, std::string_view singletonName, std::string_view propertyName,
                              bool singletonIsProperty, MemberFlags singletonFlags)
{
    // `singletonFlags` govern only the search for the singleton; the property itself is looked up
    // with the default flags of `FindMember`.
    return Read(type, GetSingletonInstance(type, singletonName, singletonIsProperty, singletonFlags),
                MemberKind::Property, propertyName);
}

std::any GetSingletonField(Type type, std::string_view singletonName, std::string_view fieldName,
                           bool singletonIsProperty, MemberFlags singletonFlags)
{
    return Read(type, GetSingletonInstance(type, singletonName, singletonIsProperty, singletonFlags),
                MemberKind::Field, fieldName);
}

bool SetSingletonProperty(Type type, std::string_view singletonName, std::string_view propertyName,
                          const std::any& value, bool singletonIsProperty, MemberFlags singletonFlags)
{
    // The singleton is fetched first, so a non-static one throws before anything is written.
    return Write(type, GetSingletonInstance(type, singletonName, singletonIsProperty, singletonFlags),
                 MemberKind::Property, propertyName, value);
}

bool SetSingletonField(Type type, std::string_view singletonName, std::string_view fieldName,
                       const std::any& value, bool singletonIsProperty, MemberFlags singletonFlags)
{
    return Write(type, GetSingletonInstance(type, singletonName, singletonIsProperty, singletonFlags),
                 MemberKind::Field, fieldName, value);
}

} // namespace Zorvik::Core::Runtime::Utils::ReflectionUtils
