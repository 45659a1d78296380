#pragma once

#include "framework/fx/base_fx_manager.h"
#include "gameplay/economy/inventory_module.h"

namespace engine {
class Sprite;
}

namespace QAL {

class Resource;

using ResourceReference = BaseScriptableTypeReference<Resource>;

/// A material that can be carried, such as wood.
class Resource : public BaseScriptableType {
public:
    using Reference = ResourceReference;

    static void Describe(base::TypeBuilder<Resource>& type);

    /// Absent when there is no model.
    base::Ref<engine::SceneObject> firstWorldModel() const { return worldModels.empty() ? nullptr : worldModels[0]; }
    TransferModel transferModel() const;

    std::string displayName;                                  ///< `name` in data.
    std::vector<base::Ref<engine::SceneObject>> worldModels;  ///< Templates of it lying about.
    base::Ref<engine::SceneObject> backpackModel;             ///< A template of it being carried.
    base::Vec3 backpackModelRotation;                         ///< Degrees.
    base::Vec3 backpackModelOffset;
    float backpackModelScale = 1;
    base::Shared<engine::Sprite> icon;
};

using ResourceQuantity = BaseScriptableTypeQuantity<Resource>;

/// Warns, when it is created, of resources that cannot be drawn in a backpack.
class ResourceDatabase : public BaseScriptableTypeDatabase<Resource> {
public:
    /// Logs how references compare: six answers that must be true, then seven that must be false.
    static void LogReferenceComparisons();

private:
    void OnCreate() override;
};

class EntityResourceInventory : public BaseScriptableTypeInventoryEntityModule<Resource> {
public:
    std::string saveKey() const override { return "inventory.resources"; }

private:
    void MakeTransferAnimation(const Quantity& quantity, Place fromPosition, Place toPosition,
                               TransferOptions options) override;
};

class ResourceUtility {
public:
    static base::Ref<engine::SceneObject> SpawnResourceMainModel(const ResourceReference& reference);
    static base::Ref<engine::SceneObject> SpawnResourceRandomWorldModel(const ResourceReference& reference);
};

}  // namespace QAL
