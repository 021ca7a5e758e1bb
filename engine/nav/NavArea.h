#pragma once

#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace engine {

class NavMesh;
struct Extent;

/// A box in which agents can walk. Its mesh is baked once, from the scenery that is in it when it first runs.
class NavArea final : public Component {
public:
    NavArea();
    ~NavArea() override;

    /// The box, in the object's own space.
    Vec3 center{0};
    Vec3 size{1};

    /// The layers of its floors and obstacles.
    LayerMask layers = kAllLayers;

    float agentRadius = 0.5f;
    float agentHeight = 1.8f;
    float stepHeight = 0.4f;

    /// The box along the world's axes, with a step to spare above and below.
    Extent WorldExtent() const;

    static void Describe(Fields<NavArea>& fields);

private:
    friend class Navigation;

    void OnEnabled() override;
    void OnDisabled() override;

    std::unique_ptr<NavMesh> mesh;
};

} // namespace engine
