#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The objects that an animator's clips move, with the poses in which it found them.
class Rig {
public:
    explicit Rig(SceneObject& root) : root(root) {}

    /// The object at `path`, or none.
    Ref<SceneObject> Find(const std::string& path) const;

    /// Takes over what `track` keys on `object`, and gives the number of its joint.
    std::size_t Claim(SceneObject& object, const AnimationTrack& track);

    std::size_t JointCount() const { return joints.size(); }

    /// The object that the joint poses, or none once it is gone.
    SceneObject* JointObject(std::size_t joint) const { return joints.at(joint).object.Get(); }

    /// Mixes `pose` into what the next `Apply` shows.
    void Cover(std::size_t joint, const PoseOffset& pose, float weight);

    /// Poses the objects, and begins the next pose at rest.
    void Apply();

private:
    struct Joint {
        Ref<SceneObject> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale;
        PoseOffset pose;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    SceneObject& root;
    std::vector<Joint> joints;
};

} // namespace engine
