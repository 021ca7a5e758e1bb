#pragma once

#include "engine/data/Reflection.h"

#include <map>

/// Finds the registered types by name, and reads and writes the members of singletons by name. "No type"
/// is null, and "no value" an empty `std::any`.
namespace Zorvik::Core::Runtime::Utils::ReflectionUtils {

using Assembly = const engine::ModuleInfo*;
using Type = const engine::TypeInfo*;

/// None stands for the types outside any namespace.
using NameSpaces = std::vector<std::optional<std::string>>;

// What has been found so far. These only grow, for as long as the engine lives.
const std::vector<std::string>& AssemblyNames();
const std::map<std::string, Type, std::less<>>& TypeCache();
const std::map<Assembly, NameSpaces>& NameSpaceCache();

/// The modules as they were at first use, which is all that the searches look through.
const std::vector<Assembly>& Assemblies();

std::vector<Assembly> GetAllAssemblies();

/// Logs the names of the core package's resources.
void PrintManifestResources();

/// By its full name, from which a namespace named like its module may be left out. Logs, and never throws.
Type GetTypeByQualifiedName(std::string_view name);

// The first type whose qualified name contains both texts, so "Player" may well find `PlayerMove`.
std::string GetQualifiedName(std::string_view name, std::string_view nameSpace);
Type GetType(std::string_view name, std::string_view nameSpace);

/// The cached list itself.
NameSpaces& GetNameSpaces(const engine::ModuleInfo& assembly);

/// The value of a static member: an `engine::Ref` to the type.
std::any GetSingletonInstance(Type type, std::string_view singletonName, bool singletonIsProperty,
                              engine::MemberFlags flags);

std::any GetSingletonProperty(Type type, std::string_view singletonName, std::string_view propertyName,
                              bool singletonIsProperty, engine::MemberFlags singletonFlags);
std::any GetSingletonField(Type type, std::string_view singletonName, std::string_view fieldName,
                           bool singletonIsProperty, engine::MemberFlags singletonFlags);

// False when the singleton or the member is missing. A value of any other type than the member's throws
// `std::bad_any_cast`, and a member that can only be read `std::invalid_argument`.
bool SetSingletonProperty(Type type, std::string_view singletonName, std::string_view propertyName,
                          const std::any& value, bool singletonIsProperty,
                          engine::MemberFlags singletonFlags);
bool SetSingletonField(Type type, std::string_view singletonName, std::string_view fieldName,
                       const std::any& value, bool singletonIsProperty, engine::MemberFlags singletonFlags);

} // namespace Zorvik::Core::Runtime::Utils::ReflectionUtils
