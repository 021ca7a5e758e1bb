/*
 * Places an object behind a target each late frame, from a heading and a pitch held in two axes.
 * `FollowRig` turns the object first and then steps back from the focus along the new direction. A
 * running `FollowRigCollision` on the same object shortens that step by casting a ray from the
 * focus.
 */
#include "engine/graphics/FollowRig.h"

#include "engine/data/Fields.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace engine {

void FollowRig::Describe(Fields<FollowRig>& fields)
{
    fields.Optional("target", &FollowRig::target);
    fields.Optional("targetOffset", &FollowRig::targetOffset);
    fields.Optional("distance", &FollowRig::distance);
    fields.Optional("minPitch", &FollowRig::minPitch);
    fields.Optional("maxPitch", &FollowRig::maxPitch);
    fields.Optional("horizontalAxis", &FollowRig::horizontalAxis);
    fields.Optional("verticalAxis", &FollowRig::verticalAxis);
    fields.Check("minPitch must not be above maxPitch",
                 [](const FollowRig& rig) { return rig.minPitch <= rig.maxPitch; });
}

void FollowRig::OnLateFrame()
{
    horizontalAxis = SignedAngle(horizontalAxis);
    verticalAxis = std::clamp(verticalAxis, 0.0f, 1.0f);
    if (!target)
        return;

    // Must come before `Forward` is read below, or the position would lag behind the turn. With
    // the default values the pitch is -10 + 0.45 * 80 = 26 degrees.
    Object().SetAngles({glm::mix(minPitch, maxPitch, verticalAxis), horizontalAxis, 0});
    const Vec3 focus = target->Position() + targetOffset;
    const Vec3 back = -Object().Forward();
    const auto collision = Object().Find<FollowRigCollision>();
    const bool avoidsWalls = collision && collision->IsRunning();
    SetPosition(focus + back * (avoidsWalls ? collision->FreeDistance(focus, back, distance) : distance));
}

void FollowRigCollision::Describe(Fields<FollowRigCollision>& fields)
{
    fields.Optional("obstacles", &FollowRigCollision::obstacles);
    fields.Optional("clearance", &FollowRigCollision::clearance);
    fields.Optional("minDistance", &FollowRigCollision::minDistance);
}

float FollowRigCollision::FreeDistance(Vec3 focus, Vec3 direction, float wanted) const
{
    // The ray goes on past the wanted place by the clearance, so that a wall just behind the
    // camera counts too: with 6.5 wanted and a clearance of 0.3, a hit at 6.6 gives 6.3.
    const auto hit = CastRay(focus, direction, wanted + clearance, obstacles);
    // `wanted` is applied last and so wins over `minDistance` when it is the smaller.
    return hit ? std::min(std::max(hit->distance - clearance, minDistance), wanted) : wanted;
}

} // namespace engine
