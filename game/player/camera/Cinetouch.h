#pragma once

#include "engine/scene/Behaviour.h"
#include "game/flow/config/GameConfig.h"

namespace engine {
class FollowRig;
class FollowRigCollision;
} // namespace engine

class TouchField;

/// Steers the engine's follow rig with the drag, when that is the chosen camera type.
class Cinetouch final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Cinetouch>& fields);

    engine::Ref<engine::FollowRig> cineCam;
    engine::Ref<engine::FollowRigCollision> cineCollider;
    engine::Ref<TouchField> touchField;
    float SenstivityX = 2;
    float SenstivityY = 2;
    CamType _camType = CamType::FollowRig;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};
