/*
 * Plays through a village laid out along a road, where trees, market, bridge and quest giver are
 * reached by walking to their z position with a simulated thumb. Most checks come after Return,
 * which relaunches and builds world and village again, so they cover what was saved as well as
 * what happened. The last test leaves the road and moves the wall clock instead.
 */
#include "base/date_time.h"
#include "engine/input/input.h"
#include "gameplay/gameplay_test.h"
#include "gameplay/missions/mission_manager.h"
#include "gameplay/onboarding/onboarding_step.h"
#include "gameplay/points/collection_point.h"
#include "gameplay/points/conversion_point.h"
#include "gameplay/points/deposit_point.h"
#include "gameplay/progression/offline_earnings.h"
#include "gameplay/quests/quest_reward.h"
#include "gameplay/spawning/resource_spawner.h"
#include "holegame/hole_game.h"

namespace {

using namespace QAL;
using engine::Input;
using engine::UiDriver;

class Village : public test::GameplayTest {
protected:
    Village() {
        HoleGame::ConnectToFrameworks();
        Build();
    }

    void Build() {
        AddObjects("Village: {template: gameplay/village}");
        Step(4);
    }

    // Reenter brings back the world alone, so the village has to be added again before its objects
    // can be found.
    void Return() {
        Reenter();
        Build();
    }

    /// Steers along the road with the stick.
    void WalkTo(float z) {
        const base::Vec2 thumb(60, 300);
        // The sign lets one condition serve both directions: on the way from 0 to -4 it is -1, and
        // (-4 - z) * -1 stays positive until the player is there. A frozen player also ends the
        // walk, since a conversation on the road would otherwise hold it up.
        const float way = z > player().object().position().z ? 1 : -1;
        Input::SendPress(thumb);
        // The press gets a frame of its own, so that the move after it counts as a drag from that
        // spot.
        Step();
        Input::SendMove(thumb + base::Vec2(0, 200 * way));
        EXPECT_TRUE(RunUntil([&] { return player().isFrozen || (z - player().object().position().z) * way <= 0; }));
        Input::SendRelease(thumb);
        Step(2);
    }
};

TEST_F(Village, WoodIsHarvestedAndSoldWhileTheTutorialFollows) {
    RunFor(6.1);
    EXPECT_TRUE(UiDriver::Shows("Chop the tree"));
    for (const auto& item : Get<ResourceSpawner>("Tree")->items()) {
        EXPECT_NEAR(item->object().position().z, 4, 1) << "a ray that misses must not send it to the origin";
    }
    WalkTo(4);
    RunFor(4);
    EXPECT_EQ(backpack().GetAmount(wood), 12);

    Return();
    RunFor(1.5);
    EXPECT_TRUE(UiDriver::Shows("Sell the wood"));
    WalkTo(8);
    EXPECT_TRUE(OnboardingDatabase::isAllOnboardingCompleted());

    Return();
    // The player came with 12 wood. Two coins and 2 wood in store fit a price of five wood for a
    // coin, and both the coins and the remainder must outlast the restart.
    EXPECT_EQ(money().amount(), 2);
    EXPECT_EQ(Get<ResourceSalePointRewardCurrency>("Market")->GetStoredAmount(wood), 2);
}

TEST_F(Village, AHalfPaidPriceAndSavedTakingsSurviveARestart) {
    money().Add(43);
    Get<CurrencyCollectionPoint>("Till")->AddAmount(100);
    // The bridge takes all 43 and is not yet paid for. After the restart the till's 100 pay the
    // missing 52 and leave 48, which makes the price 95 and shows that the first payment was kept.
    WalkTo(12);
    RunFor(1);
    EXPECT_EQ(money().amount(), 0);

    Return();
    WalkTo(-4);
    EXPECT_EQ(money().amount(), 100);
    WalkTo(12);
    RunFor(1);
    EXPECT_TRUE(Get<CurrencyDepositPoint>("Bridge")->isPurchased());
    EXPECT_EQ(money().amount(), 48);
}

TEST_F(Village, AQuestIsTakenInterruptedHandedInAndPaidOnce) {
    WalkTo(16);
    EXPECT_TRUE(player().isFrozen);
    // The conversation has to end by itself within this time, or the next walk would stop where it
    // began.
    RunFor(6.2);
    WalkTo(20);

    Return();
    EXPECT_FALSE(Object("Bone1")->activeSelf());
    WalkTo(24);
    WalkTo(16);
    EXPECT_EQ(money().amount(), 30);
    EXPECT_FALSE(player().isFrozen);
    // A completed quest refuses to complete again, which keeps the reward of 30 from being paid
    // twice.
    EXPECT_FALSE(Get<Components::Quest>("Quest")->TryToComplete());

    Return();
    EXPECT_TRUE(Get<Components::Quest>("Quest")->completed());
    EXPECT_EQ(money().amount(), 30);
}

TEST_F(Village, AQuestIsListedAndItsRewardScreenHoldsThePlayerUntilTheyCollect) {
    const auto quest = Get<Components::ManualProgressQuest>("Quest");
    // With this mode the reward waits for the tap on Collect, so the money stays at 0 while the
    // screen is open.
    quest->reward()->rewardMode = Components::QuestReward::RewardType::UI_QUEST_REWARD_SCREEN;
    quest->SetActive();
    quest->AddProgress(2);
    Step();
    EXPECT_TRUE(UiDriver::Shows("2 / 2 Bones"));

    WalkTo(16);
    RunFor(1);
    EXPECT_FALSE(UiDriver::Shows("2 / 2 Bones"));
    EXPECT_TRUE(player().isFrozen);
    EXPECT_EQ(money().amount(), 0);
    ui.Tap("Collect");
    EXPECT_FALSE(player().isFrozen);
    EXPECT_EQ(money().amount(), 30);
}

TEST_F(Village, HandingInAMissionPaysAndActivatesTheNext) {
    ui.Tap("Open");
    MissionManager::instance()->ProgressMission("crush", 2.5);
    EXPECT_TRUE(Object("Mark")->activeSelf());

    Return();
    ui.Tap("Open");
    RunFor(0.5);
    ui.Tap("Done");
    Step();
    EXPECT_EQ(Currency::playerGems()->amount(), 5);
    const auto active = MissionManager::instance()->activeMissions();
    ASSERT_EQ(active.size(), 3);
    // The fraction made before the restart is still there after the hand-in. The newly activated
    // mission comes last and is recognised by its goal of 7.
    EXPECT_EQ(active[0].quest->progress(), 2.5);
    EXPECT_EQ(active[2].goal, 7);
}

TEST_F(Village, AnAbsenceIsReportedOnceWithinItsLimits) {
    SimpleOfflineEarnings tracker("test");
    std::vector<double> reports;
    tracker.onOfflineEarnings.Add([&](double hours) { reports.push_back(hours); });
    // No time and half a minute are too short to report. 7200 seconds are 2 hours, and the 0 after
    // them shows that they are not reported twice. 72000 seconds are 20 hours, cut to 12. The
    // tolerance of 0.001 hours is 3.6 seconds, so the earlier 30 must not be added to the 2 hours.
    for (const double seconds : {0, 30, 7200, 0, 72000}) {
        base::WallClock::Advance(base::TimeSpan::FromSeconds(seconds));
        tracker.CheckOfflineTime();
    }
    EXPECT_THAT(reports, testing::ElementsAre(testing::DoubleNear(2, 0.001), 12));
}

}  // namespace
