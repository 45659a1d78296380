#pragma once

#include "gameplay/entity/character_entity_module.h"
#include "gameplay/items/weapon.h"

namespace QAL {

/// The items that a character wears, in named slots.
class CharacterEquipment : public CharacterEntityModule {
public:
    static void Describe(base::TypeBuilder<CharacterEquipment>& type);

    using Equipable = base::Shared<GameEquipableItem>;

    struct EquipmentSlot {
        static void Describe(base::TypeBuilder<EquipmentSlot>& type);

        std::string slot;
        Equipable item;
    };

    void EquipItem(const std::string& slot, Equipable item);
    /// Equips a fresh copy. An id that names nothing equipable is logged.
    void EquipItem(const std::string& slot, std::string_view id);
    Equipable DequipItem(const std::string& slot);

    /// -1 for an empty slot.
    int GetSlotIndex(std::string_view slot) const;
    bool HasItemInSlot(std::string_view slot) const { return GetSlotIndex(slot) >= 0; }
    Equipable GetItemInSlot(std::string_view slot) const;
    std::vector<Equipable> itemList() const;
    base::Shared<ItemSystem::Weapon> currentWeapon() const { return GetItemInSlot("weapon").As<ItemSystem::Weapon>(); }
    bool hasWeaponEquipped() const { return static_cast<bool>(currentWeapon()); }

    virtual void RaiseItemEquipped(const Equipable& item) { onItemEquipped.Raise(item); }
    virtual void RaiseItemDequipped(const Equipable& item) { onItemDequipped.Raise(item); }
    virtual void UpdateStats();

    std::string saveKey() const override { return "equipment"; }
    void Initialize(Entity& entity) override;
    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;

    /// Equipped in the first frame, in place of whatever the save has in those slots.
    std::vector<EquipmentSlot> defaultEquipment;
    base::Event<const Equipable&> onItemEquipped;
    base::Event<const Equipable&> onItemDequipped;
    StatCollection stats;  ///< The sum over all slots.
    std::vector<EquipmentSlot> slots;

private:
    void OnFirstFrame() override;
    void SetEquipped(const Equipable& item);
    void SetDequipped(const Equipable& item);
};

}  // namespace QAL
