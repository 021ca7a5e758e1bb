#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshGrid.h"
#include "engine/graphics/MeshRoster.h"
#include "engine/graphics/Shape.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

/// Draws a shape at its object's pose and size, for as long as it is running.
class Mesh final : public Component {
    // First, beside the component's own fields, so that a move touches as few lines of the mesh as it can.
    mutable bool areBoundsStale = true;
    std::size_t rosterPlace = 0;
    MeshGrid::Entry gridEntry;

public:
    static void Describe(Fields<Mesh>& fields);

    /// This mesh's own copy of its material, made on first use. The tint moves into the copy, so a
    /// colour set on the copy is the colour seen.
    Material& OwnMaterial();

    /// What is drawn, before the tint: the own copy, else the shared material, else plain white.
    const Surface& Look() const;

    const Bounds& WorldBounds() const;

    Shape shape = Shape::Box;
    Ref<Material> material;
    Color color = kWhite; ///< A tint over the material.
    float bevel = 0.08f;  ///< The radius of rounded edges, in world units.
    bool castsShadow = true;

    /// How much of it shows, for whatever must be seen through it for a while: 0 hides it. Unlike the tint
    /// it leaves the shadow as it is, so that fading does not flicker the light.
    float fade = 1;

    /// How much of it shows beside the controls of the screen, for a sign that gives way to them: 0 hides it.
    /// Below three quarters, it casts no shadow, as a thin tint does not.
    float clearance = 1;

private:
    friend class Roster<Mesh>;
    friend class MeshRoster;
    friend class MeshGrid;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    bool HearsMoves() const override { return true; }

    mutable Bounds bounds;
    std::unique_ptr<Material> ownMaterial;
};

} // namespace engine
