/*
 * Checks how amounts of money and resources are shown, stored, moved and spent. The first test
 * calls the formatter alone; the others run in the world that the fixture builds, add further
 * objects as text and let frames or seconds pass before they look at the result. What must outlast
 * a session is read again after Reenter, which relaunches and builds the world anew.
 */
#include "engine/assets/assets.h"
#include "framework/services/ad_manager.h"
#include "gameplay/boosters/timed_upgrade.h"
#include "gameplay/economy/currency_util.h"
#include "gameplay/gameplay_test.h"
#include "gameplay/purchase/ui_purchaseable_button.h"
#include "gameplay/purchase/upgrade.h"

namespace {

using namespace QAL;
using Economy = test::GameplayTest;

TEST(BigNumbers, AreShortenedBySuffixes) {
    // The suffix is chosen before rounding: 999999 is 999.999 thousand, which rounds to 1000k and
    // does not move on to M. Trailing zeros are dropped, and a negative amount keeps all its
    // digits.
    for (const auto& [value, text] : {std::pair{0.0, "$0"},
                                      {999.0, "$999"},
                                      {1234.0, "$1.23k"},
                                      {2.5e6, "$2.5M"},
                                      {999999.0, "$1000k"},
                                      {-5000.0, "$-5000"}}) {
        EXPECT_EQ(CurrencyUtil::Format(value, 2, "$"), text);
    }
}

TEST_F(Economy, ClearedAmountsStayClearedAndLaterChangesAreSaved) {
    money().Add(50);
    player().currencies->Clear();
    // After the restart, 53 would mean that the clearing was not saved, and 0 that the cleared
    // currency no longer saves its changes.
    money().Add(3);
    Reenter();
    EXPECT_EQ(money().amount(), 3);
}

TEST_F(Economy, ATransferMovesTheSameAmountOnBothSides) {
    AddObjects("Chest: {template: gameplay/figure, GameCharacter: {type: chest}}");
    EntityResourceInventory& chest = *Get<GameCharacter>("Chest")->resourceInventory;
    backpack().AddAmount(wood, 10);
    // A fraction is asked for on purpose. How much arrives is left open, but the two sides must
    // still add up to 10.
    backpack().Transfer(chest, wood, 2.5);
    EXPECT_GT(chest.GetAmount(wood), 0);
    EXPECT_EQ(backpack().GetAmount(wood) + chest.GetAmount(wood), 10);
}

TEST_F(Economy, AButtonChargesThePriceThatItShowsAndThenOffersAVideo) {
    AddObjects("Shop: {Canvas: {}, children: {Card: {template: screens/parts/upgrade}}}");
    const auto upgrade = engine::Assets::Load<Upgrade>("data/upgrades/speed");
    Get<UIPurchaseableButton>("Card")->SetPurchasableItem(upgrade);
    money().Add(60);
    // The level changes after the button has its item, so the button has to follow it. The tap
    // finds the button by its price, and 60 - 55 leaves 5.
    upgrade->SetLevel(2);
    RunFor(2);
    ui.Tap("\"$55\"");
    Step(2);
    EXPECT_EQ(money().amount(), 5);

    AddObjects("Services: {SDKManager: {}}");
    ASSERT_TRUE(RunUntil([] { return engine::UiDriver::CanTap("Watch"); }));
    ui.Tap("Watch");
    // The purchase raised the level from 2 to 3 and the video raises it to 4, at no cost.
    EXPECT_TRUE(RunUntil([&] { return upgrade->level() == 4; }));
    EXPECT_EQ(money().amount(), 5);
}

TEST_F(Economy, ABoosterPausesForAnAdAndSurvivesARestart) {
    const auto addBooster = [this] {
        AddObjects("Boosters: {TimedUpgradeManager: {upgrades: [{id: rush}]}}");
        Step(3);
        return TimedUpgradeManager::Get("rush");
    };
    constexpr double ROUNDING = 2;  // The end is kept in whole seconds, and is written twice.
    base::Ref<TimedUpgrade> rush = addBooster();
    TimedUpgradeManager::instance()->Add("rush", 12);

    Ads::AdManager::adStarted.Raise();
    // Without the pause, these 8 seconds would leave about 4 of the 12, far outside the tolerance.
    RunFor(8);
    Ads::AdManager::adFinished.Raise();
    EXPECT_NEAR(rush->GetSecondsLeft(), 12, ROUNDING);

    RunFor(2);
    const base::DateTime end = rush->GetEndTime();
    Reenter();
    rush = addBooster();
    EXPECT_TRUE(rush->isActive);
    EXPECT_EQ(rush->GetEndTime(), end);
    // About 10 seconds were left before the restart, so 12 pass the end even with the rounding.
    RunFor(12);
    EXPECT_FALSE(rush->isActive);
}

}  // namespace
