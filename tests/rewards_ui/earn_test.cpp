/*
 * Drives the EARN page of the rewards dashboard with taps against a test server and checks the
 * order of the deals, the loading wheel, the balance refresh and which links leave the game. A
 * test sets the server's answers first, then signs in and opens the page, because the list is
 * built from what the server gives at that moment. Results are read back from the cards in the
 * scene, from the server's record of requests and from the device journal of opened links. A
 * changed answer reaches the list through a refresh that first has to outwait the rate limit.
 */
#include "device/journal.h"
#include "device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "rewards_ui/earn/earn_list.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/rewards_ui_test.h"

namespace TavraSDK::UI::test {
namespace {

using base::Json;
using engine::UiDriver;

constexpr std::string_view ENTRY = "Menu/Panel/Rewards/Panel/Profile";
constexpr std::string_view LIST = "Pages/Earn/View/Content/Offers/List";

std::string UserJson(std::string_view role = "USER", std::string_view id = "u1") {
    return Json{{"id", id}, {"balance", 10}, {"email", "ann@example.com"}, {"name", "Ann"}, {"role", role}}.dump();
}

// The name serves as the id too, so a test can tell deals apart by one string. The empty icon
// leads to the default picture, and the tracking link is what GO tries to open.
Json Deal(std::string_view name, double epc, bool completed = false,
          std::string_view trackingUrl = "https://partner.example/offer?click=1") {
    return {{"id", name},
            {"name", name},
            {"description", fmt::format("Play {} to level 5", name)},
            {"instructions", "Install the game,Reach level 5"},
            {"disclaimer", "New players only"},
            {"icon", ""},
            {"amount", 250.5},
            {"networkEpc", epc},
            {"completed", completed},
            {"trackingUrl", trackingUrl}};
}

class EarnTest : public RewardsUiTest {
protected:
    void ServeDeals(const Json& deals) { server.On("/api/v1/deals", {.body = Json{{"deals", deals}}.dump()}); }
    // Needs ServeDeals with at least one deal beforehand, since it waits for the list to hold
    // items. A failed ASSERT here leaves this helper alone, and the calling test runs on.
    void OpenEarn(std::string_view role = "USER", std::string_view id = "u1") {
        SignInAs(UserJson(role, id));
        ui.Tap(ENTRY);
        RunFor(0.5);
        ui.Tap("\"EARN\"");
        ASSERT_TRUE(Await([this] { return !List()->items.empty(); }));
        RunFor(0.5);
    }
    base::Ref<TavraUIEarnList> List() { return Get<TavraUIEarnList>(std::string(LIST)); }
    /// The deals' names as the list shows them, top to bottom, and "help" for the help row.
    std::vector<std::string> Order() {
        std::vector<std::string> shown;
        for (const auto& child : Object(std::string(LIST))->children()) {
            // Inactive children are skipped because they are not seen. The help row carries no
            // earn item, so its object name stands in for a deal's name.
            if (!child->activeSelf()) continue;
            const auto card = child->GetComponent<TavraUiEarnItem>();
            shown.push_back(card ? card->currentItem->name : child->name());
        }
        return shown;
    }
    /// Fetches the deals again once their rate limit allows.
    void RefetchDeals() {
        RunFor(EarnList().GetRateLimit() + 0.1);
        // The test server answers no connection check: the watchdog has given up on it meanwhile.
        ConnectionManager::setConnectedApi(true);
        bool fetched = false;
        // The callback ignores its success flag: the wait ends when the fetch is over, whether it
        // worked or not.
        API::UserDataManager::RefreshData<EarnList>(0, [&](bool, const auto&) { fetched = true; });
        ASSERT_TRUE(Await([&] { return fetched; }));
        RunFor(0.1);
    }
    void Tap(engine::SceneObject& target) { TapInView(target); }
    int UserFetches() { return static_cast<int>(server.Requests("/api/v1/Users/Me").size()); }
    static std::vector<std::string> Opened() {
        std::vector<std::string> links;
        // The journal holds calls that reached the device, so a link refused earlier does not turn
        // up here.
        for (const Json& call : device::Journal::Calls("links", "open")) links.push_back(call["url"]);
        return links;
    }
};

TEST_F(EarnTest, ThePageShowsItsWheelUntilItsFirstSectionHasContent) {
    const auto wheel = Object("Pages/Earn/Loading");
    // The offers fail, and the bank has not come yet.
    server.On("/api/v1/deals", {.status = 500});
    // OpenEarn cannot be used here: it waits for items, and with the deals answering 500 none
    // come.
    SignInAs(UserJson());
    ui.Tap(ENTRY);
    RunFor(0.5);
    ui.Tap("\"EARN\"");
    RunFor(3);
    EXPECT_TRUE(wheel->activeInHierarchy()) << "nothing to show yet";
    // Simulated time does not wait for the wire: the first fetch of the bank must have had its refusal before the
    // server has a bank to give.
    ASSERT_TRUE(Await([&] { return !server.Requests("/api/v1/piggyBanks").empty(); }));

    server.On("/api/v1/piggyBanks",
              {.body = R"({"krils":40,"items":[],"canClaim":false,"playTimeLeft":60,"canClaimAfter":0})"});
    RunFor(PiggyBankGet().GetRateLimit() + 0.1);
    EXPECT_TRUE(wheel->activeInHierarchy());
    ConnectionManager::setConnectedApi(true);
    API::UserDataManager::RefreshData<PiggyBankGet>(0);
    EXPECT_TRUE(Await([&] { return !wheel->activeSelf(); })) << "the bank is the first content";
}

TEST_F(EarnTest, TheOffersHideThePagesWheel) {
    ServeDeals(Json::array({Deal("A", 1)}));
    OpenEarn();
    EXPECT_FALSE(Object("Pages/Earn/Loading")->activeSelf());
}

TEST_F(EarnTest, DealsStandBestPaidFirstInServerOrderWithThePartnerOnTopAndHelpLast) {
    // The partner's deal pays least, 0.5, and still stands first. B and C tie at 2.0 and keep the
    // order in which the server sent them, behind D with 3.0.
    ServeDeals(Json::array({Deal("VORTANE", 0.5), Deal("B", 2.0), Deal("C", 2.0), Deal("D", 3.0)}));
    OpenEarn();
    EXPECT_EQ(Order(), (std::vector<std::string>{"VORTANE", "D", "B", "C", "Help"}));
    // Index 0 is D although the partner's card is above it, so positions in items and rows on the
    // screen differ when that deal is present.
    const auto card = List()->items[0];
    EXPECT_EQ(card->title->text, "Play D to level 5");
    EXPECT_EQ(card->cost->text, "Reward: 250.5");
    EXPECT_EQ(card->icon->texture, card->defaultIcon) << "a deal without a picture keeps the default one";

    ServeDeals(Json::array());
    RefetchDeals();
    EXPECT_EQ(Order(), (std::vector<std::string>{"VORTANE", "D", "B", "C", "Help"})) << "an empty answer keeps them";
}

TEST_F(EarnTest, TheBalanceIsFetchedOnceWhenTheNumberOfCompletedDealsChanges) {
    // The stored count has to be set before the page opens. It equals the three completed deals
    // served below, so the refetch finds no change and leaves the balance alone.
    device::Preferences::SetInt(TavraUIEarnList::NUM_COMPLETED_KEY, 3);
    ServeDeals(Json::array({Deal("A", 1, true), Deal("B", 1, true), Deal("C", 1, true), Deal("D", 1)}));
    OpenEarn();
    const int before = UserFetches();
    RefetchDeals();
    RunFor(3);
    EXPECT_EQ(UserFetches(), before) << "three completed, as stored";

    ServeDeals(Json::array({Deal("A", 1, true), Deal("B", 1, true), Deal("C", 1, true), Deal("D", 1, true)}));
    RefetchDeals();
    // Waiting for the first fetch is not enough to prove "once"; the three seconds after it give a
    // second fetch time to show up.
    EXPECT_TRUE(Await([&] { return UserFetches() == before + 1; }));
    RunFor(3);
    EXPECT_EQ(UserFetches(), before + 1) << "once";
    EXPECT_EQ(TavraUIEarnList::numCompleted(), 4);
    // The four deals pay the same, so the server's order holds and index 3 is D, the one completed
    // since.
    EXPECT_TRUE(List()->items[3]->completedSetup->activeSelf());
    EXPECT_FALSE(List()->items[3]->incompleteSetup->activeSelf());
}

TEST_F(EarnTest, ADealIsExplainedThenOpenedAndOnlyWebAndStoreLinksLeaveTheGame) {
    // Pay falls from 3 to 0.5 in the order written, so the indexes below follow this list: 0 open,
    // 1 completed, 2 with a file link, 3 with a store link.
    ServeDeals(Json::array({Deal("A", 3), Deal("B", 2, true), Deal("C", 1, false, "file:///etc/passwd"),
                            Deal("E", 0.5, false, "market://details?id=com.partner.game")}));
    OpenEarn();
    const auto& items = List()->items;
    Tap(items[1]->object());
    RunFor(0.5);
    EXPECT_FALSE(TavraUIMessage::instance->isOpen()) << "a completed deal does nothing";
    Tap(items[1]->infoButton->object());
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("HOW TO EARN")) << "its info still explains it";
    TavraUIMessage::Close();

    Tap(items[0]->object());
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("Install the game"));
    EXPECT_TRUE(UiDriver::Shows("New players only"));
    ui.Tap("\"GO\"");
    RunFor(0.5);
    EXPECT_FALSE(TavraUIMessage::instance->isOpen());
    // Both cards are explained and both offer GO. The file link ends as one logged error and the
    // store link is opened, which leaves two entries in the journal with the web link from before.
    for (const size_t card : {2, 3}) {
        Tap(items[card]->object());
        RunFor(0.5);
        ui.Tap("\"GO\"");
        RunFor(0.5);
    }
    EXPECT_EQ(log.TakeErrors("Refused to open a link"), 1);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://partner.example/offer?click=1",
                                                  "market://details?id=com.partner.game"}));
}

TEST_F(EarnTest, AGuestIsInvitedToSignInButTheInfoButtonStillExplains) {
    ServeDeals(Json::array({Deal("A", 3)}));
    OpenEarn("GUEST");
    const auto card = List()->items[0];
    Tap(card->object());
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("Sign in to earn KRIL"));
    TavraUIMessage::Close();
    // The guest check sits on the card's own press. The info button goes round it, and GO from
    // there opens the link for a guest too.
    Tap(card->infoButton->object());
    RunFor(0.5);
    ui.Tap("\"GO\"");
    RunFor(0.5);
    EXPECT_EQ(Opened().size(), 1U);
}

TEST_F(EarnTest, TheHelpRowOpensTheSupportPageWithTheQueryEscaped) {
    ServeDeals(Json::array({Deal("A", 3)}));
    // The id holds an ampersand and a space, which would split or break the query if sent raw.
    // They become %26 and %20, so "u&1 x" arrives as u%261%20x.
    OpenEarn("USER", "u&1 x");
    ui.Tap("\"HELP WITH OFFERS\"");
    RunFor(0.5);
    EXPECT_EQ(Opened(),
              (std::vector<std::string>{"https://offers.yumora.app/support?appid=yumora-android&playerid=u%261%20x"}));
}

}  // namespace
}  // namespace TavraSDK::UI::test
