/*
 * Gathers pose offsets for a set of scene objects and writes them relative to the pose in which
 * each object was first claimed. `Claim` hands out joint numbers, `Cover` mixes into a joint's
 * pending offset, and `Apply` writes and clears the offsets. Joints are not removed, so a number
 * stays a valid index.
 */
#include "engine/anim/Rig.h"

#include <algorithm>
#include <utility>

namespace engine {

Ref<SceneObject> Rig::Find(const std::string& path) const
{
    return path == "." ? Ref<SceneObject>(root) : root.FindObject(path);
}

std::size_t Rig::Claim(SceneObject& object, const AnimationTrack& track)
{
    // A second track on the same object shares its joint, so the rest pose is the one from the
    // first claim.
    auto joint = std::ranges::find(joints, Ref<SceneObject>(object), &Joint::object);
    if (joint == joints.end())
        joint = joints.insert(joint,
                              {object, object.LocalPosition(), object.LocalRotation(), object.LocalScale()});
    joint->moves |= !track.at.IsEmpty();
    joint->turns |= track.Turns();
    joint->scales |= !track.size.IsEmpty();
    return joint - joints.begin();
}

void Rig::Cover(std::size_t joint, const PoseOffset& pose, float weight)
{
    joints[joint].pose = Blend(joints[joint].pose, pose, weight);
}

void Rig::Apply()
{
    for (std::size_t i = 0; i < joints.size(); ++i) {
        if (i + 1 < joints.size())
            if (const SceneObject* next = joints[i + 1].object.Get())
                next->PrefetchPose();
        Joint& joint = joints[i];
        // Cleared before the check below, so that a joint whose object is gone is reset too.
        const PoseOffset pose = std::exchange(joint.pose, {});
        if (!joint.object)
            continue;
        // Parts that no track keys are left alone, so other code may still move them.
        if (joint.moves)
            joint.object->SetLocalPosition(joint.restPosition + pose.position);
        if (joint.turns)
            joint.object->SetLocalRotation(joint.restRotation * pose.rotation);
        if (joint.scales)
            joint.object->SetLocalScale(joint.restScale * pose.scale);
    }
}

} // namespace engine
