/*
 * Tests whether a box offers level ground under a body, and turns the corners of a body's pieces
 * into contacts with a horizontal plane. Both count a shape's radius as a skin around its core.
 */
#include "engine/physics/internal/ground_contact.h"

namespace engine {

std::optional<float> LevelTopBelow(const Piece& ground, const btVector3& center, float radius) {
    constexpr float LEVEL = 1 - 1e-7f;
    const Shape& box = *ground.shape;
    if (!box.convex() || &box.core() != &Hull::Cube() || ground.pose.getBasis()[1][1] < LEVEL) return std::nullopt;
    const btVector3 local = ground.pose.invXform(center);
    const btVector3 room = box.coreScale() - local.absolute();
    const float top = box.coreScale().y() + box.radius();
    // With a half width of 2 and a radius of 0.5, the centre may lie at most 1.5 from the middle.
    if (room.x() < radius || room.z() < radius || local.y() < top) return std::nullopt;
    return ground.pose.getOrigin().y() + top;
}

void TouchLevelGround(std::span<const Piece> pieces, float height, float travel, std::vector<GroundContact>& contacts) {
    const btVector3 up(0, 1, 0);
    contacts.clear();
    int feature = 0;
    for (const Piece& piece : pieces) {
        const btTransform toWorld = piece.coreToWorld();
        const Hull& core = piece.shape->core();
        for (const btVector3& corner : core.corners) {
            const btVector3 point = toWorld(corner) - up * piece.shape->radius();
            if (point.y() - height < SKIN + travel) contacts.push_back({point, up, point.y() - height, feature});
            // Counted even for corners out of reach, so that a number does not depend on the
            // height. After a segment, with 2 corners and 1 edge, the next piece starts at 3.
            ++feature;
        }
        // Numbered as the rim does it, so that impulses carry over between the two.
        feature += static_cast<int>(core.edges.size());
    }
}

}  // namespace engine
