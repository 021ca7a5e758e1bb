/*
 * Expands data into trees of `ObjectPlan`. `PlanList` walks a list, and `Apply` lays one
 * description over a plan: its template first, then its own entries, then its `with` overrides, so
 * that later values win. Components are not read here; their parts gather pointers to the layers
 * of fields. Templates, children and includes lead back into the same methods, while `expanding`
 * catches cycles and `applied` limits the total. Plans hold views and pointers into the nodes,
 * which must outlive them.
 */
#include "engine/data/ObjectPlan.h"

#include "engine/data/AssetLibrary.h"
#include "engine/data/TypeRegistry.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>

namespace engine {
namespace {

// Far beyond any real scene: it stops a slip of the pen from eating the machine's memory.
constexpr int kMostDescriptions = 300'000;

struct Repeat {
    int count = 1;
    Vec3 step{0};
    Vec3 turn{0};

    static void Describe(Fields<Repeat>& fields)
    {
        fields.Required("count", &Repeat::count);
        fields.Optional("step", &Repeat::step);
        fields.Optional("turn", &Repeat::turn);
        fields.Check("the count must be at least 1", [](const Repeat& repeat) { return repeat.count >= 1; });
    }
};

ObjectPlan* FindBelow(ObjectPlan& plan, std::string_view path)
{
    // Breadth first, so the nearest match wins. `arm/hand` takes the nearest `arm` and then the
    // nearest `hand` below it; if that `arm` has none, no other `arm` is tried.
    const std::size_t slash = path.find('/');
    for (std::deque<ObjectPlan*> queue{&plan}; !queue.empty(); queue.pop_front()) {
        for (ObjectPlan& child : queue.front()->children) {
            if (child.name == path.substr(0, slash))
                return slash == std::string_view::npos ? &child : FindBelow(child, path.substr(slash + 1));
            queue.push_back(&child);
        }
    }
    return nullptr;
}

/// Lays each map of `entry` over the plan's next component of that class, or adds one.
void ApplyComponents(const Node& entry, ObjectPlan& plan)
{
    const TypeInfo* type = Types().Find(entry.key);
    if (!type || type->kind != TypeInfo::Kind::Component)
        entry.Refuse(fmt::format("unknown component or key '{}'", entry.key));

    auto part = plan.parts.begin();
    // A lone map counts as a list of one. If the plan has two parts of this class and the entry
    // lists three maps, the first two go over those parts and the third adds a part.
    for (const Node& fields : entry.IsList() ? std::span(entry.items) : std::span(&entry, 1)) {
        part = std::ranges::find(part, plan.parts.end(), type, &ObjectPlan::Part::type);
        if (part == plan.parts.end())
            part = plan.parts.insert(part, {type});
        (part++)->layers.push_back(&fields);
    }
}

} // namespace

void ObjectPlanner::PlanList(const Node& list, std::vector<ObjectPlan>& plans)
{
    for (const Node& node : list.AsList()) {
        if (const Node* repeat = node.Find("repeat"))
            PlanRepeated(node, *repeat, plans);
        else
            Apply(node, plans.emplace_back());
    }
}

ObjectPlan ObjectPlanner::PlanTemplate(const Node& definition)
{
    ObjectPlan plan;
    // Acts as a `template` entry that names this definition. The plan keeps nothing of this
    // temporary node, as the fallback name comes from the definition itself.
    ApplyTemplate(
        {.kind = Node::Kind::Text, .line = definition.line, .file = definition.file, .text = definition.key},
        plan);
    return plan;
}

void ObjectPlanner::PlanRepeated(const Node& node, const Node& repeat, std::vector<ObjectPlan>& plans)
{
    const auto [count, step, turn] = ReadValue<Repeat>(repeat);
    for (int i = 0; i < count; ++i) {
        ObjectPlan& plan = plans.emplace_back();
        Apply(node, plan);
        const Quat swing = FromEuler(turn * static_cast<float>(i));
        // With a step of (2, 0, 0) and no turn, three copies lie 0, 2 and 4 along x from the
        // described position. A turn swings the position about the parent's origin before the step
        // is added.
        plan.position = swing * plan.position + step * static_cast<float>(i);
        plan.rotation = swing * plan.rotation;
    }
}

void ObjectPlanner::Apply(const Node& node, ObjectPlan& plan)
{
    // Counts descriptions over the planner's whole life, so an object with a template counts at
    // least twice.
    if (++applied > kMostDescriptions)
        node.Refuse("too many objects");
    if (const Node* name = node.Find("template"))
        ApplyTemplate(*name, plan);
    for (const Node& entry : node.AsMap())
        ApplyEntry(entry, plan);

    // This comes last because its targets may have been added by the template or by the entries
    // above.
    if (const Node* overrides = node.Find("with")) {
        for (const Node& override : overrides->AsMap()) {
            ObjectPlan* target = FindBelow(plan, override.key);
            if (!target)
                override.Refuse(fmt::format("there is no object '{}' below '{}'", override.key, plan.name));
            Apply(override, *target);
        }
    }
}

void ObjectPlanner::ApplyTemplate(const Node& name, ObjectPlan& plan)
{
    const Node* definition = library.FindDefinition("templates", name.AsText());
    if (!definition)
        name.Refuse(fmt::format("unknown template '{}'", name.text));
    if (const Node* repeat = definition->Find("repeat"))
        repeat->Refuse("a template cannot repeat itself; repeat its children");
    Enter(*definition, name);
    Apply(*definition, plan);
    expanding.pop_back();
    // A template without a name passes on its key, even over the name an inner template gave. The
    // entries of the object that uses it follow later and can still rename it.
    if (!definition->Find("name"))
        plan.name = definition->key;
}

void ObjectPlanner::ApplyEntry(const Node& entry, ObjectPlan& plan)
{
    const std::string& key = entry.key;
    if (key == "name") {
        plan.name = entry.AsText();
    } else if (key == "at") {
        ReadPlain(entry, plan.position);
    } else if (key == "turn") {
        plan.rotation = FromEuler(ReadValue<Vec3>(entry));
    } else if (key == "size") {
        ReadPlain(entry, plan.scale);
    } else if (key == "active") {
        ReadPlain(entry, plan.isActive);
    } else if (key == "layer") {
        plan.layer = library.ProjectInfo().ReadLayer(entry);
    } else if (key == "tag") {
        plan.tag = entry.AsText();
        if (std::ranges::count(library.ProjectInfo().tags, plan.tag) == 0)
            entry.Refuse(fmt::format("unknown tag '{}'", plan.tag));
    } else if (key == "children") {
        PlanList(entry, plan.children);
    } else if (key == "include") {
        ApplyInclude(entry, plan);
    } else if (key != "template" && key != "with" && key != "repeat") {
        // Any other key is taken for a component's class, so a misspelt key is refused there.
        ApplyComponents(entry, plan);
    }
}

void ObjectPlanner::ApplyInclude(const Node& path, ObjectPlan& plan)
{
    const Node* list = library.FindFile(path.AsText() + ".yaml");
    if (!list)
        path.Refuse(fmt::format("there is no file '{}.yaml' to include", path.text));
    Enter(*list, path);
    PlanList(*list, plan.children);
    expanding.pop_back();
}

void ObjectPlanner::Enter(const Node& definition, const Node& use)
{
    // Compares nodes by address, and just those in progress: A inside B inside A is refused, two
    // uses of A side by side are not.
    if (std::ranges::count(expanding, &definition) > 0)
        use.Refuse(fmt::format("'{}' includes itself", use.text));
    expanding.push_back(&definition);
}

} // namespace engine
