#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btTransform.h>

#include "engine/scene/scene_object.h"

namespace engine {

/// An axis-aligned box in the form that the collider tree takes.
using Volume = btDbvtVolume;

inline btVector3 ToBullet(base::Vec3 vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(base::Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline base::Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline base::Quat FromBullet(const btQuaternion& turn) { return {turn.w(), turn.x(), turn.y(), turn.z()}; }

inline btTransform Translation(const btVector3& offset) { return btTransform(btMatrix3x3::getIdentity(), offset); }
/// Where an object stands in the world, without its scale.
inline btTransform PoseOf(const SceneObject& object) {
    return btTransform(ToBullet(object.rotation()), ToBullet(object.position()));
}

inline bool IsFinite(base::Vec3 vector) { return std::isfinite(vector.x + vector.y + vector.z); }

inline Volume Expanded(Volume volume, float margin) {
    volume.Expand({margin, margin, margin});
    return volume;
}

}  // namespace engine
