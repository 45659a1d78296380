#pragma once

#include "gameplay/entity/entity.h"
#include "gameplay/items/item.h"

namespace QAL {

/// Items in numbered slots. Every change saves the owner.
class EntityItemInventory : public EntityModule {
public:
    static void Describe(base::TypeBuilder<EntityItemInventory>& type);

    static constexpr int NO_SLOT = -1;

    struct Slot {
        base::Shared<GameItem> item;
        int slot = 0;
    };

    /// By default into the first free slot. False when there is none, or the given one is taken.
    virtual bool AddItem(base::Shared<GameItem> item, int slot = NO_SLOT);
    virtual bool RemoveItem(const base::Shared<GameItem>& item) {
        return static_cast<bool>(RemoveItem(GetItemSlot(item)));
    }
    virtual base::Shared<GameItem> RemoveItem(int slot);

    virtual int GetItemSlot(const base::Shared<GameItem>& item) const;
    virtual base::Shared<GameItem> GetItem(const base::Shared<GameItem>& item) const {
        return HasItem(item) ? item : nullptr;
    }
    virtual base::Shared<GameItem> GetItem(int slot) const;
    virtual bool HasItem(const base::Shared<GameItem>& item) const { return GetItemSlot(item) != NO_SLOT; }
    virtual bool HasItem(int slot) const { return static_cast<bool>(GetItem(slot)); }
    virtual int FindFirstFreeSlotID() const;

    std::string saveKey() const override { return "itemInventory"; }
    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;

    int maxSlots = 32;  ///< Limits only the search for a free slot.
    base::Event<> onContentsChanged;
    base::Event<const base::Shared<GameItem>&> onItemAdded;
    base::Event<const base::Shared<GameItem>&> onItemRemoved;
    std::vector<Slot> slots;

private:
    void Changed();
};

}  // namespace QAL
