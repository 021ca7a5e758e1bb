#pragma once

#include "engine/data/ObjectPlan.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Makes trees of objects outside the scene. All objects and components are made before any field is
/// read, so a reference may point anywhere in the tree.
class ObjectBuilder {
public:
    /// `plan` must last until the fields are read.
    std::unique_ptr<SceneObject> Make(const ObjectPlan& plan);
    void ReadFields(bool seesScene) { ReadFields(seesScene, unread.size()); }

    /// Reads the fields of the next `most` components in the order in which they were made, and once all
    /// are read, checks them. True when that is done.
    bool ReadFields(bool seesScene, std::size_t most);

    /// The children of `holder`, set free.
    static std::vector<std::unique_ptr<SceneObject>> TakeChildren(SceneObject& holder);

    static std::unique_ptr<SceneObject> Copy(const SceneObject& source);

private:
    static std::unique_ptr<SceneObject> CopyTree(const SceneObject& source, CloneMap& clones);

    std::vector<std::pair<Component*, const ObjectPlan::Part*>> unread;
    std::size_t read = 0;
};

} // namespace engine
