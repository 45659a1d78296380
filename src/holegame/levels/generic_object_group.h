#pragma once

#include <optional>

#include "engine/physics/rigid_body.h"
#include "holegame/levels/generic_object.h"

/// The objects of one level. It does not own them: `DeleteObjects` destroys them.
class GenericObjectGroup {
public:
    using Objects = std::vector<base::Ref<GenericObject>>;

    static void Describe(base::TypeBuilder<GenericObjectGroup>& type);

    GenericObjectGroup() = default;
    /// Makes an inactive copy of each template under `parent`.
    GenericObjectGroup(const Objects& objects, base::Ref<engine::SceneObject> parent);

    int totalNumObjects() const { return static_cast<int>(spawnedObjects.size()); }
    /// Those that are switched on themselves, whatever their parents are.
    Objects visibleObjects() const;
    /// The visible ones: after `InvertVisibility`, those that were swallowed.
    int numCollectedObjects() const { return static_cast<int>(visibleObjects().size()); }
    float numCollectedObjectsDt() const;

    void SetVisible(bool visible);
    /// Switches the first `numPieces` on, and leaves the others as they are.
    void ShowFirst(int numPieces);
    void InvertVisibility();
    void DeleteObjects();
    void MoveObjects(base::Ref<engine::SceneObject> parent);
    void SetObjectsScale(float scale);
    /// Also stops them.
    void EnablePhysics(bool on);
    /// Scatters them within a sphere.
    void MoveObjectsIntoArea(base::Vec3 centre, float radius);
    void AddForceToAllObjects(base::Vec3 force, engine::ForceMode mode);

    const Objects& BreakIntoPhysicsPieces();
    /// Lets a range fall, braked for a moment. An `endPiece` of 0 or less means all the rest.
    void BreakIntoPhysics(int startPiece, int endPiece, std::optional<base::Vec3> position = std::nullopt);
    /// Lets them fall one after another.
    void BreakIntoPhysicsDelayed(float delayBetweenPieces, base::Action<> callback);
    /// Flies the visible ones to `target`, one after another.
    void AnimateObjectsToLocation(base::Vec3 target, float time, float delayBetweenObjects, float height,
                                  base::Action<float> onProgress, base::Action<> callback) const;

    Objects spawnedObjects;
};

/// How objects fly to a point, one after another.
struct ObjectFlight {
    /// `onProgress` runs at each arrival and reaches 1 with the last but one; `onDone` runs with the last.
    void Start(const GenericObjectGroup::Objects& objects) const;

    base::Vec3 target;
    float time = 0;
    float delayBetweenObjects = 0;
    float height = 0;
    base::Action<> onLaunch;
    base::Action<float> onProgress;
    base::Action<> onDone;
};
