#pragma once

#include "engine/math/Math.h"

namespace engine {

/// The pose of a scene object. Names without "Local" are in world space, which is worked out on demand.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(Matrix()[3]); }
    Quat Rotation() const { return Pose().rotation; }
    Vec3 Angles() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    /// The lengths of the three axes in the world; exact unless a stretched parent skews them.
    Vec3 Scale() const;

    /// From local space to the world.
    const Mat4& Matrix() const { return Pose().matrix; }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// Points the forward axis along `direction`. A zero vector changes nothing.
    void Face(Vec3 direction);

    /// Turns about the object's own axes.
    void Turn(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }

protected:
    ~Transform() = default;

    /// Forgets the world pose, here and below.
    void MarkPoseStale();

private:
    struct WorldPose {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
    };

    virtual const Transform* ParentTransform() const = 0;
    virtual void OnPoseStale() = 0;

    const WorldPose& Pose() const
    {
        if (isStale)
            Refresh();
        return world;
    }

    void Refresh() const;

    Vec3 localPosition{0};
    Quat localRotation = kNoRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    mutable bool isStale = true;
};

} // namespace engine
