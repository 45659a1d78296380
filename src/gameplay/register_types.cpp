/*
 * Fills the gameplay part of the type registry in a single pass. Each Register call takes a group
 * of related types as template arguments, running from entities and items through skills, quests
 * and missions to economy, upgrades and boosters. The function takes no input and keeps no state
 * of its own, so these lists alone decide what it enters. A new gameplay type needs its header
 * included above and its name in one of the groups.
 */
#include "gameplay/register_types.h"

#include "gameplay/boosters/timed_upgrade.h"
#include "gameplay/boosters/ui_timed_booster_item.h"
#include "gameplay/character/base_player_character.h"
#include "gameplay/character/character_cosmetics.h"
#include "gameplay/character/entity_level_xp.h"
#include "gameplay/economy/quantity_displays.h"
#include "gameplay/economy/resource_inventory_display.h"
#include "gameplay/economy/ui_currency_display.h"
#include "gameplay/economy/ui_resource_inventory_display.h"
#include "gameplay/health/damageable.h"
#include "gameplay/health/ui_health_bar.h"
#include "gameplay/interaction/enter_interaction.h"
#include "gameplay/items/character_equipment.h"
#include "gameplay/items/entity_item_inventory.h"
#include "gameplay/items/ui_item_display.h"
#include "gameplay/missions/mission_screens.h"
#include "gameplay/onboarding/onboarding_helpers.h"
#include "gameplay/pickups/pickup_manager.h"
#include "gameplay/points/collection_point.h"
#include "gameplay/points/conversion_point.h"
#include "gameplay/points/deposit_point.h"
#include "gameplay/presentation/character_activities.h"
#include "gameplay/presentation/character_dialog.h"
#include "gameplay/presentation/character_hold_objects.h"
#include "gameplay/presentation/character_ragdoll.h"
#include "gameplay/progression/offline_earnings.h"
#include "gameplay/purchase/disable_on_in_active.h"
#include "gameplay/purchase/ui_stat_upgrade_display.h"
#include "gameplay/purchase/ui_upgrade.h"
#include "gameplay/quests/quest_dialog_interaction.h"
#include "gameplay/quests/quest_helper_collect_items.h"
#include "gameplay/quests/quest_helper_collect_resources.h"
#include "gameplay/quests/quest_reward.h"
#include "gameplay/quests/quest_screens.h"
#include "gameplay/skills/entity_skill_collection.h"
#include "gameplay/skills/skill_displays.h"
#include "gameplay/spawning/enemy_spawner.h"
#include "gameplay/spawning/resource_spawner_deparent_stacker.h"
#include "gameplay/spawning/resource_spawner_interaction.h"
#include "gameplay/spawning/resource_spawner_parenter.h"

namespace QAL {

// Has to run before anything looks up one of these types in the registry. A misspelt name stops
// the build, but a type that is left out compiles without complaint.
void RegisterGameplayTypes() {
    using namespace Components;
    base::Register<Entity, EntityModule, BaseHealthEntity, GameCharacter, BaseJoystickControlledPlayerCharacter>();
    base::Register<AICharacter, EnemyCharacter, EnemySpawner, Damageable, UIHealthBar>();
    base::Register<EntityLevelXP, CosmeticItem, CosmeticItemDatabase, CharacterCosmetics>();
    base::Register<CharacterActivity, CharacterActivities, CharacterDialog, CharacterHoldObjects, CharacterRagdoll>();

    // The using directive opens only Components, so the names from ItemSystem keep their prefix.
    base::Register<GameItem, GameEquipableItem, ItemSystem::Weapon, ItemSystem::ItemDatabase, UIItemDisplay>();
    base::Register<CharacterEquipment, EntityItemInventory, WeaponModel, WeaponAttackFXMelee, WeaponAttackFXTracer>();
    // SkillExecutable is not in this list. Its constructor is protected, so it cannot be made by
    // itself and serves only as a base for effects.
    base::Register<Skill, BaseUpgradableSkill, SkillDatabase, EntitySkillCollection>();
    base::Register<UISkillDisplay, UISkillIcon, UISkillList>();

    base::Register<EnterInteraction, DynamicInteractionEngineEvent>();
    base::Register<PickupGeneric, PickupCurrency, PickupResource, PickupItem, PickupManager>();
    base::Register<ResourceSpawner, ResourceSpawnerInteraction, ResourceSpawnerParenter,
                   ResourceSpawnerDeparentStacker>();
    base::Register<ResourceCollectionPoint, CurrencyCollectionPoint, ResourceDepositPoint, CurrencyDepositPoint,
                   ResourceSalePointRewardCurrency>();

    base::Register<OnboardingStep, OnboardingDatabase, UIOnboardingMessage, SimpleOfflineEarningsManager>();
    base::Register<OnboardingHelperCollectResources, OnboardingHelperDepositResources, OnboardingHelperMoveToTarget>();
    // QuestReward looks for any Quest beside it, while the quest helpers in the next call hold a
    // ManualProgressQuest in particular.
    base::Register<ManualProgressQuest, DynamicProgressQuest, QuestReward, QuestDialogInteraction>();
    // The first two work as a pair: a QuestCollectItem sits on an object and points to the
    // QuestHelperCollectItems that keeps the list. The third needs no marked objects, because it
    // listens to the player's resource inventory.
    base::Register<QuestCollectItem, QuestHelperCollectItems, QuestHelperCollectResources>();
    // UIQuest and UIQuestList live in the UI namespace and need the prefix. UIReward and
    // UIQuestRewardScreen sit directly in QAL, so adding it to them would not compile.
    base::Register<UI::UIQuest, UI::UIQuestList, UIReward, UIQuestRewardScreen>();
    base::Register<MissionData, MissionDatabase, MissionManager, UIMission, UIMissionList, UIMissionButton,
                   UIMissionScreen>();

    // The currency and resource calls mirror each other: the kind, its database, a quantity of it
    // and an entity's inventory.
    base::Register<Currency, CurrencyDatabase, CurrencyQuantity, EntityCurrencyInventory>();
    base::Register<Resource, ResourceDatabase, ResourceQuantity, EntityResourceInventory>();
    base::Register<CurrencyDisplay, ResourceDisplay, UICurrencyDisplay>();
    base::Register<ResourceInventoryDisplay, UIResourceInventoryDisplay, UIResourceInventoryDisplayItem,
                   UIResourceInventoryDisplayCountdownItem>();
    base::Register<Stat, StatDatabase>();

    base::Register<LinearGrowthFunction, ExponentialGrowthFunction, LinearAndExpoGrowthFunction>();
    base::Register<PurchasableItemScriptable, PurchasableItemBehaviour, PurchasableEntityModule>();
    base::Register<Upgrade, StatUpgradeScriptable, StatUpgradeBehaviour, StatUpgradeModule>();
    base::Register<UIPurchaseableButton, UIUpgrade, DisableOnInActive, UIStatUpgradeDisplay>();
    base::Register<TimedUpgrade, TimedUpgradeManager, UITimedBoosterItem>();
}

}  // namespace QAL
