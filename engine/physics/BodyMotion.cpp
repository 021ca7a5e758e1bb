/*
 * Keeps a body's simulated pose apart from the one its object displays. BeginStep returns the
 * object to the simulated pose, Move advances it, StandOn notes the floor, and Show blends the
 * last two poses. BeginStep and Show call Follow first, which finds outside changes by comparing
 * the object with `shown`, so writes to the object must go through Put, which renews `shown`.
 */
#include "engine/physics/BodyMotion.h"

#include <utility>

namespace engine {
namespace {

/// A longer move in one go is a teleport. A shorter one is a nudge, under which the body's own motion goes
/// on.
constexpr float kLongestNudge = 0.5f;

} // namespace

void BodyMotion::Start(SceneObject& object, Vec3 startVelocity)
{
    *this = {};
    velocity = startVelocity;
    previous = current = shown = {object.Position(), object.Rotation()};
}

void BodyMotion::Follow(SceneObject& object)
{
    const Pose found{object.Position(), object.Rotation()};
    const Vec3 moved = found.position - shown.position;
    // Taken ahead of the checks below, so that the foothold is brought up to date even when its
    // travel goes unused.
    const Vec3 floorTravel = TakeFloorTravel();
    if (found.rotation != shown.rotation)
        previous.rotation = current.rotation = found.rotation;
    shown = found;

    if (length(moved) > kLongestNudge) {
        previous.position = current.position = found.position;
        floor = {};
        return;
    }

    // A body that has been moved already, as the child of its floor is, must not be carried as well.
    const Vec3 shift = moved == Vec3(0) ? floorTravel : moved;
    previous.position += shift;
    current.position += shift;
    // If nobody moved the object and its floor went 0.1, it goes 0.1 too. After an outside move
    // the difference is zero and it stays where it was found.
    Put(object, {found.position + (shift - moved), found.rotation});
}

void BodyMotion::BeginStep(SceneObject& object)
{
    Follow(object);
    previous = current;
    Put(object, current);
}

void BodyMotion::Move(SceneObject& object, Vec3 offset, Quat turn)
{
    current.position += offset;
    if (turn != kNoRotation)
        current.rotation = normalize(turn * current.rotation);
    Put(object, current);
}

void BodyMotion::StandOn(Ref<SceneObject> newFloor)
{
    floor = newFloor;
    if (!floor)
        return;
    footholdOnFloor = floor->ToLocal(current.position);
    footholdInWorld = floor->ToWorld(footholdOnFloor);
}

void BodyMotion::Show(SceneObject& object, float blend)
{
    Follow(object);
    const bool hasTurned = previous.rotation != current.rotation;
    // From 0 to 1 at a blend of 0.25 this gives 1 + (0 - 1) * 0.75 = 0.25. A body at rest gets
    // exactly its current pose, free of rounding.
    Put(object, {current.position + (previous.position - current.position) * (1 - blend),
                 hasTurned ? Slerp(previous.rotation, current.rotation, blend) : current.rotation});
}

Vec3 BodyMotion::TakeFloorTravel()
{
    if (!floor)
        return Vec3(0);
    const Vec3 foothold = floor->ToWorld(footholdOnFloor);
    const Vec3 travel = foothold - std::exchange(footholdInWorld, foothold);
    return length(travel) <= kLongestNudge ? travel : Vec3(0);
}

void BodyMotion::Put(SceneObject& object, const Pose& pose)
{
    if (pose.position != shown.position)
        object.SetPosition(pose.position);
    if (pose.rotation != shown.rotation)
        object.SetRotation(pose.rotation);
    shown = {object.Position(), object.Rotation()};
}

} // namespace engine
