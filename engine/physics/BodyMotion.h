#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// A rigid body's pose at its last two steps, kept in agreement with the object that shows it.
class BodyMotion {
public:
    Vec3 velocity{0};
    Vec3 spin{0}; ///< Radians a second, about the world's axes.

    /// Seconds of flight that a body stopped at a point of impact still has to make up.
    float timeOwed = 0;

    /// Starts afresh where `object` is.
    void Start(SceneObject& object, Vec3 startVelocity);

    /// Takes over what others did to the object, and rides along with the floor under it.
    void Follow(SceneObject& object);

    /// Puts the object at its pose of the last step, from which the next begins.
    void BeginStep(SceneObject& object);
    void Move(SceneObject& object, Vec3 offset, Quat turn = kNoRotation);

    /// `floor` carries the body until the next step; it may be none.
    void StandOn(Ref<SceneObject> floor);

    /// Puts the object between its last two poses: 0 is the older, 1 the newer.
    void Show(SceneObject& object, float blend);

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
    };

    Vec3 TakeFloorTravel();
    void Put(SceneObject& object, const Pose& pose);

    Pose previous;
    Pose current;
    Pose shown; ///< As read back from the object, so that any difference is someone else's doing.
    Ref<SceneObject> floor;
    Vec3 footholdOnFloor{0};
    Vec3 footholdInWorld{0};
};

} // namespace engine
