/*
 * Works out what a mesh looks like and where it is, and keeps the stage's roster and grid
 * informed. Enabling adds the mesh to both, disabling removes it, and a move merely marks it. The
 * bounds are computed when next asked for, so several moves in between cost one computation.
 */
#include "engine/graphics/Mesh.h"

#include "engine/Engine.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace engine {

void Mesh::Describe(Fields<Mesh>& fields)
{
    fields.Optional("shape", &Mesh::shape);
    fields.Optional("material", &Mesh::material);
    fields.Optional("color", &Mesh::color);
    fields.Optional("bevel", &Mesh::bevel);
    fields.Optional("castsShadow", &Mesh::castsShadow);
    fields.Check("bevel must not be negative", [](const Mesh& mesh) { return mesh.bevel >= 0; });
}

Material& Mesh::OwnMaterial()
{
    if (!ownMaterial) {
        // `Look` still gives the shared material or the plain surface here, as there is no own
        // copy yet. Later changes to the shared material do not reach the copy.
        ownMaterial = std::make_unique<Material>(Look());
        // The tint goes back to white as it is multiplied in, or it would count twice.
        ownMaterial->color =
            Color::FromVector(ownMaterial->color.ToVector() * std::exchange(color, kWhite).ToVector());
    }
    return *ownMaterial;
}

const Surface& Mesh::Look() const
{
    static const Surface plain;
    if (ownMaterial)
        return *ownMaterial;
    return material ? *material : plain;
}

const Bounds& Mesh::WorldBounds() const
{
    // Only a running component is told of moves.
    if (areBoundsStale || !IsRunning()) {
        const Mat4& pose = Object().Matrix();
        // Half the sum of the absolute axes is the reach of the turned unit box. A box 2 by 2 on
        // the ground, turned by 45 degrees, reaches (1.41 + 1.41) / 2 = 1.41 along x.
        bounds = {Vec3(pose[3]), Vec3(glm::abs(pose[0]) + glm::abs(pose[1]) + glm::abs(pose[2])) / 2.0f};
        areBoundsStale = false;
    }
    return bounds;
}

void Mesh::OnEnabled()
{
    areBoundsStale = true;
    Stage& stage = The<Stage>();
    stage.meshes.Add(*this);
    stage.grid.Add(*this);
}

void Mesh::OnDisabled()
{
    Stage& stage = The<Stage>();
    stage.meshes.Remove(*this);
    stage.grid.Remove(*this);
}

void Mesh::OnMoved()
{
    areBoundsStale = true;
    Stage& stage = The<Stage>();
    stage.meshes.Moved(*this);
    stage.grid.Moved(*this);
}

void MeshRoster::Add(Mesh& member)
{
    members.Add(member);
    // Grows in step with `members`, so that one place serves both lists.
    bounds.push_back({});
}

void MeshRoster::Remove(Mesh& member)
{
    // The last member takes the place that is left, and so does its copy.
    bounds[member.rosterPlace] = bounds.back();
    bounds.pop_back();
    // Comes after the copies are handled, because they are found by the place the member holds
    // until now.
    members.Remove(member);
}

void MeshRoster::Moved(const Mesh& member)
{
    // Marks the copy as out of date without working out the pose.
    bounds[member.rosterPlace].isStale = true;
}

const Bounds& MeshRoster::Refreshed(std::size_t place) const
{
    return members[place].WorldBounds();
}

} // namespace engine
