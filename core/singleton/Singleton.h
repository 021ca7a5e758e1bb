#pragma once

#include "engine/scene/Behaviour.h"

#include <optional>

namespace Zorvik::Core::Runtime::Singleton {

/// Names a manager's template and says whether the manager survives scene changes. A class carries it as
/// a public member: `static constexpr SingletonAttribute kSingleton{"GameManager", true};`
struct SingletonAttribute {
    std::string_view Name;
    bool IsDontDestroy = false;
};

struct PrefabAttribute {
    std::string_view Name;
    bool Persistent = false;
};

/// The searches behind `Singleton<T>`, compiled once for all classes.
struct SingletonClass {
    const std::type_info& type;
    std::optional<SingletonAttribute> attribute;
    bool (*includes)(const engine::Behaviour&);

    /// Retires `waking` if another active instance exists, and says whether it did.
    bool DestroyIfSurplus(engine::Behaviour& waking) const;

    /// The first active instance, or else a new one from the template. None, with an error in the log,
    /// when there is neither.
    engine::Ref<engine::Behaviour> Resolve() const;
};

/// The base of a manager `T` of which there is one, reached through `T::Instance()`.
template <class T>
class Singleton : public engine::Behaviour {
public:
    /// None until a `T` has woken, and again once it is destroyed. Never searches and never creates.
    static engine::Ref<T> Instance() { return _instance; }

    static void DescribeStatics(engine::Fields<T>& fields)
    {
        fields.StaticProperty("Instance", Instance);
        fields.PrivateStaticField("_instance", Instance);
    }

    /// The manager's start-up. A surplus copy never gets it.
    virtual void Init() = 0;

    void OnWake() final
    {
        const bool isSurplus = Class().DestroyIfSurplus(*this);
        GetInstance();
        if (!isSurplus)
            Init();
    }

private:
    static SingletonClass Class()
    {
        SingletonClass result{typeid(T), std::nullopt, [](const engine::Behaviour& behaviour) {
                                  return dynamic_cast<const T*>(&behaviour) != nullptr;
                              }};
        if constexpr (requires { T::kSingleton; })
            result.attribute = T::kSingleton;
        return result;
    }

    static void GetInstance()
    {
        if (!_instance)
            _instance = static_cast<T*>(Class().Resolve().Get());
    }

    static inline engine::Ref<T> _instance;
};

/// A singleton with dictionary fields, which level data can give to any component.
template <class T>
using SerializedSingleton = Singleton<T>;

} // namespace Zorvik::Core::Runtime::Singleton
