#pragma once

#include "core/tick/TickableBehaviour.h"
#include "engine/scene/LayerMask.h"
#include "game/Packages.h"

class Player;

/// Turns the stick into running, climbing and flying, by setting the body's velocity each tick.
class PlayerMove final : public TickableBehaviour {
public:
    static void Describe(engine::Fields<PlayerMove>& fields);

    void OnTickableUpdated(float dt) override;

    /// The first jump is also allowed in the air, after walking off an edge.
    void Jump();

    void ResetDirtoZero() { dir = engine::Vec3(0); }

    /// The level direction that pushing the stick up runs in, for a camera turned so: its heading, or, for
    /// one that looks straight down, the top of its picture. The stick's right runs to the right of it.
    static engine::Vec3 Ahead(engine::Quat view);

    engine::Ref<Player> player;
    engine::LayerMask groundLayer;
    engine::LayerMask forwardLayer; ///< What blocks running and flying.
    engine::LayerMask ladderLayer;
    engine::LayerMask stairLayer;
    engine::Ref<engine::SceneObject> trigger; ///< The centre of the obstacle box.
    engine::Ref<engine::SceneObject> sfxstep;
    engine::Ref<engine::SceneObject> sfxfly;
    engine::Ref<engine::SceneObject> player_trans;
    engine::Ref<engine::SceneObject> came_trans;
    bool isCheckGround = true;  ///< Clear while a jump leaves the ground.
    bool isObtacleFont = false; ///< The last tick found an obstacle ahead.
    engine::Vec3 dir{0};        ///< Level, and as long as the stick is pushed.
    engine::Vec3 velocity{0};

private:
    void OnWake() override;
    void OnFirstFrame() override;

    void Move(float dt);
    void StandStill();
    void CheckGround();
    void CheckLadder();
    void Run(float dt);
    void Climb();
    void Walk();
    bool StepUp();
    void JumpKey();
    void Fly();
    bool IsAhead(engine::LayerMask layers, float distance, float height = 0) const;
};
