#pragma once

#include "gameplay/economy/quantity_displays.h"
#include "gameplay/interaction/dynamic_interaction_entity.h"

namespace QAL {

/// The inventory module that holds amounts of `Asset`.
template <class Asset>
using InventoryOf =
    std::conditional_t<std::is_same_v<Asset, Currency>, EntityCurrencyInventory, EntityResourceInventory>;

/// A zone with a stock of its own, which is saved with it. Points exchange amounts with whoever stands there.
template <class Asset>
class BasePoint : public DynamicInteractionEntity {
public:
    using Reference = typename Asset::Reference;
    using Character = base::Ref<GameCharacter>;

    static void Describe(base::TypeBuilder<BasePoint>& type) {
        type.template Base<DynamicInteractionEntity>().Field("inventory", &BasePoint::inventory);
    }

    base::Ref<InventoryOf<Asset>> inventory;  ///< Looked for, or else added, when it is not given.

protected:
    void OnCreate() override {
        inventory = InitializeModule(inventory);
        Load();
    }

    std::vector<Character> visitors() const {
        return interactionPoint ? interactionPoint->GetInteractingObjectsOfType<GameCharacter>()
                                : std::vector<Character>();
    }
    static InventoryOf<Asset>& PurseOf(const engine::Component& character) {
        return *character.GetComponent<InventoryOf<Asset>>();
    }
};

}  // namespace QAL
