/*
 * Finds how near a convex probe is to a shape, and how far it can travel before it touches one.
 * Least runs a test on the convex pieces of the target and keeps the result with the least
 * distance, so among overlaps the deepest wins. Measure tests a piece with a single call of
 * Between, while Sweep uses Advance, which steps the probe forward and calls Between afresh after
 * each step.
 */
#include "engine/physics/internal/proximity.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine {
namespace {

/// Shapes this close are touching.
constexpr float TOUCH = 0.002f;

Proximity Between(const Probe& probe, const Probe& target) {
    btVoronoiSimplexSolver simplex;
    // GJK by itself measures shapes that are apart; this solver supplies the depth, as a negative
    // distance, when they overlap.
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector detector(&probe.shape, &target.shape, &simplex, &depthSolver);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = probe.pose;
    input.m_transformB = target.pose;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    // Only shapes that coincide leave the solver without an answer.
    if (!result.m_hasResult) return {-2 * TOUCH, probe.pose.getOrigin(), {0, 1, 0}};
    return {result.m_distance, result.m_pointInWorld, result.m_normalOnBInWorld};
}

/// Advances by as much as the plane between the two allows, until they touch or part.
std::optional<Proximity> Advance(Probe probe, const btVector3& direction, float maxDistance, const Probe& target) {
    constexpr int MAX_ROUNDS = 32;
    constexpr float GRAZING = 1e-3f;
    const btVector3 start = probe.pose.getOrigin();
    float travelled = 0;
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        Proximity gap = Between(probe, target);
        if (round == 0 && gap.distance < -TOUCH) return gap;
        // The normal points out of the target, so this is the part of each unit travelled that
        // closes the gap: 1 head-on, 0 alongside, negative when parting.
        const float closing = -gap.normal.dot(direction);
        if (closing < GRAZING) break;
        // The target lies behind the plane through its nearest point, so no touch can come sooner.
        // A gap of 1 with a closing of 0.5 needs 2 more units.
        const float arrival = travelled + std::max(gap.distance, 0.0f) / closing;
        if (arrival > maxDistance) break;
        if (gap.distance < TOUCH) return Proximity{arrival, gap.point, gap.normal};
        // Stopping half of TOUCH short of the plane keeps the shapes apart and still ends the
        // search: head-on from a gap of 1 the probe moves 0.999, and the next gap of 0.001 counts
        // as a touch at 1.
        travelled += (gap.distance - TOUCH / 2) / closing;
        probe.pose.setOrigin(start + direction * travelled);
    }
    return std::nullopt;
}

/// The result with the least distance that `test` gives for the convex pieces of `target` near `volume`.
template <class Test>
std::optional<Proximity> Least(const Shape& target, const btTransform& pose, const Volume& volume, Test test) {
    if (target.convex()) return test(Probe{*target.convex(), pose});
    std::optional<Proximity> least;
    if (!target.bullet()) return least;
    target.ForEachTriangle(pose, volume, [&](const btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet gives convex shapes a margin by default, which would make the triangle thicker
        // and the distances too short.
        triangle.setMargin(0);
        const std::optional<Proximity> result = test(Probe{triangle, pose});
        if (result && (!least || result->distance < least->distance)) least = result;
    });
    return least;
}

}  // namespace

Volume Probe::volume() const {
    Volume volume;
    shape.getAabb(pose, volume.tMins(), volume.tMaxs());
    return volume;
}

std::optional<Proximity> Measure(const Probe& probe, const Shape& target, const btTransform& pose, float range) {
    return Least(target, pose, Expanded(probe.volume(), range), [&](const Probe& piece) {
        const Proximity gap = Between(probe, piece);
        return gap.distance <= range ? std::optional(gap) : std::nullopt;
    });
}

std::optional<Proximity> Sweep(const Probe& probe, const btVector3& direction, float maxDistance, const Shape& target,
                               const btTransform& pose) {
    // Covers the whole way, as triangles outside this volume are not tested.
    Volume swept = Expanded(probe.volume(), TOUCH);
    swept.SignedExpand(direction * maxDistance);
    return Least(target, pose, swept,
                 [&](const Probe& piece) { return Advance(probe, direction, maxDistance, piece); });
}

}  // namespace engine
