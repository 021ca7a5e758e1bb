#pragma once

#include "engine/graphics/Bounds.h"
#include "engine/graphics/MeshGrid.h"
#include "engine/graphics/MeshRoster.h"
#include "engine/graphics/Roster.h"
#include "engine/math/RandomGenerator.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine {

class Camera;
class Engine;
class Light;
class Mesh;
class Particles;
class SkyMaterial;
class SpriteRenderer;
class Texture;
class Trail;

/// All that can be seen just now. Components enter and leave it themselves, and the host draws it.
class Stage {
public:
    explicit Stage(Engine& engine);

    MeshRoster meshes;
    MeshGrid grid; ///< The same meshes, by where they stand.
    Roster<Light> lights;
    Roster<Particles> emitters;
    Roster<SpriteRenderer> sprites;
    Roster<Trail> trails;
    std::vector<Camera*> cameras; ///< In the order in which they were switched on.
    Ref<SkyMaterial> sky;
    RandomGenerator random{1}; ///< For decoration, which must leave the game's own generator alone.

    /// Every texture loaded so far, for the host to paint before it comes into view.
    std::vector<Ref<const Texture>> textures;

    /// Whether anything within `bounds` could show in the next picture, in view or by its shadow, judged
    /// from the picture of the frame before. A host that draws sets it, and answers yes whenever it did not
    /// draw that frame; with none set, nothing is known to be out of sight.
    std::function<bool(const Bounds& bounds)> mayShow;

private:
    void AdvanceEffects();
};

} // namespace engine
