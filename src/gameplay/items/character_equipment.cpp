/*
 * Holds a character's items in named slots and keeps the combined stats in step with them.
 * Equipping and dequipping notify the item first, then listeners, and rebuild the stats last, so
 * item handlers still see the old sum. Loading only fills the slots and rebuilds the stats; the
 * first frame then tells the loaded items that they are worn.
 */
#include "gameplay/items/character_equipment.h"

#include "base/reflection/type_builder.h"
#include "gameplay/character/base_character.h"

namespace QAL {

using base::Json;

using ItemSystem::ItemDatabase;

void CharacterEquipment::Describe(base::TypeBuilder<CharacterEquipment>& type) {
    type.Base<EntityModule>();
    type.Field("defaultEquipment", &CharacterEquipment::defaultEquipment);
}

void CharacterEquipment::EquipmentSlot::Describe(base::TypeBuilder<EquipmentSlot>& type) {
    type.Field("slot", &EquipmentSlot::slot).Field("item", &EquipmentSlot::item);
}

void CharacterEquipment::Initialize(Entity& entity) {
    CharacterEntityModule::Initialize(entity);
    // Default items wait until the character's animation is set, and are skipped if this module is
    // gone by then.
    character()->DoWhenCharacterAnimationIsSet(base::WhileAlive(this, [this] {
        // Passing the type instead of the item creates a new instance, so the configured default
        // is not itself worn.
        for (const auto& [slot, item] : defaultEquipment) EquipItem(slot, item->type);
    }));
}

void CharacterEquipment::OnFirstFrame() {
    // DeserializeJSON does not call SetEquipped, so restored items get their owner and OnEquip
    // here. itemList returns a copy, which lets handlers change the slots meanwhile.
    for (const Equipable& item : itemList()) SetEquipped(item);
}

// `item` must not be null, as it is used without a check; the overload that takes an id makes sure
// of that.
void CharacterEquipment::EquipItem(const std::string& slot, Equipable item) {
    if (const Equipable old = GetItemInSlot(slot)) SetDequipped(old);
    // Looked up only after the old item was dequipped, since a handler of that event may have
    // added or removed slots and so moved the index.
    if (const int index = GetSlotIndex(slot); index >= 0) {
        slots[index].item = item;
    } else {
        slots.push_back({slot, item});
    }
    SetEquipped(item);
    UpdateStats();
}

void CharacterEquipment::EquipItem(const std::string& slot, std::string_view id) {
    const Equipable item = ItemDatabase::CreateInstance(id).As<GameEquipableItem>();
    item ? EquipItem(slot, item) : base::LogError("There is no equipable item '{}'", id);
}

CharacterEquipment::Equipable CharacterEquipment::DequipItem(const std::string& slot) {
    Equipable item = GetItemInSlot(slot);
    if (!item) {
        base::LogInfo("There was no item in slot '{}' to dequip", slot);
        return nullptr;
    }
    SetDequipped(item);
    // Matches the item as well as the slot, so a different item that a dequip handler has put
    // there stays.
    std::erase_if(slots, [&](const EquipmentSlot& each) { return each.item == item && each.slot == slot; });
    UpdateStats();
    return item;
}

// The index holds only until `slots` next changes, because erasing an entry shifts those behind
// it.
int CharacterEquipment::GetSlotIndex(std::string_view slot) const {
    const auto found = std::ranges::find(slots, slot, &EquipmentSlot::slot);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

CharacterEquipment::Equipable CharacterEquipment::GetItemInSlot(std::string_view slot) const {
    return HasItemInSlot(slot) ? slots[GetSlotIndex(slot)].item : nullptr;
}

std::vector<CharacterEquipment::Equipable> CharacterEquipment::itemList() const {
    std::vector<Equipable> items;
    std::ranges::transform(slots, std::back_inserter(items), &EquipmentSlot::item);
    return items;
}

// Adds up from nothing instead of subtracting what left, so the order of changes cannot matter.
// Listeners are told once, when the sum is complete.
void CharacterEquipment::UpdateStats() {
    stats.Clear(false);
    for (const EquipmentSlot& each : slots) stats.Combine(each.item->stats, false);
    stats.RaiseCollectionChanged();
}

void CharacterEquipment::SetEquipped(const Equipable& item) {
    // The owner comes first so that OnEquip can already rely on it.
    item->SetOwner(character());
    item->OnEquip();
    RaiseItemEquipped(item);
}

void CharacterEquipment::SetDequipped(const Equipable& item) {
    item->OnDequip();
    RaiseItemDequipped(item);
}

Json CharacterEquipment::SerializeJSON() {
    Json list = Json::array();
    for (const auto& [slot, item] : slots) list.push_back({{"slot", slot}, {"item", item->SerializeJSON()}});
    return {{"list", list}};
}

void CharacterEquipment::DeserializeJSON(const Json& data) {
    slots.clear();
    for (const Json& saved : data.value("list", Json::array())) {
        const Equipable item = ItemDatabase::Restore(saved.at("item")).As<GameEquipableItem>();
        // An entry that cannot be restored, or is not equipable, is left out and the rest still
        // load.
        if (item) slots.push_back({saved.value("slot", ""), item});
    }
    UpdateStats();
}

}  // namespace QAL
