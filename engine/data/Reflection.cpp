/*
 * Finds registered types and their members by name, and spells those names out. `ResolveType`
 * accepts the forms that `FullNameOf` and `QualifiedNameOf` give for a type, while `FindMember`
 * searches one type's description, with fields made to look like members by `AsMember`. Type names
 * are built anew from the type ids on each call.
 */
#include "engine/data/Reflection.h"

#include "engine/data/TypeRegistry.h"

#include <fmt/core.h>

namespace engine {
namespace {

bool Sees(MemberFlags flags, const MemberInfo& member)
{
    const MemberFlags needed =
        (member.isStatic ? MemberFlags::Static : MemberFlags::Instance) |
        (member.access == Access::Public ? MemberFlags::Public : MemberFlags::NonPublic);
    // True when `flags` already holds both needed bits. A public instance member needs 1 | 4 = 5,
    // which `kPublicMembers` (7) covers; a non-public one needs 1 | 8 = 9, which it does not.
    return (flags | needed) == flags;
}

MemberInfo AsMember(const FieldInfo& field)
{
    return {
        .name = field.name,
        .kind = MemberKind::Field,
        .get = [&field](void* owner) { return field.type->get(field.locate(owner)); },
        .set = [&field](void* owner, const std::any& value) { field.type->set(field.locate(owner), value); }};
}

/// Removes the text up to the first comma from `text`, and gives it without leading blanks.
std::string_view TakePiece(std::string_view& text)
{
    const std::string_view piece = text.substr(0, text.find(','));
    // Without a comma the piece is the whole text, so the cut is capped and leaves `text` empty.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece.substr(std::min(piece.find_first_not_of(' '), piece.size()));
}

} // namespace

std::string FullNameOf(const ModuleInfo& module)
{
    return fmt::format("{}, Version={}", module.name, TARNVAULT_VERSION);
}

std::optional<std::string> NamespaceOf(const TypeInfo& type)
{
    const std::string name = FullNameOf(type);
    // The search starts at the first `<`, so `engine.Box<math.Vec>` gives `engine`; dots in the
    // arguments do not count.
    const std::size_t dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? std::nullopt : std::optional(name.substr(0, dot));
}

std::string FullNameOf(const TypeInfo& type)
{
    return DottedTypeName(*type.id);
}

std::string QualifiedNameOf(const TypeInfo& type)
{
    return fmt::format("{},{}", FullNameOf(type), FullNameOf(*Types().FindModule(type.module)));
}

const TypeInfo* ResolveType(std::string_view text)
{
    const std::string_view name = TakePiece(text);
    // Anything after a second comma, such as a version, stays in `text` and is not compared.
    const std::string_view module = TakePiece(text);
    if (name.empty())
        throw std::invalid_argument("a type's name cannot be empty");
    for (const TypeInfo& type : Types().All())
        if ((module.empty() || type.module == module) && FullNameOf(type) == name)
            return &type;
    return nullptr;
}

std::optional<MemberInfo> FindMember(const TypeInfo& type, MemberKind kind, std::string_view name,
                                     MemberFlags flags)
{
    std::optional<MemberInfo> found;
    if (const FieldInfo* field = type.description->FindField(name); field && kind == MemberKind::Field)
        found = AsMember(*field);
    // A listed member replaces a field of the same name, and the last match wins.
    for (const MemberInfo& member : type.description->members)
        if (member.kind == kind && member.name == name)
            found = member;
    return found && Sees(flags, *found) ? found : std::nullopt;
}

} // namespace engine
