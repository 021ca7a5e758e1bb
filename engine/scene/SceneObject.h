#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefetch.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// What a change of parent leaves as it was.
enum class Keep { WorldPose, LocalPose };

/// Which objects a search looks at.
enum class Among { Active, All };

/// `component` as a `T`, or none. A class that nothing derives from is told by its type alone, which is
/// much quicker than a cast that walks the hierarchy; searches of the whole scene meet every component.
template <class T>
T* As(Component* component)
{
    if constexpr (std::is_final_v<std::remove_cv_t<T>>)
        return component && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    else
        return dynamic_cast<T*>(component);
}

/// A named node of the scene's tree, with a pose and components. `World` makes and destroys them.
class SceneObject final : public Entity, public Transform {
public:
    explicit SceneObject(std::string name = {}) : name(std::move(name)) {}
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Sends for what a move reads of this object, its pose and the lists after it, for a loop that moves
    /// one object after another.
    void PrefetchPose() const { Prefetch(this, 4); }

    /// The names from the top of the scene down to this object, joined by slashes.
    std::string Path() const;

    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view value) const { return tag == value; }

    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    /// The object's own switch.
    bool IsSwitchedOn() const { return isSwitchedOn; }

    /// Switched on, as is everything above it.
    bool IsActive() const { return isActive; }
    void SetActive(bool active);

    /// None for an object at the top of the scene.
    Ref<SceneObject> Parent() const;
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }

    /// The nearest object below with that name; "Arm/Hand" looks for a hand below an arm.
    Ref<SceneObject> FindObject(std::string_view path) const;

    struct Match {
        SceneObject* object = nullptr;
        int depth = 0;
        bool isAmbiguous = false; ///< Another of that name is just as near.
    };

    /// The nearest object below with exactly that name.
    Match FindNearest(std::string_view wanted) const;

    /// True for `ancestor` itself and everything below it.
    bool IsWithin(const SceneObject& ancestor) const;

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// On an active object the component wakes and is enabled before this returns.
    Component& Add(std::unique_ptr<Component> component);

    template <class T>
    T& Add()
    {
        return static_cast<T&>(Add(std::make_unique<T>()));
    }

    /// The first component of class or interface `T`, or none.
    template <class T>
    Ref<T> Find() const
    {
        for (const auto& component : components)
            if (auto* found = As<T>(component.get()))
                return found;
        return {};
    }

    template <class T>
    T& FindOrAdd()
    {
        const Ref<T> found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    Ref<T> FindAbove() const
    {
        const Ref<T> found = Find<T>();
        return found || !parent ? found : parent->FindAbove<T>();
    }

    /// The first `T` on this object or below it, in scene order. The search ends where it is found.
    template <class T>
    Ref<T> FindBelow(Among among = Among::Active) const
    {
        return FindFirst<T>(among);
    }

    /// Every `T` on this object and below it, in scene order.
    template <class T>
    std::vector<Ref<T>> FindAllBelow(Among among = Among::Active) const
    {
        std::vector<Ref<T>> found;
        Collect(among, found);
        return found;
    }

    /// Runs the operation called `message` on each of this object's components that describes one.
    void Send(std::string_view message);

    /// `Send` to this object and every active one below it.
    void Broadcast(std::string_view message);

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class World;

    template <class T>
    T* FindFirst(Among among) const
    {
        for (const auto& component : components)
            if (auto* match = As<T>(component.get()))
                return match;
        for (const auto& child : children)
            if (among == Among::All || child->isSwitchedOn)
                if (T* match = child->FindFirst<T>(among))
                    return match;
        return nullptr;
    }

    template <class T>
    void Collect(Among among, std::vector<Ref<T>>& found) const
    {
        for (const auto& component : components)
            if (auto* match = As<T>(component.get()))
                found.emplace_back(match);
        for (const auto& child : children)
            if (among == Among::All || child->isSwitchedOn)
                child->Collect(among, found);
    }

    const Transform* ParentTransform() const override { return parent; }
    void OnPoseStale() override;
    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void SetHearing(Component& component, bool hears);

    // Next to the stale flag at the end of the pose, as marking a moved pose stale reads the children and the
    // components that hear of moves, and no more.
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<Component*> hearing; ///< The running components that are told of moves, in no order.
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool isSwitchedOn = true;
    bool isActive = false;
    bool isRoot = false; ///< One of the world's unseen holders, not an object of the scene.
    bool isBeingDestroyed = false;
};

} // namespace engine
