/*
 * Holds two unseen roots, one for the loaded scene and one for objects kept across scenes, and
 * carries out changes to the trees below them. Scene loads and Destroy are queued for EndFrame,
 * while Add, Clone and DestroyNow act at once. Changes of activity go through MarkActivity, which
 * flags a subtree and lists its components, and then through RunActivityHooks, which calls them in
 * order. Destroyed objects stay in memory until EndFrame lets go of them.
 */
#include "engine/scene/World.h"

#include "engine/Engine.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/scene/Callback.h"

#include <algorithm>

namespace engine {
namespace {

std::size_t CountBelow(const SceneObject& object)
{
    std::size_t count = object.Children().size();
    for (const auto& child : object.Children())
        count += CountBelow(*child);
    return count;
}

} // namespace

World::World()
{
    for (SceneObject* root : {&kept, &scene})
        root->isRoot = root->isActive = true;
}

World::~World() = default;

void World::LoadScene(int index)
{
    if (index < 0 || index >= std::ssize(Assets().ProjectInfo().scenes))
        throw std::out_of_range("there is no scene " + std::to_string(index));
    nextScene = index;
}

void World::BuildAhead(int index)
{
    if (index < 0 || index >= std::ssize(Assets().ProjectInfo().scenes))
        throw std::out_of_range("there is no scene " + std::to_string(index));
    if (!ahead || ahead->Index() != index) {
        ahead = std::make_unique<SceneBuild>(Assets(), index);
        isAheadNew = true;
    }
}

const SceneBuild* World::BuiltAhead() const
{
    return ahead && ahead->IsDone() ? ahead.get() : nullptr;
}

void World::LoadScene(std::string_view name)
{
    const auto& names = Assets().ProjectInfo().scenes;
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        throw std::out_of_range("there is no scene named " + std::string(name));
    nextScene = static_cast<int>(found - names.begin());
}

SceneObject& World::Create(std::string name, Ref<SceneObject> parent)
{
    std::vector<std::unique_ptr<SceneObject>> objects;
    SceneObject& object = *objects.emplace_back(std::make_unique<SceneObject>(std::move(name)));
    Add(std::move(objects), parent);
    return object;
}

void World::Add(std::vector<std::unique_ptr<SceneObject>> objects, Ref<SceneObject> parent)
{
    SceneObject& holder = parent ? *parent : scene;
    const std::size_t first = changing.size();
    for (auto& object : objects) {
        holder.Adopt(std::move(object));
        // All the objects are in the tree and marked before the first hook runs, so that they can
        // find one another.
        MarkActivity(*holder.children.back());
    }
    RunActivityHooks(first);
}

SceneObject& World::Clone(const SceneObject& source, const Placement& placement)
{
    std::vector<std::unique_ptr<SceneObject>> objects;
    SceneObject& clone = *objects.emplace_back(ObjectBuilder::Copy(source));
    // Set before Add, so that the hooks already see the clone in its place.
    clone.SetLocalPosition(placement.position.value_or(source.LocalPosition()));
    clone.SetLocalRotation(placement.rotation.value_or(source.LocalRotation()));
    Add(std::move(objects), placement.parent);
    return clone;
}

void World::Destroy(SceneObject& object)
{
    doomed.emplace_back(object);
}

void World::DestroyNow(SceneObject& object)
{
    if (object.isBeingDestroyed)
        return;
    // Set before the sync, as this flag makes MarkActivity count the object as inactive; the
    // activity hooks thus run before OnDestroyed.
    object.isBeingDestroyed = true;
    SyncActivity(object);
    Dismantle(object);
    destroyed.push_back(object.Detach());
}

void World::Dismantle(SceneObject& object)
{
    // Marked first, the children can neither leave nor be destroyed twice while the hooks run.
    for (const auto& child : object.children)
        child->isBeingDestroyed = true;
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        // A component that is not awake is not told of its end, and clearing the flag keeps it
        // from being told twice.
        if (std::exchange(component.isAwake, false))
            Guarded(&component, [&] { component.OnDestroyed(); });
    }
    for (std::size_t i = 0; i < object.children.size(); ++i)
        Dismantle(*object.children[i]);
    // Retired after everything below, so that the children's hooks can still reach this object
    // through a Ref.
    for (const auto& component : object.components)
        component->Retire();
    object.Retire();
}

void World::KeepAcrossScenes(SceneObject& object)
{
    // Goes to the top of the scene first, which keeps the world pose. Both roots are active, so
    // the move between them needs no sync.
    object.SetParent({});
    kept.Adopt(object.Detach());
}

Ref<SceneObject> World::FindObject(std::string_view path) const
{
    const Ref<SceneObject> found = scene.FindObject(path);
    return found ? found : kept.FindObject(path);
}

std::size_t World::ObjectCount() const
{
    return CountBelow(kept) + CountBelow(scene);
}

void World::EndFrame()
{
    // The size is read anew, so objects doomed by these hooks go in the same frame. One listed
    // twice reads as none the second time.
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (SceneObject* object = doomed[i].Get())
            DestroyNow(*object);
    doomed.clear();
    // Cleared before the change, so that a hook of the new scene can ask for another one, which
    // then waits for the next EndFrame.
    if (const auto index = std::exchange(nextScene, std::nullopt))
        ChangeScene(*index);
    else if (ahead && !std::exchange(isAheadNew, false) && !ahead->IsDone())
        AdvanceBuild();
    destroyed.clear();
}

void World::AdvanceBuild()
{
    try {
        ahead->Advance();
    } catch (...) {
        ahead.reset();
        throw;
    }
}

void World::ChangeScene(int index)
{
    // Built first, so that bad data leaves the old scene standing.
    auto build = ahead && ahead->Index() == index ? std::exchange(ahead, {})
                                                  : std::make_unique<SceneBuild>(Assets(), index);
    auto objects = build->Take();
    build.reset();
    DestroyChildren(scene);
    // Set between the two, so that hooks of the old scene see the old index and those of the new
    // scene the new one.
    sceneIndex = index;
    Add(std::move(objects));
}

void World::DestroyChildren(SceneObject& root)
{
    // Everything is disabled while everything else is still there to be reached.
    root.isSwitchedOn = false;
    SyncActivity(root);
    // Objects that a hook adds to this root meanwhile do not wake, as the root is inactive, and
    // the same loop destroys them.
    while (!root.children.empty())
        DestroyNow(*root.children.front());
    root.isSwitchedOn = root.isActive = true;
}

void World::Clear()
{
    DestroyChildren(scene);
    DestroyChildren(kept);
    destroyed.clear();
}

void World::SyncActivity(SceneObject& object)
{
    const std::size_t first = changing.size();
    MarkActivity(object);
    RunActivityHooks(first);
}

void World::MarkActivity(SceneObject& object)
{
    const bool isInScene = object.isRoot || (object.parent && object.parent->isActive);
    const bool isActive = isInScene && object.isSwitchedOn && !object.isBeingDestroyed;
    // With its own state unchanged, nothing below changes either, so the walk ends here.
    if (std::exchange(object.isActive, isActive) == isActive)
        return;
    for (const auto& component : object.components) {
        changing.emplace_back(*component);
        if (!isActive)
            component->LeaveScene();
    }
    for (const auto& child : object.children)
        MarkActivity(*child);
}

void World::RunActivityHooks(std::size_t first)
{
    const std::size_t last = changing.size();
    // Sorting from first on leaves the entries of outer calls in place: with 5 waiting there, a
    // nested call sorts, runs and erases from index 5 on.
    std::sort(changing.begin() + static_cast<std::ptrdiff_t>(first), changing.end());

    // Within one execution order, all wake before any is enabled.
    for (std::size_t begin = first, end = first; begin < last; begin = end) {
        while (end < last && changing[end].rank.first == changing[begin].rank.first)
            ++end;
        // With execution orders 0, 0 and 10, the first two wake, then both are synced, and after
        // that the third wakes.
        for (const auto step : {&Component::Wake, &Component::SyncRunning})
            for (std::size_t i = begin; i < end; ++i)
                if (Component* component = changing[i].component.Get())
                    (component->*step)();
    }
    changing.erase(changing.begin() + static_cast<std::ptrdiff_t>(first), changing.end());
}

World& Scenes()
{
    return The<World>();
}

} // namespace engine
