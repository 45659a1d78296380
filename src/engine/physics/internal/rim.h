#pragma once

#include <span>
#include <vector>

#include "engine/physics/internal/ground_contact.h"
#include "engine/scene/layers.h"

namespace engine {

class FloorOpening;

/// The floor about the opening, as a body meets it that has swapped the floor's colliders for this.
///
/// The rim has no velocity, so it carries nothing along, and a body that rests on it stays still however fast the
/// opening passes below.
class Rim {
public:
    /// How a body stands to the rim.
    struct Encounter {
        btVector3 shift{0, 0, 0};                 ///< Takes it out of the floor that has moved into it.
        bool isLifted = false;                    ///< The shift is upward.
        bool isSinking = false;                   ///< It is over the opening, and fits through.
        std::span<const GroundContact> contacts;  ///< After the shift. Valid until the next encounter.
    };

    /// Takes the opening's place and size for this step; null closes it. True when they have changed.
    bool Follow(const FloorOpening* opening);

    LayerMask floor() const { return _floor; }
    float pull() const { return _pull; }
    const btVector3& center() const { return _center; }
    /// Around the opening as it is and as it was a step ago.
    Volume volume() const;
    /// True when something in `volume` may rest on floor that has opened or closed in this step.
    bool Undermines(const Volume& volume) const;
    /// Whether a body in `volume` collides with the rim in place of the floor.
    bool Takes(const Volume& volume, bool didBefore) const;

    /// `travel` is how far any point of the body can move in this step.
    Encounter Meet(std::span<const Piece> pieces, const btVector3& centerOfMass, float travel, float seconds);

private:
    /// Of the pieces at the corners placed last.
    void FindContacts(std::span<const Piece> pieces, float travel, bool isCaught);
    /// Those of all the pieces, one after another, moved by `shift`.
    void PlaceCorners(std::span<const Piece> pieces, const btVector3& shift);
    /// `flat` is the corner's distance from the shaft's axis.
    void TouchCorner(const btVector3& corner, float flat, float rounding, float travel, bool isCaught, int feature);
    /// Whether a corner is nearer to the shaft's wall than to the top of the floor.
    bool FacesWall(const btVector3& point, float flat, float rounding) const;
    /// `startsAtWall` is what `FacesWall` finds for `from`.
    void TouchEdge(const btVector3& from, const btVector3& to, bool startsAtWall, float rounding, float travel,
                   int feature);
    void AddContact(const btVector3& point, const btVector3& normal, float gap, float rounding, int feature);
    btVector3 Carry() const;
    float Lift(float sunk, float seconds) const;

    LayerMask _floor;
    btVector3 _center{0, 0, 0};
    btVector3 _lastCenter{0, 0, 0};
    float _radius = 0;
    float _lastRadius = 0;
    float _depth = 0;
    float _pull = 0;

    std::vector<btVector3> _corners;  ///< Of all the pieces, relative to the centre.
    std::vector<GroundContact> _contacts;
    std::vector<char> _facesWall;  ///< Of the corners of one piece, as `FacesWall` finds.
};

}  // namespace engine
