#include "gameplay/register_types.h"

#include "gameplay/boosters/timed_upgrade.h"
#include "gameplay/boosters/ui_timed_booster_item.h"
#include "gameplay/character/base_player_character.h"
#include "gameplay/economy/quantity_displays.h"
#include "gameplay/economy/ui_currency_display.h"
#include "gameplay/purchase/upgrade_cards.h"

namespace QAL {

void RegisterGameplayTypes() {
    base::Register<Entity, EntityModule, BaseHealthEntity, GameCharacter, BaseJoystickControlledPlayerCharacter>();

    base::Register<Currency, CurrencyDatabase, CurrencyQuantity, EntityCurrencyInventory>();
    base::Register<Resource, ResourceDatabase, ResourceQuantity, EntityResourceInventory>();
    base::Register<CurrencyDisplay, ResourceDisplay, UICurrencyDisplay>();
    base::Register<Stat, StatDatabase>();

    base::Register<LinearGrowthFunction, ExponentialGrowthFunction, LinearAndExpoGrowthFunction>();
    base::Register<PurchasableItemScriptable, PurchasableItemBehaviour, PurchasableEntityModule>();
    base::Register<Upgrade, StatUpgradeScriptable, StatUpgradeBehaviour, StatUpgradeModule>();
    base::Register<UIPurchaseableButton, UIUpgrade, DisableOnInActive, UIStatUpgradeDisplay>();
    base::Register<TimedUpgrade, TimedUpgradeManager, UITimedBoosterItem>();
}

}  // namespace QAL
