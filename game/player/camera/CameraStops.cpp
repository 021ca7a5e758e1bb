#include "game/player/camera/CameraStops.h"

#include "engine/data/Fields.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr float kMargin = 0.08f; ///< In world units.

/// Whether the solid box colliders of the things above `object` hold the whole of its shape.
bool IsHeldAbove(const engine::SceneObject& object)
{
    std::array<engine::Vec3, 8> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] =
            object.ToWorld(engine::Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
    std::vector<std::pair<engine::Mat4, const engine::BoxCollider*>> boxes;
    for (auto above = object.Parent(); above; above = above->Parent())
        for (const auto& component : above->Components())
            if (const auto* box = dynamic_cast<const engine::BoxCollider*>(component.get());
                box && !box->isTrigger)
                boxes.emplace_back(glm::inverse(above->Matrix()), box);
    return std::ranges::all_of(corners, [&boxes](engine::Vec3 corner) {
        return std::ranges::any_of(boxes, [corner](const auto& each) {
            const auto& [toLocal, box] = each;
            const engine::Vec3 local = engine::Vec3(toLocal * engine::Vec4(corner, 1)) - box->center;
            return glm::all(glm::lessThanEqual(glm::abs(local), box->size / 2.0f + 1e-3f));
        });
    });
}

/// A shape that the lens could end up inside, and that nothing keeps it out of yet.
bool NeedsStop(const engine::Mesh& mesh, float least)
{
    const engine::SceneObject& object = mesh.Object();
    const engine::Surface& look = mesh.Look();
    if (mesh.shape == engine::Shape::Quad || look.isAdditive || look.color.a * mesh.color.a < 1)
        return false;

    // A body moves its own colliders, and one more below it would change how it moves.
    if (object.Find<engine::Collider>() || object.FindAbove<engine::RigidBody>())
        return false;

    // Rods and cables are left to the fade: the arm would jump in and out behind each one.
    engine::Vec3 size = object.Scale();
    std::sort(&size.x, &size.x + 3);
    return size.y >= least && !IsHeldAbove(object);
}

} // namespace

void CameraStops::Describe(engine::Fields<CameraStops>& fields)
{
    fields.Required("layer", &CameraStops::layer);
    fields.Optional("least", &CameraStops::least);
    fields.Check("layer must be exactly one layer",
                 [](const CameraStops& self) { return std::popcount(self.layer.bits) == 1; });
}

void CameraStops::OnFirstFrame()
{
    const int stopLayer = std::countr_zero(layer.bits);
    std::vector<engine::Ref<engine::SceneObject>> shapes;
    for (const auto& top : engine::Scenes().TopObjects())
        for (const engine::Ref<engine::Mesh>& mesh : top->FindAllBelow<engine::Mesh>(engine::Among::All))
            if (NeedsStop(*mesh, least))
                shapes.emplace_back(mesh->Object());

    // Made afterwards, so that the walk above does not meet them.
    for (const engine::Ref<engine::SceneObject>& shape : shapes) {
        engine::SceneObject& stop = engine::Scenes().Create("CameraStop", shape);
        stop.SetLayer(stopLayer);
        // A little larger than the shape, so that a lens whose ray grazes it keeps its near plane out of it.
        stop.Add<engine::BoxCollider>().size = engine::Vec3(1) + 2 * kMargin / shape->Scale();
    }
}
