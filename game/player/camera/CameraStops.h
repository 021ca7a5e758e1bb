#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/LayerMask.h"

/// Gives the camera's arm something to meet at every solid-looking shape of the scene that has no collider of
/// its own: a box about the shape, on the shape itself but on a layer of its own, which the camera's arm
/// looks for and no other layer meets.
class CameraStops final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<CameraStops>& fields);

    engine::LayerMask layer; ///< The one layer of the boxes.
    float least = 0.3f;      ///< In world units: a shape gets a box if two of its sides are this long.

private:
    void OnFirstFrame() override;
};
