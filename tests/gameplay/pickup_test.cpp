/*
 * Checks how things in the world reach the player: zones that react to entering, pickups of
 * resources and items, and rewards that fly. What is placed at {} is met by the player without
 * walking, while {9, 0, 0} is out of reach. Room in the backpack or the item slots is changed
 * during a test to see what stays behind and what is taken later.
 */
#include "gameplay/economy/resource_inventory_display.h"
#include "gameplay/gameplay_test.h"
#include "gameplay/interaction/enter_interaction.h"
#include "gameplay/items/entity_item_inventory.h"
#include "gameplay/pickups/pickup_manager.h"
#include "holegame/flow/reward.h"

namespace {

using namespace QAL;
using Pickups = test::GameplayTest;

TEST_F(Pickups, AZoneBeginsOnceAndAgainWhenItReopens) {
    int begun = 0;
    int finished = 0;
    const auto zone = EnterInteraction::Create(
        {}, 2, [&](auto) { ++begun; }, [&](auto) { ++finished; });
    Step(10);
    // Closing the zone finishes the first visit and reopening it begins a second, although the
    // player has not moved. Teleporting away then finishes that one, so both counts reach 2.
    zone->SetInteractible(false);
    zone->SetInteractible(true);
    EXPECT_EQ(begun, 2);
    player().Teleport({9, 0, 0});
    Step(5);
    EXPECT_EQ(finished, 2);
}

TEST_F(Pickups, AResourceGivesWhatFitsAndStaysWithTheRest) {
    backpack().SetTotalLimit(4);
    const auto pile = PickupManager::SpawnResourcePickup({}, wood, 10);
    // Of the 10 offered, 4 fit and the pile keeps 6.
    RunFor(3);
    EXPECT_EQ(backpack().GetAmount(wood), 4);
    EXPECT_EQ(pile->amount, 6);

    // A total limit of 0 means no limit, so the remaining 6 follow and the emptied pile is
    // destroyed, which turns its reference false.
    backpack().SetTotalLimit(0);
    pile->TryToCollect(&player());
    RunFor(4);
    EXPECT_EQ(backpack().GetAmount(wood), 10);
    EXPECT_FALSE(pile);
}

TEST_F(Pickups, OneThatNobodyTouchesExpiresInItsOwnWay) {
    using enum Pickup::ExpiryMode;
    const auto drop = [&](int amount, Pickup::ExpiryMode mode) {
        return PickupManager::SpawnResourcePickup({9, 0, 0}, wood, amount, false, {1, mode});
    };
    // The amounts 1, 2 and 4 differ, so a backpack holding 2 shows which of the drops was given.
    const auto lost = drop(1, DESTROY);
    const auto given = drop(2, GIVE_TO_PLAYER);
    const auto left = drop(4, DO_NOTHING);
    RunFor(4);
    EXPECT_EQ(backpack().GetAmount(wood), 2);
    EXPECT_FALSE(lost || given);
    EXPECT_TRUE(left);
}

TEST_F(Pickups, AnItemStaysWhileThereIsNoRoom) {
    player().itemInventory->maxSlots = 0;
    const auto pickup = PickupManager::SpawnItemPickup({}, ItemSystem::ItemDatabase::CreateInstance("sword"));
    RunFor(1);
    EXPECT_FALSE(pickup->isCollected);
    player().itemInventory->maxSlots = 1;
    pickup->TryToCollect(&player());
    EXPECT_TRUE(player().itemInventory->HasItem(0));
}

TEST_F(Pickups, ARewardThatFliesPaysInFullAndCallsBackOnce) {
    Reward reward;
    int arrivals = 0;
    const auto give = [&] { reward.GiveUsingPickup(base::Vec3(5, 0, 0), &player(), [&] { ++arrivals; }); };
    reward.MakeCurrencyReward(CurrencyReference("money"), Reward::Size::LARGE);
    give();
    // Resources are paid in whole units: 2.9 gives 2.
    reward.MakeResourceReward(wood, 2.9);
    give();
    reward.MakeCosmeticReward(CosmeticItemReference("hat"));
    give();
    RunFor(5);
    EXPECT_EQ(arrivals, 3);

    // The payments are read after a restart, so they must have been saved as well as made.
    Reenter();
    EXPECT_EQ(money().amount(), 100);
    EXPECT_EQ(backpack().GetAmount(wood), 2);
    EXPECT_TRUE(Object("Hat")->activeSelf());
}

TEST_F(Pickups, AnOverfullBackpackShowsEachResourcesShare) {
    backpack().AddAmount(wood, 100);
    backpack().AddAmount(stone, 50);
    const auto& drawn = Get<ResourceInventoryDisplay>("Backpack")->inventoryRenderData;
    // The 150 units carried are more than the 72 drawn, so the types share the places by amount,
    // about two to one: 49 for wood leave 23 for stone.
    EXPECT_EQ(drawn.size(), 72);
    EXPECT_EQ(std::ranges::count(drawn, wood.data(), &ResourceInventoryDisplay::RenderData::type), 49);
}

}  // namespace
