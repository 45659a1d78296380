/*
 * Drives the treasure chest screens with taps on a running UI and replies set on a test server,
 * from the found screen to the prize carousel, the empty chest screen or an error message. The
 * reply must be set before Collect, because showing the found screen already sends the claim.
 * Await and RunFor then let time pass while answers arrive and screens open or close. The screens
 * are static instances, so a second chest within one test meets the same objects and whatever they
 * still hold.
 */
#include "rewards_ui/treasure/treasure_screens.h"

#include "device/journal.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "rewards/bridge/screen_slots.h"
#include "rewards/treasure/treasure_settings.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/rewards_ui_test.h"

namespace TavraSDK::UI::test {
namespace {

using engine::UiDriver;

constexpr std::string_view USER = R"({"id":"u1","balance":50,"name":"Ann","role":"USER"})";
constexpr std::string_view CLAIM = "/api/v1/treasure";

// Prize i is worth 10 * i KRIL, and the third one carries a code, so that a test can look for it
// in the log. The msg is a parameter because, when the list is empty, it decides which screen
// comes next.
std::string Prizes(int count, std::string_view msg = "Prizes won") {
    base::Json prizes = base::Json::array();
    for (int i = 1; i <= count; ++i) {
        prizes.push_back({{"id", fmt::format("p{}", i)},
                          {"displayName", fmt::format("{} KRIL", 10 * i)},
                          {"amount", 10 * i},
                          {"prizeCode", i == 3 ? "GIFT-SECRET-CODE" : ""},
                          {"imageUrl", ""}});
    }
    return base::Json{{"msg", msg}, {"prizes", prizes}}.dump();
}

class TreasureScreensTest : public RewardsUiTest {
protected:
    void SetUp() override { SignInAs(std::string(USER)); }

    /// A collected chest opens the found screen.
    void Collect() {
        Bridge::ScreenSlots::ShowTreasureFound();
        Step();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // carry on with its next line.
        ASSERT_TRUE(TavraUITreasureFound::instance->isOpen());
    }

    static int SuccessHaptics() {
        int count = 0;
        // The comparison is added as a number, 1 for a match and 0 for a haptic of another type.
        for (const auto& call : device::Journal::Calls("haptics", "play")) count += call["type"] == "Success";
        return count;
    }

    static base::Ref<TavraUITreasureRewards> Carousel() { return TavraUITreasureRewards::instance; }
};

TEST_F(TreasureScreensTest, AnEarlyPressLeadsOnOnceTheClaimAnswersAndTheCardsSlideOneByOne) {
    server.On(std::string(CLAIM), {.body = Prizes(3)});
    Collect();
    ui.Tap("RewardsTreasureFound/Panel/Box/Open");
    // The claim has no answer yet, so the press locks the button and is remembered. The carousel
    // then opens without a second tap.
    EXPECT_FALSE(TavraUITreasureFound::instance->getRewardsButton->interactable);
    ASSERT_TRUE(Await([] { return Carousel()->isOpen(); }, 3.5)) << "within 3 s of the answer";
    EXPECT_FALSE(TavraUITreasureFound::instance->isOpen());
    EXPECT_EQ(Carousel()->rewardItems.size(), 3);
    EXPECT_TRUE(UiDriver::Shows("10 KRIL"));
    EXPECT_TRUE(UiDriver::Shows("Next Reward"));
    EXPECT_EQ(log.Count("GIFT-SECRET-CODE"), 0);

    const auto content = Carousel()->rewardContent;
    // The position of the first card is kept for two checks: how far one press slides the row, and
    // whether the next chest starts from the same place.
    const float start = content->anchoredPosition().x;
    ui.Tap("RewardsTreasurePrizes/Panel/Box/Next");
    EXPECT_EQ(SuccessHaptics(), 1) << "more than one card still to come";
    RunFor(1);
    EXPECT_NEAR(content->anchoredPosition().x, start - TavraUITreasureRewards::CARD_PITCH, 0.01);
    EXPECT_TRUE(UiDriver::Shows("20 KRIL"));
    // Now just the third card is still to come, so this press slides on without another haptic and
    // the button changes to "Finish!".
    ui.Tap("RewardsTreasurePrizes/Panel/Box/Next");
    RunFor(1);
    EXPECT_EQ(SuccessHaptics(), 1);
    EXPECT_TRUE(UiDriver::Shows("Finish!"));
    ui.Tap("RewardsTreasurePrizes/Panel/Box/Next");
    RunFor(0.2);
    EXPECT_FALSE(Carousel()->isOpen());

    // The next chest starts again at its first card.
    Collect();
    // This time the press comes after the claim has answered, so it leads on at once and 0.2 s is
    // enough.
    ASSERT_TRUE(Await([] { return TavraUITreasureFound::instance->isReady; }));
    ui.Tap("RewardsTreasureFound/Panel/Box/Open");
    RunFor(0.2);
    // The last opening left the row two card widths further on. Without a reset the new first card
    // would be out of view, and without clearing the old cards there would be six.
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, start);
    EXPECT_EQ(Carousel()->rewardItems.size(), 3) << "the cards of the last opening are gone";
}

TEST_F(TreasureScreensTest, AnEmptyChestAndAnEmptyPrizeListEachLeadOn) {
    // Both replies in this test have an empty list, and the msg alone tells them apart. "No prizes
    // won" opens the screen for an empty chest, while another text opens the carousel without
    // cards, whose button says "Finish!" from the start.
    server.On(std::string(CLAIM), {.body = Prizes(0, "No prizes won")});
    Collect();
    ASSERT_TRUE(Await([] { return TavraUITreasureFound::instance->isReady; }));
    ui.Tap("RewardsTreasureFound/Panel/Box/Open");
    RunFor(0.2);
    ASSERT_TRUE(TavraUINoTreasure::instance->isOpen());
    ui.Tap("RewardsTreasureEmpty/Panel/Box/GotIt");
    RunFor(0.2);
    EXPECT_FALSE(TavraUINoTreasure::instance->isOpen());

    server.On(std::string(CLAIM), {.body = Prizes(0, "Nothing today")});
    RunFor(1.1);
    Collect();
    ASSERT_TRUE(Await([] { return TavraUITreasureFound::instance->isReady; }));
    ui.Tap("RewardsTreasureFound/Panel/Box/Open");
    RunFor(0.2);
    ASSERT_TRUE(Carousel()->isOpen());
    EXPECT_TRUE(UiDriver::Shows("Finish!"));
    ui.Tap("RewardsTreasurePrizes/Panel/Box/Next");
    RunFor(0.2);
    EXPECT_FALSE(Carousel()->isOpen());
}

TEST_F(TreasureScreensTest, AClaimThatSucceedsAfterTwoFailuresCounts) {
    server.On(std::string(CLAIM), {.status = 500});
    Collect();
    ASSERT_TRUE(Await([&] { return server.Requests(std::string(CLAIM)).size() == 2; }));
    Await([] { return false; }, 0.5);  // The second failure comes in.
    // The good reply is set only now. Set any earlier, it might answer the second request already,
    // and the test would cover one failure instead of two.
    server.On(std::string(CLAIM), {.body = Prizes(1)});
    ASSERT_TRUE(Await([] { return TavraUITreasureFound::instance->isReady; }, 3));
    EXPECT_EQ(server.Requests(std::string(CLAIM)).size(), 3);
    // A success has to clear the count, or these two failures could be held against a later chest.
    EXPECT_EQ(TavraUITreasureFound::instance->retries, 0);
    ui.Tap("RewardsTreasureFound/Panel/Box/Open");
    RunFor(0.2);
    EXPECT_TRUE(UiDriver::Shows("10 KRIL"));
}

// Runs the same steps for two kinds of failure: an error status with a readable body, and a reply
// without an error status whose body is not JSON. Both must count as a failed claim.
class TreasureClaimFailureTest : public TreasureScreensTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(TreasureClaimFailureTest, ThreeFailuresGiveTheButtonBackAndAPressCloses) {
    // The leading colons are needed, because inside TavraSDK::UI::test a plain test::Reply would
    // be looked up in this namespace and not in the global one.
    server.On(std::string(CLAIM), GetParam() == "status500"
                                      ? ::test::Reply{.status = 500, .body = R"({"message":"down"})"}
                                      : ::test::Reply{.body = "<html>not json"});
    Collect();
    ui.Tap("RewardsTreasureFound/Panel/Box/Open");
    ASSERT_TRUE(Await([] { return TavraUITreasureFound::instance->getRewardsButton->interactable; }, 8));
    // The extra seconds are there to show that nothing more happens: no fourth request goes out,
    // and the screen does not close by itself.
    RunFor(7);
    EXPECT_EQ(server.Requests(std::string(CLAIM)).size(), 3) << "given up after the third";
    EXPECT_TRUE(TavraUITreasureFound::instance->isOpen()) << "the checks that wait do not close it";
    EXPECT_TRUE(TavraUITreasureFound::instance->getRewardsButton->interactable);

    // The press made while the claim was running is not carried out after the failures. It takes
    // this second press to close the screen, and it leads to the message instead of the carousel.
    ui.Tap("RewardsTreasureFound/Panel/Box/Open");
    RunFor(0.5);
    EXPECT_FALSE(TavraUITreasureFound::instance->isOpen());
    EXPECT_TRUE(UiDriver::Shows("The chest could not be opened"));
    EXPECT_FALSE(Carousel()->isOpen());
    ui.Tap("RewardsMessage/Panel/Box/Regular/Main");
    RunFor(0.5);
    EXPECT_FALSE(TavraUIMessage::instance->isOpen()) << "its button closes the message";
}

INSTANTIATE_TEST_SUITE_P(Answers, TreasureClaimFailureTest, testing::Values("status500", "garbage"));

}  // namespace
}  // namespace TavraSDK::UI::test
