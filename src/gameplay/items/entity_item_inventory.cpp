/*
 * Stores items under slot numbers, in a list that holds only the occupied slots and in no fixed
 * order. Adding and removing both change the list first, then raise the specific event, then go
 * through Changed, which announces the new contents and saves the owner. Refused calls return
 * early and neither notify nor save.
 */
#include "gameplay/items/entity_item_inventory.h"

#include "base/reflection/type_builder.h"

namespace QAL {

using base::Json;
using base::Shared;

void EntityItemInventory::Describe(base::TypeBuilder<EntityItemInventory>& type) {
    type.Base<EntityModule>();
    type.Field("maxSlots", &EntityItemInventory::maxSlots);
}

bool EntityItemInventory::AddItem(Shared<GameItem> item, int slot) {
    // A negative slot asks for the first free one.
    if (slot < 0) slot = FindFirstFreeSlotID();
    if (slot == NO_SLOT || HasItem(slot)) return false;
    slots.push_back({item, slot});
    onItemAdded.Raise(item);
    Changed();
    return true;
}

Shared<GameItem> EntityItemInventory::RemoveItem(int slot) {
    // This reference keeps the item alive past the erase, for the event and the caller.
    Shared<GameItem> item = slot < 0 ? nullptr : GetItem(slot);
    if (!item) return nullptr;
    std::erase_if(slots, [slot](const Slot& each) { return each.slot == slot; });
    onItemRemoved.Raise(item);
    Changed();
    return item;
}

void EntityItemInventory::Changed() {
    onContentsChanged.Raise();
    // Saving comes last, so it includes what the handlers changed.
    owner()->Save();
}

int EntityItemInventory::GetItemSlot(const Shared<GameItem>& item) const {
    const auto found = std::ranges::find(slots, item, &Slot::item);
    return found == slots.end() ? NO_SLOT : found->slot;
}

Shared<GameItem> EntityItemInventory::GetItem(int slot) const {
    const auto found = std::ranges::find(slots, slot, &Slot::slot);
    return found == slots.end() ? nullptr : found->item;
}

// With maxSlots at 3 and slots 0 and 2 taken it returns 1; with all three taken, or maxSlots at 0,
// NO_SLOT.
int EntityItemInventory::FindFirstFreeSlotID() const {
    for (int slot = 0; slot < maxSlots; ++slot) {
        if (!HasItem(slot)) return slot;
    }
    return NO_SLOT;
}

Json EntityItemInventory::SerializeJSON() {
    Json list = Json::array();
    for (const auto& [item, slot] : slots) list.push_back({{"slot", slot}, {"item", item->SerializeJSON()}});
    return {{"list", list}};
}

// Replaces the contents without calling Changed, so loading does not itself cause a save. Items
// that cannot be restored are left out.
void EntityItemInventory::DeserializeJSON(const Json& data) {
    slots.clear();
    for (const Json& saved : data.value("list", Json::array())) {
        if (const auto item = ItemSystem::ItemDatabase::Restore(saved.at("item")))
            slots.push_back({item, saved.value("slot", 0)});
    }
}

}  // namespace QAL
