#pragma once

#include "engine/data/ObjectPlan.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Makes trees of objects outside the scene. All objects and components are made before any field is
/// read, so a reference may point anywhere in the tree.
class ObjectBuilder {
public:
    /// `plan` must last until `ReadFields`.
    std::unique_ptr<SceneObject> Make(const ObjectPlan& plan);
    void ReadFields(bool seesScene);

    /// The children of `holder`, set free.
    static std::vector<std::unique_ptr<SceneObject>> TakeChildren(SceneObject& holder);

    static std::unique_ptr<SceneObject> Copy(const SceneObject& source);

private:
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& source, CloneMap& clones);

    std::vector<std::pair<Component*, const ObjectPlan::Part*>> unread;
};

} // namespace engine
