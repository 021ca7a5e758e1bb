#pragma once

#include "host/scene/FloorCut.h"
#include "host/scene/Lighting.h"
#include "host/scene/OcclusionMap.h"
#include "host/scene/ShadowMap.h"
#include "host/scene/SkyPainter.h"
#include "host/scene/SolidPainter.h"
#include "host/scene/SpritePainter.h"
#include "host/scene/TextureStore.h"

#include <functional>
#include <optional>

namespace engine {
class Mesh;
class MeshRoster;
class Stage;
} // namespace engine

namespace host {

/// Draws the stage through the shown camera: shadows, solid things, the sky, then what is see-through.
class SceneRenderer {
public:
    explicit SceneRenderer(bool hasGpu);

    /// Fills the window's colours and depths. It leaves depth testing, culling and blending off.
    /// The shadow map goes to the driver first, and `meanwhile` runs while a software driver's threads fill
    /// it: the view cannot be drawn before the map is whole, so this thread would only wait.
    void Draw(const engine::Stage& stage, glm::ivec2 pixelSize, const std::function<void()>& meanwhile);

    /// Draws one more of the ways that the passes draw, on a shape of no size, so that the driver makes its
    /// program now rather than in the picture that first needs it. Says whether any are left.
    bool Rehearse(const engine::Stage& stage);

    /// Whether anything within `bounds` could show in the next picture, in view or by its shadow, if the
    /// camera turns no more than a little from where it stood for the last one. Yes before any picture.
    bool MayShow(const engine::Bounds& bounds) const;

private:
    /// What one picture is seen from.
    struct Shot {
        View view;
        Frustum sunFrustum;
        Vec3 shadowSweep; ///< As far as a shadow is looked for behind its caster.
        Vec3 towardsSun;
        float clearSight; ///< How far along the view things show through the haze.

        /// Whether something within `bounds` may cast a shadow into the view.
        bool MayShade(const engine::Bounds& bounds) const
        {
            return sunFrustum.Touches(bounds) && view.frustum.Touches(bounds, shadowSweep);
        }
    };

    void GatherCasters(const engine::Stage& stage, const Shot& shot);
    void GatherSightings(const engine::Stage& stage);
    void ShowSighted(const engine::Stage& stage, const Shot& shot);
    /// A mesh in view, held back until every box that may hide it has been drawn into the occlusion map.
    struct Sighting {
        const engine::Mesh* mesh;
        engine::Bounds bounds;
        float distance;
        float pixels; ///< Across.
        bool isSeeThrough;
    };

    /// A mesh that may be seen or cast a shadow into view, by its bounds.
    struct Candidate {
        std::size_t place; ///< In the stage's roster.
        engine::Bounds bounds;
        float distance;
        float span;
        float scale; ///< Pixels per unit at its distance.
    };

    void Consider(const engine::MeshRoster& meshes, std::size_t place, const Shot& shot);
    void FindFloor(const engine::MeshRoster& meshes, const Shot& shot);
    template <class Visit>
    static void Walk(const engine::MeshRoster& meshes, const std::vector<Candidate>& list, Visit visit);
    void Cast(const engine::Mesh& mesh, const Candidate& candidate);
    void Sight(const engine::Mesh& mesh, const Candidate& candidate);
    void Show(const Sighting& sighting, const Shot& shot);
    void Gather(const engine::Particles& emitter, const View& view);
    Shading ShadingOf(const engine::Surface& surface, const engine::Bounds& bounds, float pixels,
                      const Shot& shot) const;
    void GatherSprites(const engine::Stage& stage, const View& view);
    void DrawShadows();
    void DrawPasses(glm::ivec2 pixelSize);

    TextureStore textures;
    ShadowMap shadowMap;
    Lighting lighting;
    SolidPainter solids;
    SkyPainter sky;
    SpritePainter sprites;
    OcclusionMap occlusion;
    FloorCut floorCut;
    std::vector<Candidate> seen;
    std::vector<Candidate> shading; ///< Those that may cast a shadow into view.
    std::vector<Sighting> sightings;
    std::vector<std::pair<Mat4, Vec3>> blockers; ///< Boxes for the occlusion map: a pose and an inset.
    std::vector<const engine::SpriteRenderer*> spritesFarFirst;
    Queue casters{Queue::Order::NearFirst};
    Queue opaque{Queue::Order::NearFirst};
    Queue seeThrough{Queue::Order::FarFirst};
    std::size_t rehearsed = 0;
    std::optional<Shot> lastShot;
};

} // namespace host
