#include "game/player/camera/CameraStops.h"

#include "engine/data/Fields.h"
#include "engine/graphics/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/World.h"
#include "game/flow/Constants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <span>
#include <vector>

namespace {

constexpr float kMargin = 0.08f; ///< In world units.

/// A solid box collider of a thing above the shapes being looked at, and the way into its frame.
struct Holder {
    engine::Mat4 toLocal;
    const engine::BoxCollider* box;
};

/// Whether the boxes hold the whole of the object's shape.
bool IsHeld(const engine::SceneObject& object, std::span<const Holder> boxes)
{
    std::array<engine::Vec3, 8> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] =
            object.ToWorld(engine::Vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f));
    return std::ranges::all_of(corners, [boxes](engine::Vec3 corner) {
        return std::ranges::any_of(boxes, [corner](const Holder& each) {
            const engine::Vec3 local =
                engine::Vec3(each.toLocal * engine::Vec4(corner, 1)) - each.box->center;
            return glm::all(glm::lessThanEqual(glm::abs(local), each.box->size / 2.0f + 1e-3f));
        });
    });
}

/// Goes down the scene once, in its order, carrying along the solid boxes above, so that no shape has to
/// look up for them. It does not go below a body or into a trap.
class Walk {
public:
    explicit Walk(float least) : least(least) {}

    void Visit(const engine::SceneObject& object)
    {
        // A trap's parts are left to the fade, as they sweep through the view and the arm would jump in and
        // out behind them just where one times them.
        if (object.HasTag(Constants::Tag_Trap))
            return;
        bool hasCollider = false;
        for (const auto& component : object.Components()) {
            // A body moves its own colliders, and one more below it would change how it moves.
            if (engine::As<const engine::RigidBody>(component.get()))
                return;
            hasCollider = hasCollider || engine::As<const engine::Collider>(component.get());
        }
        if (!hasCollider)
            for (const auto& component : object.Components())
                if (const auto* mesh = engine::As<const engine::Mesh>(component.get());
                    mesh && NeedsStop(*mesh))
                    shapes.emplace_back(mesh->Object());

        const std::size_t held = boxes.size();
        for (const auto& component : object.Components())
            if (const auto* box = engine::As<const engine::BoxCollider>(component.get());
                box && !box->isTrigger)
                boxes.push_back({glm::inverse(object.Matrix()), box});
        for (const auto& child : object.Children())
            Visit(*child);
        boxes.resize(held);
    }

    /// In the order of the scene's meshes.
    std::vector<engine::Ref<engine::SceneObject>> shapes;

private:
    /// A shape that the lens could end up inside, and that nothing keeps it out of yet.
    bool NeedsStop(const engine::Mesh& mesh) const
    {
        const engine::Surface& look = mesh.Look();
        if (mesh.shape == engine::Shape::Quad || look.isAdditive || look.color.a * mesh.color.a < 1)
            return false;

        // Rods and cables are left to the fade: the arm would jump in and out behind each one.
        const engine::SceneObject& object = mesh.Object();
        engine::Vec3 size = object.Scale();
        std::sort(&size.x, &size.x + 3);
        return size.y >= least && !IsHeld(object, boxes);
    }

    float least;
    std::vector<Holder> boxes; ///< Those of the things above the object being visited.
};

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
    Walk walk(least);
    for (const auto& top : engine::Scenes().TopObjects())
        walk.Visit(*top);

    // Made afterwards, so that the walk above does not meet them. Each box stands on its shape itself rather
    // than on an object of its own, so that a shape that moves carries it along without another pose to mark
    // stale and work out.
    for (const engine::Ref<engine::SceneObject>& shape : walk.shapes) {
        auto stop = std::make_unique<engine::BoxCollider>();
        stop->SetOwnLayer(stopLayer);
        // A little larger than the shape, so that a lens whose ray grazes it keeps its near plane out of it.
        stop->size = engine::Vec3(1) + 2 * kMargin / shape->Scale();
        shape->Add(std::move(stop));
    }
}
