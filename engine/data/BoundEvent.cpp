/*
 * Turns what data writes for an event into calls on components, and runs them. Reading does the
 * costly part once: it finds the operation from its type and name, searches upwards for the
 * component to call, and has the operation convert its argument. Firing then only needs to look up
 * each target and call it. Copying takes the bindings over and points them at the cloned
 * components.
 */
#include "engine/data/BoundEvent.h"

#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// A call as data writes it.
struct Call {
    const Node* name = nullptr;
    const Node* target = nullptr;
    const Node* argument = nullptr;
};

Call ReadCall(const Node& node)
{
    if (node.IsText())
        return {&node};
    for (const Node& entry : node.AsMap())
        if (entry.key != "call" && entry.key != "target" && entry.key != "with")
            entry.Refuse(fmt::format("unknown field '{}'", entry.key));
    if (!node.Find("call"))
        node.Refuse("the field 'call' is required");
    return {node.Find("call"), node.Find("target"), node.Find("with")};
}

/// An operation may come both with an argument and without: the form that fits `call` is preferred.
const OperationInfo* FindForm(const TypeInfo& type, std::string_view name, const Call& call)
{
    for (const OperationInfo& operation : type.description->operations)
        if (operation.name == name && operation.takesArgument == (call.argument != nullptr))
            return &operation;
    // Reached when no form fits the argument. Handing back the other form lets `ReadBinding`
    // refuse with a message about the argument instead of calling the operation unknown.
    return type.description->FindOperation(name);
}

Component* FindUpwards(SceneObject* object, const TypeInfo& type)
{
    // The type must match exactly, so a component of a derived class does not count. Nearer
    // objects win, and on one object the first match in component order.
    for (; object; object = object->Parent().Get())
        for (const auto& component : object->Components())
            if (const Component& candidate = *component; typeid(candidate) == *type.id)
                return component.get();
    return nullptr;
}

} // namespace

void BoundEvent::operator()()
{
    // A target that `Get` no longer yields is skipped, and the remaining bindings still run.
    for (const Binding& binding : bindings)
        if (Entity* target = binding.target.Get())
            Guarded(target, [&] { binding.call(AddressOf(*target)); });
    callbacks();
}

BoundEvent::Binding BoundEvent::ReadBinding(const Node& node, const ReadContext& context)
{
    const Call call = ReadCall(node);
    const std::string_view name = call.name->AsText();
    const std::size_t dot = name.find('.');
    // "ReviveUi.Revive" has its dot at 8, giving the type "ReviveUi" and the operation "Revive".
    // Without a dot the type stays null, and the name is refused as an unknown operation.
    const TypeInfo* type = dot == std::string_view::npos ? nullptr : Types().Find(name.substr(0, dot));
    const OperationInfo* operation = type ? FindForm(*type, name.substr(dot + 1), call) : nullptr;
    if (!operation)
        node.Refuse(fmt::format("unknown operation '{}'", name));
    if (operation->takesArgument != (call.argument != nullptr))
        node.Refuse(fmt::format("'{}' takes {} argument", name, operation->takesArgument ? "an" : "no"));

    Component* target =
        FindUpwards(call.target ? &ResolveObject(*call.target, context) : context.owner, *type);
    if (!target)
        node.Refuse(fmt::format("there is no {} here to call", type->name));
    return {target, operation->prepare(call.argument)};
}

void Codec<BoundEvent>::Read(const Node& node, BoundEvent& event, const ReadContext& context)
{
    event.bindings.clear();
    const bool isSingle = node.IsText() || node.IsMap();
    for (const Node& item : isSingle ? std::span(&node, 1) : std::span(node.items))
        event.bindings.push_back(BoundEvent::ReadBinding(item, context));
}

void Codec<BoundEvent>::Copy(const BoundEvent& from, BoundEvent& to, const CloneMap& clones)
{
    to.bindings = from.bindings;
    // Source and destination may be the same reference because the codec looks up the clone before
    // it assigns. A target outside the cloned objects stays as it is.
    for (auto& binding : to.bindings)
        Codec<Ref<Entity>>::Copy(binding.target, binding.target, clones);
}

} // namespace engine
