#pragma once

#include "engine/math/RandomGenerator.h"
#include "tools/pilot/Hands.h"

#include <deque>
#include <functional>

/// The hands of someone playing for the first time. What it decides reaches the screen 0.3 s later, its
/// stick and its aim are a few degrees off, it turns the camera by separate drags no faster than a
/// finger, and it sets off after a trap a little later than it could have. One seed gives one run.
class Newcomer final : public Hands {
public:
    explicit Newcomer(std::uint64_t seed);

    void Press(engine::SceneObject& control) override;
    void Steer(engine::Vec3 direction) override;
    engine::Vec3 Aim(engine::Vec3 direction) override;
    engine::Vec3 Look(engine::Vec3 direction) override;
    void LiftAll() override;
    engine::Vec3 StillToCome(float speed) const override;
    float Hesitation() override;
    void BeforeFrame() override;

private:
    /// What it has decided and not yet done.
    struct Intent {
        int due;
        std::function<void()> act;
    };

    engine::Vec3 Turn(engine::Vec3 direction, float degreesToStartDrag);
    void Later(std::function<void()> act);
    engine::Vec3 Skewed(engine::Vec3 direction, float yaw, float pitch) const;
    void DrawErrors();

    engine::RandomGenerator random;
    std::deque<Intent> intents;
    std::deque<engine::Vec3> steering; ///< Decided and not yet done, the next first.
    int frame = 0;

    float steerError = 0; ///< Degrees, as are the next two.
    float aimYawError = 0;
    float aimPitchError = 0;
    int errorsLast = 0; ///< The frame until which the errors stand.

    bool isDragging = false;
    int dragEnds = 0; ///< The frame at which the finger lifts at the latest.
    int restEnds = 0; ///< The frame before which no new drag starts.
};
