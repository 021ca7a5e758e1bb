/*
 * Keeps the scene's tree, in which an object owns its children and components and a bare pointer
 * leads back to its parent. A change of parent hands over ownership through Detach and Adopt, and
 * the world then works out who is active and runs the hooks. Adopt and Detach leave activity
 * alone, so their caller has to see to it. Moves travel down the tree as stale marks.
 */
#include "engine/scene/SceneObject.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/Callback.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

// Goes depth first, yet ends with the nearest: after a find at depth 2, lists at depth 3 are left
// at once. Nothing is sought below a match, since whatever lies there is farther away.
void SearchBelow(const SceneObject& object, std::string_view name, int depth, SceneObject::Match& best)
{
    for (const auto& child : object.Children()) {
        // Strictly deeper, so that objects just as near are still compared and can mark the match
        // ambiguous.
        if (best.object && depth > best.depth)
            return;
        if (child->Name() != name)
            SearchBelow(*child, name, depth + 1, best);
        else if (best.object && depth == best.depth)
            best.isAmbiguous = true;
        else
            best = {child.get(), depth};
    }
}

} // namespace

std::string SceneObject::Path() const
{
    const Ref<SceneObject> above = Parent();
    return above ? above->Path() + '/' + name : name;
}

void SceneObject::SetActive(bool active)
{
    // An object without a parent just stores the switch; its activity is worked out when the world
    // takes it in.
    if (std::exchange(isSwitchedOn, active) != active && parent)
        Scenes().SyncActivity(*this);
}

Ref<SceneObject> SceneObject::Parent() const
{
    return parent && !parent->isRoot ? parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep)
{
    if (newParent == Parent() || isBeingDestroyed)
        return;
    // Checked before anything is detached, as a loop would leave the subtree owning itself, out of
    // the scene's reach.
    if (newParent && newParent->IsWithin(*this))
        throw std::invalid_argument(Path() + " cannot be put below itself");

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    World& world = Scenes();
    (newParent ? *newParent : world.scene).Adopt(Detach());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 scaleNow = Scale();
        // A flattened axis would divide by zero. Otherwise an object of local scale 1 that leaves
        // a parent of scale 2 for the top has 2 / 1 to make up, and ends at local scale 2.
        if (scaleNow.x * scaleNow.y * scaleNow.z > 0)
            SetLocalScale(LocalScale() * scale / scaleNow);
    }
    world.SyncActivity(*this);
}

SceneObject::Match SceneObject::FindNearest(std::string_view wanted) const
{
    Match best;
    SearchBelow(*this, wanted, 1, best);
    return best;
}

Ref<SceneObject> SceneObject::FindObject(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    // The search follows the nearest match alone: if that Arm has no Hand below it, the answer is
    // none, even when another Arm has one.
    SceneObject* first = FindNearest(path.substr(0, slash)).object;
    if (!first || slash == std::string_view::npos)
        return first;
    return first->FindObject(path.substr(slash + 1));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Component& SceneObject::Add(std::unique_ptr<Component> component)
{
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.Wake();
    added.SyncRunning();
    return added;
}

void SceneObject::Send(std::string_view message)
{
    // By index, as an operation may add a component and so move the list's storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        const TypeInfo* type = Types().Find(typeid(component));
        const OperationInfo* operation = type ? type->description->FindOperation(message) : nullptr;
        if (operation && !operation->takesArgument)
            Guarded(&component, [&] { operation->prepare(nullptr)(AddressOf(component)); });
    }
}

void SceneObject::Broadcast(std::string_view message)
{
    Send(message);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (children[i]->isSwitchedOn)
            children[i]->Broadcast(message);
}

SceneObject::~SceneObject()
{
    // Components and children end first, while the rest of the object still stands for them.
    components.clear();
    children.clear();
}

void SceneObject::OnPoseStale()
{
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i + 1 < children.size())
            children[i + 1]->PrefetchPose();
        children[i]->MarkPoseStale();
    }
    for (std::size_t i = 0; i < hearing.size(); ++i) {
        if (i + 1 < hearing.size())
            Prefetch(hearing[i + 1], 2);
        hearing[i]->OnMoved();
    }
}

void SceneObject::SetHearing(Component& component, bool hears)
{
    if (hears) {
        hearing.push_back(&component);
        return;
    }
    // The component must be in the list. The last entry fills its place, which is why the list has
    // no order.
    const auto place = std::ranges::find(hearing, &component);
    *place = hearing.back();
    hearing.pop_back();
}

void SceneObject::Adopt(std::unique_ptr<SceneObject> child)
{
    child->parent = this;
    children.emplace_back(std::move(child))->MarkPoseStale();
}

std::unique_ptr<SceneObject> SceneObject::Detach()
{
    if (!parent)
        throw std::logic_error(name + " is not in the scene");
    auto& siblings = std::exchange(parent, nullptr)->children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Ownership is taken out first; erasing the slot while it still held the object would destroy
    // it.
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

} // namespace engine
