#pragma once

#include "holegame/levels/generic_object_group.h"

namespace engine {
class BoxCollider;
}
class Level;

/// Lays a level's objects out in rings around itself, which is where the hole starts: the smallest nearest, and each
/// further entry of the level twice as large and further out. The same level always gives the same layout.
class GenericObjectPlacer : public engine::Component {
public:
    static void Describe(base::TypeBuilder<GenericObjectPlacer>& type);

    struct GridCell {
        base::Vec2 size;
        base::Vec3 position;
        float distanceFromCenter = 0;
    };

    /// Sizes and places the group that `level` has made. What finds no room is logged, destroyed and dropped from the
    /// group, so that the level can still be won.
    void PlacePiecesRandomSizeGroupedPlacement(GenericObjectGroup& group, const Level& level);
    void PlacePieces(GenericObjectGroup& group, const Level& level) {
        PlacePiecesRandomSizeGroupedPlacement(group, level);
    }

    /// False where a wall or a blocker stands.
    static bool CanPlaceGridCell(const GridCell& cell);
    /// Hands a placed object to the physics, and has it drawn before the floor's opening.
    static void ProcessPlacedPiece(GenericObject& piece);

    base::Ref<engine::BoxCollider> area;  ///< Only its size counts: the grid is centred on the world's origin.

private:
    /// The cells of a grid that lie beyond `innerRadius`, nearest first.
    std::vector<GridCell> CellsBeyond(float innerRadius, float side) const;
};
