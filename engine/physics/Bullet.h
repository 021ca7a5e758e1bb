#pragma once

// For this folder's sources only, ahead of any of Bullet's own headers. In single precision the
// distance to a floor as large as a room is out by millimetres, which shows as trembling.
#define BT_USE_DOUBLE_PRECISION

#include "engine/math/Math.h"

#include <LinearMath/btTransform.h>

namespace engine {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

} // namespace engine
