#include "engine/physics/internal/rim.h"

#include "engine/physics/floor_opening.h"

namespace engine {
namespace {

const btVector3 UPWARD(0, 1, 0);

/// Bodies this close to the opening have swapped the floor for the rim.
constexpr float REACH = 0.3f;
/// The share of its height to which a body must have sunk for the shaft to take it along.
constexpr float CAUGHT_SHARE = 0.2f;
/// How fast, in units a second, floor that returns under a body lifts it out.
constexpr float LIFT_SPEED = 5;
/// The deepest overlaps that the solver is told of. It would push a body aside for as long as the rim kept coming.
constexpr float RESTING_OVERLAP = 0.003f;
constexpr float CAUGHT_OVERLAP = 0.05f;

float FlatLength(const btVector3& vector) { return std::sqrt(vector.x() * vector.x() + vector.z() * vector.z()); }

/// The level direction from a point to the shaft's axis. `length` is the point's `FlatLength`.
btVector3 Inward(const btVector3& point, float length) {
    return length > SIMD_EPSILON ? btVector3(-point.x(), 0, -point.z()) / length : btVector3(1, 0, 0);
}

btVector3 Inward(const btVector3& point) { return Inward(point, FlatLength(point)); }

float FlatDistance(const Volume& volume, const btVector3& point) {
    btVector3 nearest = point;
    nearest.setMax(volume.Mins());
    nearest.setMin(volume.Maxs());
    return FlatLength(nearest - point);
}

}  // namespace

bool Rim::Follow(const FloorOpening* opening) {
    _lastCenter = _center;
    _lastRadius = std::exchange(_radius, 0.0f);
    if (opening && IsFinite(opening->object().position() + opening->object().lossyScale())) {
        const base::Vec3 scale = glm::abs(opening->object().lossyScale());
        _center = ToBullet(opening->object().position());
        _radius = opening->radius * std::max(scale.x, scale.z);
        _depth = opening->depth * scale.y;
        _floor = opening->floor;
        _pull = opening->pull;
        if (_lastRadius == 0) _lastCenter = _center;
    }
    return _radius != _lastRadius || !(_center - _lastCenter).isZero();
}

Volume Rim::volume() const {
    Volume both;
    Merge(Volume::FromCE(_center, {_radius, SKIN, _radius}),
          Volume::FromCE(_lastCenter, {_lastRadius, SKIN, _lastRadius}), both);
    return both;
}

bool Rim::Undermines(const Volume& volume) const {
    return FlatDistance(volume, _center) < _radius ||
           (volume.Mins().y() < _lastCenter.y() - SKIN && FlatDistance(volume, _lastCenter) < _lastRadius);
}

bool Rim::Takes(const Volume& volume, bool didBefore) const {
    if (didBefore && volume.Mins().y() < _center.y() - SKIN) return true;
    const bool isAbove = volume.Center().y() > _center.y();
    return _radius > 0 && FlatDistance(volume, _center) < _radius + (isAbove ? REACH : 0);
}

Rim::Encounter Rim::Meet(std::span<const Piece> pieces, const btVector3& centerOfMass, float travel, float seconds) {
    const btVector3 middle = centerOfMass - _center;
    float bottom = base::UNLIMITED;
    float top = -base::UNLIMITED;
    float widthAbove = 0;  // Of what has yet to pass the lip, about the centre of mass.
    PlaceCorners(pieces, {0, 0, 0});
    const btVector3* corner = _corners.data();
    for (const Piece& piece : pieces) {
        const float rounding = piece.shape->radius();
        for (const btVector3* end = corner + piece.shape->core().corners.size(); corner != end; ++corner) {
            bottom = std::min(bottom, corner->y() - rounding);
            top = std::max(top, corner->y() + rounding);
            if (corner->y() + rounding > 0) widthAbove = std::max(widthAbove, FlatLength(*corner - middle) + rounding);
        }
    }
    const bool isOver = FlatLength(middle) < _radius;
    const bool wasOver = FlatLength(centerOfMass - _lastCenter) < _lastRadius;
    const bool fits = widthAbove < _radius;
    if (top < 0 && (top < -_depth || _radius == 0 || !(isOver || wasOver))) return {};
    const bool isCaught = fits && (isOver || wasOver) && -bottom > CAUGHT_SHARE * (top - bottom);

    Encounter encounter{.isSinking = fits && (isOver || isCaught) && bottom < SKIN && top > 0};
    FindContacts(pieces, travel, isCaught);
    encounter.shift = isCaught ? Carry() : UPWARD * Lift(-bottom, seconds);
    encounter.isLifted = encounter.shift.y() > 0;
    if (!encounter.shift.isZero()) {
        PlaceCorners(pieces, encounter.shift);
        FindContacts(pieces, travel, isCaught);
    }
    for (GroundContact& contact : _contacts) {
        contact.distance = std::max(contact.distance, isCaught ? -CAUGHT_OVERLAP : -RESTING_OVERLAP);
    }
    encounter.contacts = _contacts;
    return encounter;
}

/// As much of the opening's last move as keeps the body clear of the shaft's wall.
btVector3 Rim::Carry() const {
    constexpr float GLANCING = 0.1f;
    const btVector3 move = (_center - _lastCenter) * btVector3(1, 0, 1);
    const float length = move.length();
    if (length < SIMD_EPSILON) return {0, 0, 0};
    float needed = 0;
    for (const GroundContact& contact : _contacts) {
        const float facing = contact.normal.dot(move) / length;
        if (facing > GLANCING) needed = std::max(needed, -contact.distance / facing);
    }
    return move * std::min(needed / length, 1.0f);
}

float Rim::Lift(float sunk, float seconds) const {
    constexpr float STEEPEST = 0.2f;
    float needed = 0;
    for (const GroundContact& contact : _contacts) {
        if (contact.distance > -SKIN) continue;
        needed = std::max(needed, -contact.distance / std::max(contact.normal.y(), STEEPEST));
    }
    return base::Clamp(std::min(needed, sunk), 0, LIFT_SPEED * seconds);
}

void Rim::FindContacts(std::span<const Piece> pieces, float travel, bool isCaught) {
    _contacts.clear();
    int feature = 0;
    const btVector3* corners = _corners.data();
    for (const Piece& piece : pieces) {
        const float rounding = piece.shape->radius();
        const std::span placed(corners, piece.shape->core().corners.size());
        _facesWall.resize(placed.size());
        for (size_t index = 0; index < placed.size(); ++index) {
            const float flat = FlatLength(placed[index]);
            TouchCorner(placed[index], flat, rounding, travel, isCaught, feature++);
            _facesWall[index] = FacesWall(placed[index], flat, rounding);
        }
        for (const auto [from, to] : piece.shape->core().edges) {
            if (_facesWall[from] == _facesWall[to]) {
                ++feature;
                continue;
            }
            TouchEdge(placed[from], placed[to], _facesWall[from] != 0, rounding, travel, feature++);
        }
        corners += placed.size();
    }
}

void Rim::PlaceCorners(std::span<const Piece> pieces, const btVector3& shift) {
    _corners.clear();
    for (const Piece& piece : pieces) {
        const btTransform scaled = Translation(shift - _center) * piece.coreToWorld();
        for (const btVector3& corner : piece.shape->core().corners) _corners.push_back(scaled(corner));
    }
}

// In a cut through the shaft's axis the floor is a quadrant: a point is `height` above its top and `clearance` inside
// its wall, and the lip is where both are 0.

void Rim::TouchCorner(const btVector3& corner, float flat, float rounding, float travel, bool isCaught, int feature) {
    const float height = corner.y();
    if (height - rounding > SKIN + travel || (isCaught && height < -_depth)) return;
    const float clearance = _radius - flat;
    if (height > 0 && clearance > 0) {
        // No looking ahead here: the lip would brake a corner that is about to pass it.
        const float gap = std::hypot(height, clearance);
        if (gap - rounding > SKIN) return;
        return AddContact(corner, (UPWARD * height + Inward(corner, flat) * clearance) / gap, gap, rounding, feature);
    }
    const bool facesWall = _radius > 0 && (clearance > height || (isCaught && height < -SKIN));
    const float gap = facesWall ? clearance : height;
    if (gap - rounding < SKIN + travel) {
        AddContact(corner, facesWall ? Inward(corner, flat) : UPWARD, gap, rounding, feature);
    }
}

bool Rim::FacesWall(const btVector3& point, float flat, float rounding) const {
    return _radius - flat > point.y() - rounding;
}

/// An edge can touch only the lip, about where it passes from being nearer to the top to being nearer to the wall,
/// and so only one whose ends face different ways.
void Rim::TouchEdge(const btVector3& from, const btVector3& to, bool startsAtWall, float rounding, float travel,
                    int feature) {
    constexpr int HALVINGS = 10;
    constexpr float TOLERANCE = 0.05f;
    if (std::min(from.y(), to.y()) - rounding > SKIN + travel) return;

    const btVector3 edge = to - from;
    float share = 0.5f;
    float step = 0.25f;
    for (int round = 0; round < HALVINGS; ++round, step /= 2) {
        const btVector3 point = from + edge * share;
        share += FacesWall(point, FlatLength(point), rounding) == startsAtWall ? step : -step;
    }
    const btVector3 inward = Inward(from + edge * share);
    const btVector3 lip = -inward * _radius;

    // From here on the lip is taken as straight, and the edge is seen in the cut.
    const btVector3 seen = inward * edge.dot(inward) + UPWARD * edge.y();
    if (seen.length2() <= TOLERANCE * TOLERANCE * edge.length2()) return;
    share = (lip - from).dot(seen) / seen.length2();
    if (share < 0 || share > 1) return;  // A corner is nearer.
    btVector3 normal = seen.cross(inward.cross(UPWARD)).normalized();
    if (normal.dot(UPWARD + inward) < 0) normal = -normal;
    if (normal.y() < -TOLERANCE || normal.dot(inward) < -TOLERANCE) return;

    const float gap = normal.dot(from - lip);
    if (gap - rounding < SKIN + travel) AddContact(from + edge * share, normal, gap, rounding, feature);
}

void Rim::AddContact(const btVector3& point, const btVector3& normal, float gap, float rounding, int feature) {
    _contacts.push_back({_center + point - normal * rounding, normal, gap - rounding, feature});
}

}  // namespace engine
