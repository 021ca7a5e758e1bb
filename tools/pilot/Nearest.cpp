/*
 * Walks the active objects of the loaded scenes depth first and keeps the match closest to a
 * point.
 */
#include "tools/pilot/Nearest.h"

#include "engine/scene/World.h"

using namespace engine;

namespace {

void KeepNearest(SceneObject& object, std::string_view path, Vec3 point, Ref<SceneObject>& nearest)
{
    // Returning here leaves out the children as well, so nothing below an inactive object is
    // found.
    if (!object.IsActive())
        return;
    if (const std::size_t slash = path.find('/'); object.Name() == path.substr(0, slash)) {
        // For "Gate/Lever", each object named Gate offers what its own search for "Lever" finds.
        // On equal distances the earlier find stays.
        const Ref<SceneObject> found =
            slash == path.npos ? object : object.FindObject(path.substr(slash + 1));
        if (found && found->IsActive() &&
            (!nearest || glm::distance(found->Position(), point) < glm::distance(nearest->Position(), point)))
            nearest = found;
    }
    for (const auto& child : object.Children())
        KeepNearest(*child, path, point, nearest);
}

} // namespace

Ref<SceneObject> Nearest(std::string_view path, Vec3 point)
{
    Ref<SceneObject> nearest;
    for (const auto& object : Scenes().TopObjects())
        KeepNearest(*object, path, point, nearest);
    return nearest;
}
