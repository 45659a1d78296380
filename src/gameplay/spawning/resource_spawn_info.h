#pragma once

#include "engine/physics/physics.h"
#include "gameplay/economy/resource.h"

namespace engine {
class SphereCollider;
}

namespace QAL {

/// Where a spawner puts what it produces, and what that looks like.
class ResourceSpawnInfo {
public:
    static void Describe(base::TypeBuilder<ResourceSpawnInfo>& type);

    enum class ModelSelection { DEFAULT_MODEL, RANDOMISED_MODEL };

    virtual ~ResourceSpawnInfo() = default;

    /// 0 leaves it to the spawner.
    virtual int suggestedMaxSpawn() const { return 0; }
    virtual void Initialize() {}
    virtual base::Ref<engine::SceneObject> SpawnModel(int index, const ResourceReference& resource) const;
    virtual void SetSpawnLocation(engine::SceneObject& item, base::Vec3 source, int index) const = 0;

    ModelSelection modelSelection = ModelSelection::DEFAULT_MODEL;
};

class ResourceSpawnInfoPoint : public ResourceSpawnInfo {
public:
    static void Describe(base::TypeBuilder<ResourceSpawnInfoPoint>& type);

    void SetSpawnLocation(engine::SceneObject& item, base::Vec3 source, int index) const override;

    base::Ref<engine::SceneObject> point;
};

/// What the two placements by ray share.
class ResourceSpawnInfoRaycast : public ResourceSpawnInfo {
public:
    static void Describe(base::TypeBuilder<ResourceSpawnInfoRaycast>& type);

    enum class Axis { X, Y, Z };

    int layer = 0;               ///< The only one that the ray hits.
    Axis modelUpAxis = Axis::Y;  ///< Turned along the hit's normal; X leaves the rotation.
    float hitNormalOffset = 0;   ///< Into the surface.

protected:
    /// A ray that misses counts as hitting level ground at `fallback`.
    engine::RaycastHit Cast(const base::Ray& ray, float length, base::Vec3 fallback) const;
    void Stand(engine::SceneObject& item, const engine::RaycastHit& hit, base::Vec3 heading) const;
};

/// On the ground, somewhere in a square around the spawner.
class ResourceSpawnInfoRaycastCircle : public ResourceSpawnInfoRaycast {
public:
    static void Describe(base::TypeBuilder<ResourceSpawnInfoRaycastCircle>& type);

    void SetSpawnLocation(engine::SceneObject& item, base::Vec3 source, int index) const override;

    float radius = 5;
    float rayHeight = 5;
    bool positionModelOnFloor = false;
    float worldYOffset = 0;  ///< Downward.
};

/// On whatever lies within a sphere, such as a tree's crown.
class ResourceSpawnInfoRaycastSphere : public ResourceSpawnInfoRaycast {
public:
    static void Describe(base::TypeBuilder<ResourceSpawnInfoRaycastSphere>& type);

    void SetSpawnLocation(engine::SceneObject& item, base::Vec3 source, int index) const override;

    base::Ref<engine::SphereCollider> sphere;
    bool useOnlyTopHalf = true;
    bool debug = false;  ///< Shows each ray and its hit's normal for a while.
};

class ResourceSpawnInfoSpots : public ResourceSpawnInfo {
public:
    static void Describe(base::TypeBuilder<ResourceSpawnInfoSpots>& type);

    int suggestedMaxSpawn() const override { return static_cast<int>(spots.size()); }
    void Initialize() override;
    base::Ref<engine::SceneObject> SpawnModel(int index, const ResourceReference& resource) const override;
    void SetSpawnLocation(engine::SceneObject& item, base::Vec3 source, int index) const override;

    bool useSpotsAsResourceModels = true;  ///< The spots are then hidden, and copied.
    std::vector<base::Ref<engine::SceneObject>> spots;

private:
    base::Ref<engine::SceneObject> Spot(int index) const;
};

/// One placement of each kind, and the choice among them.
struct ResourceSpawnInfoReference {
    static void Describe(base::TypeBuilder<ResourceSpawnInfoReference>& type);

    enum class Type { RAYCASTED_CIRCLE, RAYCASTED_SPHERE, SPOTS, POINT };

    const ResourceSpawnInfo& info() const;
    ResourceSpawnInfo& info() { return const_cast<ResourceSpawnInfo&>(std::as_const(*this).info()); }

    Type type = Type::RAYCASTED_CIRCLE;
    ResourceSpawnInfoRaycastCircle spawnCircle;
    ResourceSpawnInfoRaycastSphere spawnSphere;
    ResourceSpawnInfoSpots spawnSpots;
    ResourceSpawnInfoPoint spawnPoint;
};

}  // namespace QAL
