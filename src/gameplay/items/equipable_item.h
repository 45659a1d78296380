#pragma once

#include "gameplay/items/item.h"
#include "gameplay/stats/stat_collection.h"

namespace QAL {

namespace ItemSystem {

/// An item with stats: fixed ones, dynamic ones, and those rolled when it was crafted.
class EquipableItem : public GameItem {
public:
    static void Describe(base::TypeBuilder<EquipableItem>& type);

    enum class Rarity { Standard, Rare, Unique, Epic };

    static int GetMaxUpgradeLevel(Rarity ofRarity);
    virtual int maxUpgradeLevel() const { return GetMaxUpgradeLevel(rarity); }
    /// Such as "Epic Sword".
    std::string displayName() const override;

    virtual void OnEquip() {}
    virtual void OnDequip() {}
    /// A game gives `dynamicStats` their values by overriding this. Here each is 0, and so left out.
    virtual UnsafeStatCollection GetDynamicStats() const;
    void UpdateStats();
    void SetLevel(int lvl);

    void OnCrafted(const std::optional<Crafting::Context>& context) override;
    void OnInstanceInitialized() override { UpdateStats(); }
    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;

    std::vector<StatValue> fixedStats;
    std::vector<base::Shared<Stat>> dynamicStats;
    std::vector<Stat::MinMaxRarityValue> craftStats;
    StatCollection bakedStats;  ///< What was rolled.
    StatCollection stats;       ///< The sum of all three.
    int level = 0;
    Rarity rarity = Rarity::Standard;
};

}  // namespace ItemSystem

/// What the equipment holds.
class GameEquipableItem : public ItemSystem::EquipableItem {};

}  // namespace QAL
