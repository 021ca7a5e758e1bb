#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/LayerMask.h"

/// Keeps a spot on the ground straight below its object. The sun's shadow falls aslant, so only this
/// shows where a jump will come down.
class DropShadow final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DropShadow>& fields);

private:
    void OnLateFrame() override;

    engine::Ref<engine::SceneObject> spot;
    engine::LayerMask ground;
    float range = 0; ///< Higher above the ground than this, there is no spot.
};
