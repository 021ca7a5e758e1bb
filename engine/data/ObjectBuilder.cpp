/*
 * Makes trees of objects from plans or from existing trees, in two passes: first the objects and
 * components, then the fields, when whatever a field may refer to within the tree exists. For
 * plans, `Make` queues each component with its part in `unread`, and `ReadFields` works through
 * that queue, in slices if asked, before it runs the checks. For copies, `CopyTree` notes each
 * original with its clone in a `CloneMap`, which `CopyFields` then hands to the fields.
 */
#include "engine/data/ObjectBuilder.h"

#include "engine/data/TypeRegistry.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Component& AddComponent(SceneObject& object, const TypeInfo& type)
{
    // The cast is unchecked, so `type` must describe a component.
    return object.Add(std::unique_ptr<Component>(static_cast<Component*>(type.create().release())));
}

void CopyFields(const SceneObject& source, const CloneMap& clones)
{
    for (const auto& component : source.Components()) {
        Component& from = *component;
        Types().Get(typeid(from)).description->Copy(AddressOf(from), AddressOf(*clones.at(&from)), clones);
    }
    for (const auto& child : source.Children())
        CopyFields(*child, clones);
}

} // namespace

std::unique_ptr<SceneObject> ObjectBuilder::Make(const ObjectPlan& plan)
{
    auto object = std::make_unique<SceneObject>(std::string(plan.name));
    object->tag = plan.tag;
    object->layer = plan.layer;
    object->isSwitchedOn = plan.isActive;
    object->SetLocalPosition(plan.position);
    object->SetLocalRotation(plan.rotation);
    object->SetLocalScale(plan.scale);
    for (const auto& part : plan.parts)
        unread.emplace_back(&AddComponent(*object, *part.type), &part);
    for (const ObjectPlan& child : plan.children)
        object->Adopt(Make(child));
    return object;
}

bool ObjectBuilder::ReadFields(bool seesScene, std::size_t most)
{
    // With 10 components queued and `most` at 4, three calls read 4, 4 and 2, and the third goes
    // on to the checks.
    for (const std::size_t last = std::min(unread.size(), read + most); read < last; ++read) {
        const auto& [component, part] = unread[read];
        part->type->description->Read(part->layers, AddressOf(*component), {&component->Object(), seesScene},
                                      "enabled");
        // Layers run from the template to the last override, so the last one that gives `enabled`
        // decides.
        for (const Node* layer : part->layers)
            if (const Node* enabled = layer->Find("enabled"))
                component->SetEnabled(ReadValue<bool>(*enabled));
    }
    if (read < unread.size())
        return false;
    // Checks wait until the whole queue is read. A failure is reported at the last layer laid over
    // the component.
    for (const auto& [component, part] : unread)
        part->type->description->Check(*part->layers.back(), AddressOf(*component));
    unread.clear();
    read = 0;
    return true;
}

std::vector<std::unique_ptr<SceneObject>> ObjectBuilder::TakeChildren(SceneObject& holder)
{
    // The children now belong to the caller and may outlive `holder`, so they must not point at
    // it.
    for (const auto& child : holder.children)
        child->parent = nullptr;
    return std::exchange(holder.children, {});
}

std::unique_ptr<SceneObject> ObjectBuilder::Copy(const SceneObject& source)
{
    CloneMap clones;
    auto copy = CopyTree(source, clones);
    CopyFields(source, clones);
    return copy;
}

std::unique_ptr<SceneObject> ObjectBuilder::CopyTree(const SceneObject& source, CloneMap& clones)
{
    auto copy = std::make_unique<SceneObject>(source.name);
    clones.emplace(&source, copy.get());
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->isSwitchedOn = source.isSwitchedOn;
    copy->SetLocalPosition(source.LocalPosition());
    copy->SetLocalRotation(source.LocalRotation());
    copy->SetLocalScale(source.LocalScale());
    for (const auto& component : source.components) {
        const Component& from = *component;
        Component& to = AddComponent(*copy, Types().Get(typeid(from)));
        // This state is handled apart from the described fields, so `CopyFields` would not carry
        // it over.
        to.SetEnabled(from.IsEnabled());
        clones.emplace(&from, &to);
    }
    for (const auto& child : source.children)
        copy->Adopt(CopyTree(*child, clones));
    return copy;
}

} // namespace engine
