/*
 * Fills the labels and the icon of an item panel from one item.
 */
#include "gameplay/items/ui_item_display.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "gameplay/items/weapon.h"

namespace QAL {

using ItemSystem::Weapon;

void UIItemDisplay::Describe(base::TypeBuilder<UIItemDisplay>& type) {
    type.Field("itemName", &UIItemDisplay::itemName).Field("itemType", &UIItemDisplay::itemType);
    type.Field("itemStats", &UIItemDisplay::itemStats).Field("itemIcon", &UIItemDisplay::itemIcon);
}

void UIItemDisplay::Refresh(const GameItem& item) {
    itemName->text = item.displayName();
    itemType->text = item.itemTypeString();
    itemIcon->sprite = item.displayIcon();
    // Compares what the item reports, not its real class, so a class derived from Weapon counts
    // too unless it overrides itemType. Other items get an empty text, which wipes the stats of
    // the item shown before.
    const bool isWeapon = item.itemType() == typeid(Weapon);
    itemStats->text = isWeapon ? dynamic_cast<const Weapon&>(item).stats.GetCompleteAffectString() : "";
}

}  // namespace QAL
