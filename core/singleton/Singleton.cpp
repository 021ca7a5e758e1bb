/*
 * Finds, creates and weeds out the instances behind a manager class, which the header's template
 * hands over as a `SingletonClass`. A waking instance first goes through `DestroyIfSurplus`; the
 * template then calls `Resolve`, unless it already holds an instance. `Resolve` keeps the first
 * one found and falls back on cloning the class's template. Instances are told apart by the
 * `includes` test, a dynamic cast, so classes derived from the manager count as well.
 */
#include "core/singleton/Singleton.h"

#include "engine/data/AssetLibrary.h"
#include "engine/device/Log.h"
#include "engine/scene/World.h"

namespace Zorvik::Core::Runtime::Singleton {
namespace {

using engine::Behaviour;
using engine::Ref;

std::vector<Ref<Behaviour>> InstancesAmong(std::vector<Ref<Behaviour>> behaviours, const SingletonClass& type)
{
    // Each reference is followed without a test, so none in the list may be empty.
    std::erase_if(behaviours, [&](const auto& behaviour) { return !type.includes(*behaviour); });
    return behaviours;
}

std::vector<Ref<Behaviour>> ActiveInstances(const SingletonClass& type)
{
    return InstancesAmong(engine::Scenes().FindAll<Behaviour>(), type);
}

Ref<Behaviour> CreateFromTemplate(const SingletonClass& type)
{
    const std::string name = engine::DottedTypeName(type.type);
    if (!type.attribute) {
        engine::LogError("{0}class does not have SingletonAttribute ! Please add SingletonAttribute for {0}",
                         name);
        return {};
    }
    if (type.attribute->Name.empty()) {
        engine::LogError("Cannot find prefab of {}", name);
        return {};
    }
    const auto source = engine::Assets().FindTemplate(type.attribute->Name);
    if (!source) {
        engine::LogError("Cannot find prefab of {0}! Put prefab of{0} into Resources folder", name);
        return {};
    }

    engine::SceneObject& clone = engine::Scenes().Clone(*source);
    clone.SetName(name);
    const auto instances = InstancesAmong(clone.FindAllBelow<Behaviour>(), type);
    return instances.empty() ? Ref<Behaviour>() : instances.front();
}

} // namespace

bool SingletonClass::DestroyIfSurplus(Behaviour& waking) const
{
    // The count includes `waking` itself: alone it gives 1 and stays, beside another it gives 2
    // and goes.
    if (ActiveInstances(*this).size() < 2)
        return false;

    // The object lasts to the end of the frame, and without `Init` it is not fit for any frame hook.
    waking.SetEnabled(false);
    engine::Scenes().Destroy(waking.Object());
    return true;
}

Ref<Behaviour> SingletonClass::Resolve() const
{
    const auto instances = ActiveInstances(*this);
    if (instances.empty())
        return CreateFromTemplate(*this);

    if (instances.size() > 1)
        engine::LogWarning("There is more than one instance of Singleton of type \"{}\". Keeping the first. "
                           "Destroying the others.",
                           engine::DottedTypeName(type));
    // Destroying one object can take another listed instance with it, for example one on the same
    // object, so each reference is tested just before use. The same goes for the first one below.
    for (const auto& other : std::span(instances).subspan(1))
        if (other)
            engine::Scenes().DestroyNow(other->Object());

    const Ref<Behaviour> first = instances.front();
    if (first && attribute && attribute->IsDontDestroy)
        engine::Scenes().KeepAcrossScenes(first->Object());
    return first;
}

} // namespace Zorvik::Core::Runtime::Singleton
