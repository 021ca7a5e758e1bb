#pragma once

#include "engine/data/TypeInfo.h"
#include "engine/math/Math.h"

namespace engine {

class AssetLibrary;

/// An object as data describes it, with its templates, overrides, repeats and includes worked in.
struct ObjectPlan {
    struct Part {
        const TypeInfo* type = nullptr;
        std::vector<const Node*> layers; ///< The template's fields first, then each override.
    };

    std::string_view name = "Object";
    std::string_view tag = "Untagged";
    int layer = 0;
    bool isActive = true;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::vector<Part> parts;
    std::vector<ObjectPlan> children;
};

/// Turns data into plans, which point into that data.
class ObjectPlanner {
public:
    explicit ObjectPlanner(AssetLibrary& library) : library(library) {}

    void PlanList(const Node& list, std::vector<ObjectPlan>& plans);
    ObjectPlan PlanTemplate(const Node& definition);

private:
    void PlanRepeated(const Node& node, const Node& repeat, std::vector<ObjectPlan>& plans);
    void Apply(const Node& node, ObjectPlan& plan);
    void ApplyTemplate(const Node& name, ObjectPlan& plan);
    void ApplyEntry(const Node& entry, ObjectPlan& plan);
    void ApplyInclude(const Node& path, ObjectPlan& plan);
    void Enter(const Node& definition, const Node& use);

    AssetLibrary& library;
    std::vector<const Node*> expanding; ///< The templates and files now being worked in.
    int applied = 0;
};

} // namespace engine
