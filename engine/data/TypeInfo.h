#pragma once

#include "engine/data/Node.h"
#include "engine/scene/Ref.h"

#include <any>
#include <functional>
#include <span>
#include <unordered_map>

namespace engine {

class JsonWriter;
class SceneObject;

/// What references in data are resolved against: the object whose field is being read, if any.
struct ReadContext {
    SceneObject* owner = nullptr;
    bool seesScene = false; ///< A name not found around the owner is looked for in the loaded scene.
};

/// Maps each entity of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Entity*, Entity*>;

/// What can be done with a value of one C++ type, given its address.
struct ValueType {
    const std::type_info& id;
    void (*read)(const Node& node, void* value, const ReadContext& context);
    void (*copy)(const void* from, void* to, const CloneMap& clones);
    void (*write)(const void* value, JsonWriter& json);
    std::any (*get)(const void* value);
    void (*set)(void* value, const std::any& from); ///< Throws `std::bad_any_cast` on another type.
};

struct FieldInfo {
    std::string name;
    bool isRequired = false;
    const ValueType* type = nullptr;
    std::function<void*(void* owner)> locate;
};

enum class MemberKind { Field, Property };
enum class Access { Public, NonPublic };

/// A value that can be read, and perhaps written, by its name. A static one ignores `owner`.
struct MemberInfo {
    std::string name;
    MemberKind kind = MemberKind::Field;
    Access access = Access::Public;
    bool isStatic = false;
    std::function<std::any(void* owner)> get;
    std::function<void(void* owner, const std::any& value)> set; ///< Empty when it can only be read.
};

/// Something that data or a named message can ask a component to do.
struct OperationInfo {
    std::string name;
    bool takesArgument = false;

    /// Reads the argument, if there is one, and gives the call to make on an owner.
    std::function<std::function<void(void* owner)>(const Node* argument)> prepare;
};

struct CheckInfo {
    std::string problem;
    std::function<bool(void* owner)> holds;
};

/// Everything that a class said of itself in `Describe`. An `owner` is the address of a whole object
/// of exactly that class: see `AddressOf`.
struct Description {
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    std::vector<CheckInfo> checks;
    std::vector<const std::type_info*> bases;
    std::vector<MemberInfo> members; ///< The properties and the static members.

    /// The `owner` that the value of one of the static members refers to.
    void* (*locate)(const std::any& ref) = nullptr;

    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;

    /// Reads fields from maps laid over one another: the last that names a field gives its value.
    /// Refuses unknown and missing fields, apart from the key `ignored`.
    void Read(std::span<const Node* const> layers, void* owner, const ReadContext& context,
              std::string_view ignored = {}) const;

    /// Refuses `where` if a check does not hold.
    void Check(const Node& where, void* owner) const;

    void Copy(const void* from, void* to, const CloneMap& clones) const;
    void Write(const void* owner, JsonWriter& json) const;
    void Inherit(const Description& base, const std::type_info& baseType, void* (*upcast)(void*));
};

/// A component or asset class, as the registry knows it.
struct TypeInfo {
    enum class Kind { Component, Asset };

    std::string name;
    std::string module;
    Kind kind = Kind::Component;
    std::string location; ///< For an asset: the file or folder that holds its kind.
    const std::type_info* id = nullptr;
    const Description* description = nullptr;
    std::unique_ptr<Entity> (*create)() = nullptr;
};

/// What one folder of the code has registered, in the order of registration.
struct ModuleInfo {
    std::string name;
    std::vector<const TypeInfo*> types;
    std::vector<std::string> resources;
};

inline void* AddressOf(Entity& entity)
{
    return dynamic_cast<void*>(&entity);
}

/// A C++ type's name as written in source, with its namespaces.
std::string TypeName(const std::type_info& type);

/// The same with dots between the namespaces.
std::string DottedTypeName(const std::type_info& type);

} // namespace engine
