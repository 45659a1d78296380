/*
 * Builds left-handed matrices with depth running from -1 to 1, to be multiplied as projection *
 * view.
 */
#include "engine/render/camera_view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

base::Mat4 PerspectiveProjection(float fieldOfView, float aspect, float nearPlane, float farPlane) {
    return glm::perspectiveLH_NO(fieldOfView * base::DEG_TO_RAD, aspect, nearPlane, farPlane);
}

base::Mat4 OrthographicProjection(float halfHeight, float aspect, float nearPlane, float farPlane) {
    return glm::orthoLH_NO(-halfHeight * aspect, halfHeight * aspect, -halfHeight, halfHeight, nearPlane, farPlane);
}

base::Mat4 ViewMatrix(base::Vec3 position, base::Quat rotation) {
    // Moves the eye to the origin, then turns the world back. The conjugate is the inverse only of
    // a unit quaternion.
    return glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

}  // namespace engine
