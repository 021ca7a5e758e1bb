#pragma once

#include "engine/data/Fields.h"

#include <deque>

namespace engine {

/// The component and asset classes that data can name. Each folder adds its own in one plain function.
class TypeRegistry {
public:
    /// The module that the types added from now on belong to.
    void BeginModule(std::string_view name) { module = name; }

    /// Lists a template that belongs to the current module's own code.
    void AddResource(std::string_view name) { CurrentModule().resources.emplace_back(name); }

    template <class T>
    void AddComponent(std::string_view name)
    {
        Add<T>(name, TypeInfo::Kind::Component, {});
    }

    /// Assets of this class are defined in `<location>.yaml`, or in the files below the folder `location`.
    template <class T>
    void AddAsset(std::string_view name, std::string_view location)
    {
        Add<T>(name, TypeInfo::Kind::Asset, location);
    }

    /// Null when there is none.
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& id) const;

    /// Throws for a class that was never added.
    const TypeInfo& Get(const std::type_info& id) const;

    const std::deque<TypeInfo>& All() const { return types; }
    const std::deque<ModuleInfo>& Modules() const { return modules; }
    const ModuleInfo* FindModule(std::string_view name) const;

private:
    template <class T>
    void Add(std::string_view name, TypeInfo::Kind kind, std::string_view location)
    {
        static_assert(
            Described<T> || !requires { &T::Describe; },
            "A class whose base has fields needs a Describe of its own, with fields.Base<...>()");
        Insert(name, kind, location, typeid(T), DescriptionOf<T>(),
               [] { return std::unique_ptr<Entity>(std::make_unique<T>()); });
    }

    void Insert(std::string_view name, TypeInfo::Kind kind, std::string_view location,
                const std::type_info& id, const Description& description,
                std::unique_ptr<Entity> (*create)());

    ModuleInfo& CurrentModule();

    std::string module;
    std::deque<ModuleInfo> modules;
    std::deque<TypeInfo> types;
    std::map<std::string_view, const TypeInfo*> byName;
    std::map<std::string_view, const TypeInfo*> byId;
};

/// The running engine's registry.
TypeRegistry& Types();

} // namespace engine
