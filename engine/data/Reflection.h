#pragma once

#include "engine/data/TypeInfo.h"

#include <optional>

// The registry's types and their members, reached by name. Namespaces are joined by dots here.

namespace engine {

/// Which members a lookup sees. It takes one of the first two and one of the last two to see any.
enum class MemberFlags : unsigned { Instance = 1, Static = 2, Public = 4, NonPublic = 8 };

constexpr MemberFlags operator|(MemberFlags a, MemberFlags b)
{
    return static_cast<MemberFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

inline constexpr MemberFlags kPublicMembers =
    MemberFlags::Instance | MemberFlags::Static | MemberFlags::Public;

/// Such as "core, Version=1.0.0".
std::string FullNameOf(const ModuleInfo& module);

/// None for a type outside any namespace.
std::optional<std::string> NamespaceOf(const TypeInfo& type);

/// Such as "engine.Camera".
std::string FullNameOf(const TypeInfo& type);

/// Such as "engine.Camera,engine, Version=1.0.0".
std::string QualifiedNameOf(const TypeInfo& type);

/// The type with a full name, which a comma and a module's name may follow, or null. Throws
/// `std::invalid_argument` when the text does not begin with a name.
const TypeInfo* ResolveType(std::string_view text);

/// Every field that data can set counts as public.
std::optional<MemberInfo> FindMember(const TypeInfo& type, MemberKind kind, std::string_view name,
                                     MemberFlags flags = kPublicMembers);

} // namespace engine
