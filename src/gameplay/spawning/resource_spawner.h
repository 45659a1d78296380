#pragma once

#include "gameplay/pickups/pickup.h"
#include "gameplay/spawning/base_spawn_controller.h"
#include "gameplay/spawning/resource_spawn_info.h"

namespace QAL {

class Upgrade;

/// Notes for a designer.
struct ResourceSpawnerMetaData {
    static void Describe(base::TypeBuilder<ResourceSpawnerMetaData>& type);

    std::string name;
    std::string description;
};

/// Produces pickups of one resource, from its last slot backwards.
class BaseResourceSpawner : public BaseSpawnController<Pickup> {
public:
    static void Describe(base::TypeBuilder<BaseResourceSpawner>& type);

    enum class HarvestMode { INSTANTLY_COLLECTIBLE, REQUIRES_ACTION };

    /// Among the active ones; absent when there is none.
    static base::Ref<BaseResourceSpawner> FindNearest(base::Vec3 target, const ResourceReference& of,
                                                      bool mustHaveResources);

    bool hasSuggestedMaxProduction() const { return spawnInfo.info().suggestedMaxSpawn() > 0; }
    bool EditorDisableMaxProductionField() const override { return hasSuggestedMaxProduction(); }

    /// Works once until the spawner has been emptied. With physics, they can be collected a second later.
    virtual void MakeResourcesCollectible(bool addPhysics);
    virtual void SendResourcesToCharacter(base::Ref<GameCharacter> character, int number,
                                          std::optional<base::Vec3> sourcePosition = std::nullopt);
    base::Ref<Pickup> Produce() override;
    void OnItemDestroyed(base::Ref<engine::Component> item) override;

    static inline std::vector<base::Ref<BaseResourceSpawner>> objects;

    ResourceReference resource;
    HarvestMode harvestMode = HarvestMode::INSTANTLY_COLLECTIBLE;
    ResourceSpawnInfoReference spawnInfo;
    ResourceSpawnerMetaData metaData;
    bool hasMadeResourcesCollectible = false;

protected:
    BaseResourceSpawner() = default;

    void OnActivate() override { objects.emplace_back(this); }
    void OnDeactivate() override { std::erase(objects, this); }
    void OnFirstFrame() override;
};

/// Adds two optional upgrades. They are saved with it, when whoever sells them calls `Save`.
class ResourceSpawner : public BaseResourceSpawner {
public:
    static void Describe(base::TypeBuilder<ResourceSpawner>& type);

    int maxProductionAdd() const override;
    float speedMultiplier() const override;
    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;

    base::Shared<Upgrade> maxProductionUpgrade;
    base::Shared<Upgrade> speedUpgrade;
};

}  // namespace QAL
