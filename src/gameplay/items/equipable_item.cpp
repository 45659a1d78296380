/*
 * Builds an item's stats from three sources and saves only the state they depend on. Crafting
 * rolls a rarity and the baked stats; UpdateStats then sums the fixed, dynamic and baked ones into
 * `stats`. Whatever changes a source has to call UpdateStats afterwards, as crafting, levelling
 * and loading do here.
 */
#include "gameplay/items/equipable_item.h"

#include "base/random.h"
#include "base/reflection/type_builder.h"

namespace QAL {

using base::Json;
using base::Shared;

namespace ItemSystem {

void EquipableItem::Describe(base::TypeBuilder<EquipableItem>& type) {
    type.Base<GameItem>();
    type.Field("fixedStats", &EquipableItem::fixedStats).Field("dynamicStats", &EquipableItem::dynamicStats);
    type.Field("craftStats", &EquipableItem::craftStats).Field("level", &EquipableItem::level);
    type.Field("rarity", &EquipableItem::rarity);
}

int EquipableItem::GetMaxUpgradeLevel(Rarity ofRarity) {
    switch (ofRarity) {
        case Rarity::Standard: return 50;
        case Rarity::Rare: return 70;
        case Rarity::Unique: return 90;
        case Rarity::Epic: return 100;
    }
    return 0;
}

std::string EquipableItem::displayName() const {
    return rarity == Rarity::Standard ? itemName : fmt::format("{} {}", base::EnumName(rarity), itemName);
}

UnsafeStatCollection EquipableItem::GetDynamicStats() const {
    UnsafeStatCollection values;
    for (const Shared<Stat>& stat : dynamicStats) values.AddStat(*stat, 0);
    return values;
}

void EquipableItem::UpdateStats() {
    // The three sources join without raising an event, and a single one follows, so listeners do
    // not see a half-built sum.
    stats.Clear(false);
    stats.Combine(UnsafeStatCollection(fixedStats), false).Combine(GetDynamicStats(), false).Combine(bakedStats, false);
    stats.RaiseCollectionChanged();
}

void EquipableItem::SetLevel(int lvl) {
    // The level goes in first, because an override of GetDynamicStats may read it.
    level = lvl;
    UpdateStats();
}

void EquipableItem::OnCrafted(const std::optional<Crafting::Context>& context) {
    rarity = Rarity::Standard;
    // Without a context the item stays Standard and nothing is rolled.
    if (context) {
        rarity = static_cast<Rarity>(base::Random::Range(0, static_cast<int>(Rarity::Epic) + 1));
        for (const Stat::MinMaxRarityValue& range : craftStats) bakedStats.RollStat(range, context->luck);
    }
    UpdateStats();
}

Json EquipableItem::SerializeJSON() {
    Json data = GameItem::SerializeJSON();
    data["level"] = level;
    // Saved as a number, so reordering the enum would change the rarity of saved items: 2 is
    // Unique.
    data["rarity"] = static_cast<int>(rarity);
    data["stats"] = bakedStats.SerializeJSON();
    return data;
}

void EquipableItem::DeserializeJSON(const Json& data) {
    GameItem::DeserializeJSON(data);
    level = data.value("level", 0);
    rarity = static_cast<Rarity>(data.value("rarity", 0));
    bakedStats.DeserializeJSON(data.value("stats", Json::array()));
    UpdateStats();
}

}  // namespace ItemSystem

}  // namespace QAL
