#pragma once

#include "engine/graphics/MeshGrid.h"
#include "engine/graphics/MeshRoster.h"
#include "engine/graphics/Roster.h"
#include "engine/math/RandomGenerator.h"
#include "engine/scene/Ref.h"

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

private:
    void AdvanceEffects();
};

} // namespace engine
