/*
 * Runs the shop screen against a scripted server and checks the cards, the message box and the
 * requests that leave the game. A test sets the server's answers with ServeShop and ServeRaffles
 * first, because opening the shop or Refetch is what brings them onto the screen. It then reads
 * the live cards through Cards and RaffleCards, or taps them through the UI and confirms in the
 * box. The JSON builders default to a product in stock and a raffle still open, so a test spells
 * out just what it varies. Time passes only through calls such as RunFor, Await and Step, and
 * several waits are there to outlast a rate limit.
 */
#include "base/text/number_text.h"
#include "device/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "rewards/data/record_reading.h"
#include "rewards_ui/dashboard/dashboard.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/player/player_widgets.h"
#include "rewards_ui/rewards_ui_test.h"
#include "rewards_ui/shop/shop_list.h"

namespace TavraSDK::UI::test {
namespace {

using base::Json;
using engine::UiDriver;

constexpr std::string_view ENTRY = "Menu/Panel/Rewards/Panel/Profile";
constexpr std::string_view CONFIRM = "RewardsMessage/Panel/Box/Regular/Main";

// The role decides what a tap on a card leads to: with "GUEST" it brings the invitation to sign in
// instead of a confirmation.
std::string UserJson(double balance, std::string_view role = "USER") {
    // The address that the box checks before a purchase is the primary one.
    return Json{
        {"id", "u1"},    {"balance", balance}, {"email", "ann@example.com"}, {"primaryEmail", "ann@example.com"},
        {"name", "Ann"}, {"role", role}}
        .dump();
}

// The count of vouchers is the stock: Product("gone", 800, 0, 0) carries an empty array and so
// shows as out of stock. The original price stays 2000 whatever newPrice is, so no test here
// should read a price from it.
Json Product(std::string_view id, double newPrice, double discount = 0, int vouchers = 1) {
    Json stock = Json::array();
    // Voucher ids derive from the product's id, so "p1" with two vouchers would hold "p1-0" and
    // "p1-1".
    for (int i = 0; i < vouchers; ++i) stock.push_back({{"id", fmt::format("{}-{}", id, i)}});
    return {{"id", id},
            {"name", fmt::format("Prize {}", id)},
            {"originalPrice", 2000},
            {"discount", discount},
            {"newPrice", newPrice},
            {"secondaryImageUrl", ""},
            {"vouchers", stock}};
}

// A raffle needs both defaults to get a card: a draw date still ahead and isDrawn false. Changing
// either one is enough to keep it out of the list.
Json Raffle(std::string_view id, double price, std::string_view drawDate = "2099-01-01T12:00:00.000Z",
            bool isDrawn = false) {
    return {{"id", id},           {"product", {{"name", fmt::format("Draw {}", id)}}},
            {"price", price},     {"drawDate", drawDate},
            {"isDrawn", isDrawn}, {"canEnter", true}};
}

class ShopTest : public RewardsUiTest {
protected:
    // The products travel inside an object under "products", whereas the raffles below are
    // answered as a bare array.
    void ServeShop(const Json& products) { server.On("/api/v1/shop", {.body = Json{{"products", products}}.dump()}); }
    void ServeRaffles(const Json& raffles) { server.On("/api/v1/userRewards", {.body = raffles.dump()}); }
    /// Fetches both lists again, once their rate limits allow.
    void Refetch() {
        // Just over the 2 s limit on fetching the products; a fetch asked for sooner could be held
        // back and bring nothing new.
        RunFor(2.1);
        bool shop = false;
        bool raffles = false;
        // The callbacks ignore their arguments, so the wait below ends once both fetches have
        // reported, whatever they report.
        API::UserDataManager::RefreshData<ShopDataList>(0, [&](bool, const auto&) { shop = true; });
        API::UserDataManager::RefreshData<RewardDataList>(0, [&](bool, const auto&) { raffles = true; });
        ASSERT_TRUE(Await([&] { return shop && raffles; }));
        RunFor(0.1);
    }
    // Needs at least one product served beforehand, and the raffles too, since it waits for a
    // product card to appear. Tests that expect no product cards go through the same steps by
    // hand.
    void OpenShop(double balance, std::string_view role = "USER") {
        SignInAs(UserJson(balance, role));
        ui.Tap(ENTRY);
        RunFor(0.5);
        ui.Tap("\"SHOP\"");
        ASSERT_TRUE(Await([] { return !TavraUIShopList::instance->items.empty(); }));
        RunFor(0.5);
    }
    // This is the list's own vector, not a copy. A rebuild replaces the cards, so look them up
    // again by index after one.
    static std::vector<base::Ref<TavraUIShopItem>>& Cards() { return TavraUIShopList::instance->items; }
    static std::vector<base::Ref<TavraUIShopItem>>& RaffleCards() { return TavraUIShopList::instance->raffleItems; }
    // The part is a path relative to the card and has to exist there, because the result of Find
    // is dereferenced at once.
    void TapOn(const base::Ref<TavraUIShopItem>& card, std::string_view part) { TapInView(*card->object().Find(part)); }
    // Reads the object's own flag and not its parents'. That is why the deposit button is checked
    // through its parent, which is the object that gets switched.
    static bool Shown(const base::Ref<engine::SceneObject>& object) { return object->activeSelf(); }
    static bool Shown(const engine::SceneObject& object) { return object.activeSelf(); }
};

// A server may send amounts past all that a player can hold: each shows as the largest that can be, never as a whole
// number that wrapped around (-9223372036854775808).
TEST_F(ShopTest, AmountsPastWhatAPlayerCanHoldShowAsNumbers) {
    // 1e308 is still a finite double, but far beyond the 64-bit integer range of about 9.2e18, so
    // it has to be limited before it becomes a whole number.
    ServeShop(Json::array({Product("vast", 1e308, 1e308)}));
    ServeRaffles(Json::array({Raffle("endless", 1e308)}));
    OpenShop(1e308);
    ASSERT_EQ(Cards().size(), 1U);
    ASSERT_EQ(RaffleCards().size(), 1U);
    EXPECT_EQ(Cards()[0]->price[0]->text, "999999999999");
    // The percentage shares the limit of the amounts; it is not cut at 100.
    EXPECT_EQ(Cards()[0]->depositedText->text, "999999999999% Deposited");
    EXPECT_EQ(RaffleCards()[0]->price[0]->text, "999999999999");

    // The balance labels count towards a new amount over COUNT_SECONDS, so their final text can be
    // read only after that.
    RunFor(TavraUIBalance::COUNT_SECONDS + 0.2);
    for (const char* balance :
         {"RewardsDashboard/Panel/Box/Balance/Amount", "Menu/Panel/Rewards/Panel/Profile/Pill/Amount"})
        EXPECT_EQ(Get<engine::Label>(balance)->text, "999999999999") << balance;
    // The menu's coins count from the balance kept for the next visit, which stays a number to count from.
    EXPECT_EQ(device::Preferences::GetFloat(TavraUIHUD::LAST_BALANCE_KEY, 0), static_cast<float>(base::LARGEST_AMOUNT));

    // Now the other end of the range: the limit is the same with the sign kept.
    Serve(UserJson(-1e308));
    RunFor(TavraUIBalance::COUNT_SECONDS + 0.2);
    EXPECT_EQ(Get<engine::Label>("RewardsDashboard/Panel/Box/Balance/Amount")->text, "-999999999999");
}

TEST_F(ShopTest, CardsWaitForBothListsThenRafflesComeFirstAndFollowTheBalance) {
    // One product for each state under a balance of 1499: payable, without stock and too dear.
    ServeShop(Json::array({Product("exact", 1499.9, 42.7), Product("gone", 800, 0, 0), Product("dear", 3000, 29)}));
    // OpenShop would wait for product cards, and here none may appear until the raffles have
    // arrived as well.
    SignInAs(UserJson(1499));
    ui.Tap(ENTRY);
    RunFor(0.5);
    ui.Tap("\"SHOP\"");
    // Long enough for the products to arrive, so the empty list below shows the cards waiting and
    // not merely a slow answer.
    RunFor(3);
    EXPECT_TRUE(Cards().empty()) << "no raffles yet: the fetch of raffles failed";

    // Only "open" and "dear-draw" qualify. Their prices, 1499 and 1500, lie on both sides of the
    // point where the balance of 1499 stops being enough.
    ServeRaffles(Json::array({Raffle("open", 1499), Raffle("drawn", 10, "2099-01-01T12:00:00.000Z", true),
                              Raffle("past", 10, "2001-01-01T12:00:00.000Z"), Raffle("dear-draw", 1500)}));
    Refetch();
    ASSERT_EQ(RaffleCards().size(), 2U) << "a drawn raffle and one whose date has passed get no card";
    ASSERT_EQ(Cards().size(), 3U);
    // The sibling index gives the order under the parent. The last raffle is compared with the
    // first product, the pair that would be the first to overlap.
    EXPECT_LT(RaffleCards()[1]->object().siblingIndex(), Cards()[0]->object().siblingIndex());

    const auto& exact = Cards()[0];
    EXPECT_EQ(exact->productName->text, "Prize exact");
    EXPECT_EQ(exact->productNameRaffle->text, "");
    EXPECT_EQ(exact->price[0]->text, "1499") << "the whole part of 1499.9";
    EXPECT_TRUE(Shown(exact->buyButton->object())) << "a balance equal to the price pays";
    EXPECT_FALSE(Shown(exact->depositButton->object().parent()));
    // The slider keeps the fraction, 42.7 / 100 = 0.427, while the text below drops it and reads
    // 42.
    EXPECT_FLOAT_EQ(exact->depositedSlider->value(), 0.427f);
    EXPECT_EQ(exact->depositedText->text, "42% Deposited");

    const auto& gone = Cards()[1];
    EXPECT_TRUE(Shown(gone->outOfStockOverlay));
    // 800 is well within the balance of 1499, so it is the empty stock alone that hides the
    // buttons.
    for (const auto& part : {gone->buttonLayout, gone->effects, gone->starburst}) EXPECT_FALSE(Shown(part));
    EXPECT_EQ(gone->price[0]->text, "800");

    const auto& dear = Cards()[2];
    EXPECT_TRUE(Shown(dear->depositButton->object().parent()));
    EXPECT_FALSE(Shown(dear->buyButton->object()));
    // In double, 0.29 * 100 gives 28.999999999999996, which is cut to 28. In float the same
    // product rounds to exactly 29. Changing the type of this calculation therefore changes the
    // text on the card.
    EXPECT_EQ(dear->depositedText->text, "29% Deposited") << "a float product: in double it reads 28";

    const auto& open = RaffleCards()[0];
    // A card has two name labels, and the kind of card decides which is filled; the other has to
    // be empty.
    EXPECT_EQ(open->productName->text, "");
    EXPECT_EQ(open->productNameRaffle->text, "Draw open");
    EXPECT_TRUE(Shown(open->buyRaffleButton->object()));
    EXPECT_TRUE(Shown(open->raffleLabel));
    EXPECT_FALSE(Shown(open->depositedSlider->object()));
    EXPECT_TRUE(Shown(open->depositedText->object())) << "the deposit's text stands on every card";
    EXPECT_EQ(open->depositedText->text, "0% Deposited");
    EXPECT_TRUE(Shown(RaffleCards()[1]->unaffordableRaffle));

    // One more unit makes the balance equal to the price of "dear-draw". Only the player's record
    // changes here; the lists are not fetched again.
    Serve(UserJson(1500));
    RunFor(0.5);
    EXPECT_TRUE(Shown(RaffleCards()[1]->buyRaffleButton->object())) << "each player refresh re-evaluates the cards";
}

TEST_F(ShopTest, ARaffleCardShowsTheEntriesHeldAndTheDrawDateFromItsRecord) {
    ServeShop(Json::array({Product("cheap", 100)}));
    // The date differs from the builder's default, so the label can match only if it comes from
    // this record.
    Json raffle = Raffle("open", 100, "2099-03-04T12:00:00.000Z");
    raffle.update({{"myEntries", 2}, {"maxEntries", 5}});
    ServeRaffles(Json::array({raffle}));
    OpenShop(1000);
    const engine::SceneObject& card = RaffleCards()[0]->object();
    ASSERT_TRUE(card.Find("RaffleInfo")->activeInHierarchy());
    EXPECT_EQ(card.Find("RaffleInfo/EntriesValue")->GetComponent<engine::Label>()->text, "2/5");
    // The expected text comes from parsing the same JSON, which keeps the date format out of this
    // test.
    EXPECT_EQ(card.Find("RaffleInfo/Draw")->GetComponent<engine::Label>()->text,
              API::ReadRecord<RewardData>(raffle)->Get_DrawDateString());
    EXPECT_TRUE(UiDriver::Shows("2/5"));
    EXPECT_FALSE(Cards()[0]->object().Find("RaffleInfo")->activeSelf()) << "an instant prize has no entries";

    raffle["myEntries"] = 3;
    ServeRaffles(Json::array({raffle}));
    Refetch();
    EXPECT_EQ(RaffleCards()[0]->object().Find("RaffleInfo/EntriesValue")->GetComponent<engine::Label>()->text, "3/5")
        << "a new answer shows the new count";
}

TEST_F(ShopTest, AnEmptyFirstListStillLetsTheOtherShowAndALaterEmptyOneKeepsTheCards) {
    ServeShop(Json::array());
    ServeRaffles(Json::array({Raffle("open", 100)}));
    // Not OpenShop, because its wait for a product card would never end here.
    SignInAs(UserJson(500));
    ui.Tap(ENTRY);
    RunFor(0.5);
    ui.Tap("\"SHOP\"");
    ASSERT_TRUE(Await([] { return RaffleCards().size() == 1; })) << "a server with no products shows its raffles";
    EXPECT_TRUE(Cards().empty());

    ServeShop(Json::array({Product("a", 100), Product("b", 200)}));
    Refetch();
    ASSERT_EQ(Cards().size(), 2U);
    // Both answers are now empty, yet the two products and the one raffle from the earlier lists
    // have to remain.
    ServeShop(Json::array());
    ServeRaffles(Json::array());
    Refetch();
    EXPECT_EQ(Cards().size(), 2U) << "rebuilt from the last list with products";
    EXPECT_EQ(RaffleCards().size(), 1U);
}

TEST_F(ShopTest, TheCardsStayOnScreenInEveryFrameWhileTheListsArriveAgain) {
    ServeShop(Json::array({Product("a", 100), Product("b", 200)}));
    ServeRaffles(Json::array({Raffle("open", 100)}));
    OpenShop(500);
    ASSERT_TRUE(UiDriver::Shows("Prize a"));

    RunFor(2.1);
    int answers = 0;
    API::UserDataManager::RefreshData<ShopDataList>(0, [&](bool, const auto&) { ++answers; });
    API::UserDataManager::RefreshData<RewardDataList>(0, [&](bool, const auto&) { ++answers; });
    int frames = 0;
    // The countdown starts only when both answers are in. If the second arrives in frame 4, frames
    // 4 to 13 are still checked, which covers a rebuild that comes a few frames late.
    for (int after = 10; after > 0; after -= answers == 2 ? 1 : 0) {
        // Lets pending requests finish before the frame runs, so the frames are not used up while
        // the network is still busy.
        device::Http::WaitUntilIdle(10);
        Step();
        // Ends the loop with a failure if one of the answers never comes.
        ASSERT_LT(++frames, 600);
        for (const std::string_view name : {"Prize a", "Prize b", "Draw open"})
            ASSERT_TRUE(UiDriver::Shows(name)) << name << " in frame " << frames;
    }
}

TEST_F(ShopTest, APurchaseAndADepositEachPostOnceShowSuccessAndTheNewBalance) {
    // The slash in "p/1" is deliberate: it would split the path in two if the id went into the
    // address unencoded.
    ServeShop(Json::array({Product("p/1", 1500), Product("p2", 3000)}));
    ServeRaffles(Json::array({Raffle("open", 100)}));
    OpenShop(2000);
    server.On("/api/v1/shop/buy/p/1", {.body = R"({"id":"p/1"})"});
    // 500 is what remains of 2000 after paying 1500. It is set before the tap, so the refresh that
    // follows the purchase already finds it.
    server.On("/api/v1/Users/Me", {.body = UserJson(500)});
    // The player's record was fetched at sign-in; its rate limit has to run out, or the refresh
    // after the purchase could be held back.
    RunFor(User().GetRateLimit());

    TapOn(Cards()[0], "Buttons/Buy");
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("1500 KRIL gems")) << "the confirmation names the price";
    ui.Tap(CONFIRM);
    EXPECT_TRUE(UiDriver::Shows("Please wait"));
    // A new list destroys every card while the answer is on its way: the purchase still ends.
    TavraUIShopList::instance->RebuildList();
    ASSERT_TRUE(Await([] { return UiDriver::Shows("Item succesfully bought"); }));
    // The server looks requests up by the decoded path, while target keeps the address as it was
    // sent.
    const auto bought = server.Requests("/api/v1/shop/buy/p/1");
    ASSERT_EQ(bought.size(), 1U);
    EXPECT_EQ(bought[0].target, "/api/v1/shop/buy/p%2F1") << "the id is one path segment";
    EXPECT_EQ(Json::parse(bought[0].body)["id"], "p/1");
    ui.Tap("\"GREAT\"");
    EXPECT_FALSE(TavraUIMessage::instance->isOpen()) << "closed at once";
    RunWithNetwork(2);
    EXPECT_EQ(Get<engine::Label>("RewardsDashboard/Panel/Box/Balance/Amount")->text, "500");
    // The products fetched again, unless their 2 s limit held the fetch back, have arrived and rebuilt the cards.
    RunWithNetwork(3);

    server.On("/api/v1/shop/deposit/p2", {.body = "{}"});
    server.On("/api/v1/Users/Me", {.body = UserJson(0)});
    // With 500 left against a price of 3000, the second card offers the deposit instead of the
    // purchase.
    TapOn(Cards()[1], "Buttons/Deposit/Button");
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("Put in")) << "the deposit offers the whole balance";
    ui.Tap(CONFIRM);
    ASSERT_TRUE(Await([] { return UiDriver::Shows("deposited funds"); }));
    const auto deposits = server.Requests("/api/v1/shop/deposit/p2");
    ASSERT_EQ(deposits.size(), 1U);
    // A deposit names the product in the path alone, unlike a purchase, which repeats the id in
    // its body.
    EXPECT_EQ(Json::parse(deposits[0].body), Json::object());
}

TEST_F(ShopTest, AFailedOrRefusedActionShowsItsMessageAndTheBoxLetsThePlayerOn) {
    ServeShop(Json::array({Product("p1", 100), Product("..", 100)}));
    ServeRaffles(Json::array({Raffle("open", 100), Raffle("other", 100)}));
    OpenShop(1000);
    server.On("/api/v1/shop/buy/p1", {.status = 500, .body = R"({"message":"closed"})"});

    // Waits for either outcome, so the same steps serve attempts that succeed and attempts that
    // fail; the caller then checks which box came up.
    const auto attempt = [&](const base::Ref<TavraUIShopItem>& card, std::string_view button) {
        TapOn(card, button);
        RunFor(0.5);
        ui.Tap(CONFIRM);
        Await([] { return UiDriver::Shows("THAT DID NOT WORK") || UiDriver::Shows("SUCCESS!"); });
        RunFor(0.3);
    };
    attempt(Cards()[0], "Buttons/Buy");
    // The text expected is the general one, not the "closed" from the server's body.
    EXPECT_TRUE(UiDriver::Shows("An error occured!"));
    ui.Tap("\"OK\"");
    EXPECT_FALSE(TavraUIMessage::instance->isOpen());

    attempt(Cards()[0], "Buttons/Buy");
    EXPECT_EQ(server.Requests("/api/v1/shop/buy/p1").size(), 1U) << "the second within 20 s never left";
    EXPECT_TRUE(UiDriver::Shows("THAT DID NOT WORK"));
    ui.Tap("\"OK\"");

    // Percent-encoding leaves dots as they are, so ".." would still step up one level in the path.
    // The id has to be refused before a request is made.
    attempt(Cards()[1], "Buttons/Buy");
    EXPECT_TRUE(UiDriver::Shows("THAT DID NOT WORK")) << "an id that would name another path is refused";
    EXPECT_EQ(log.TakeErrors("Refused the id \"..\""), 1);
    ui.Tap("\"OK\"");

    attempt(RaffleCards()[0], "Raffle/Enter");
    EXPECT_TRUE(UiDriver::Shows("entered the raffle"));
    ui.Tap("\"GREAT\"");
    attempt(RaffleCards()[1], "Raffle/Enter");
    EXPECT_TRUE(UiDriver::Shows("THAT DID NOT WORK")) << "every entry shares one path and its limit";
    ui.Tap("\"OK\"");
    int entries = 0;
    // The list of raffles is fetched from this same path, so only the POST requests count as
    // entries.
    for (const auto& request : server.Requests("/api/v1/userRewards")) entries += request.method == "POST";
    EXPECT_EQ(entries, 1);
}

TEST_F(ShopTest, AGuestIsInvitedToSignInAndNothingIsSent) {
    ServeShop(Json::array({Product("p1", 100), Product("p2", 5000)}));
    ServeRaffles(Json::array({Raffle("open", 100)}));
    OpenShop(1000, "GUEST");
    // With a balance of 1000, the prices 100 and 5000 bring up the buy and the deposit button, so
    // each of the three kinds of action is tried once.
    for (const auto& [card, button] : {std::pair{Cards()[0], "Buttons/Buy"},
                                       {Cards()[1], "Buttons/Deposit/Button"},
                                       {RaffleCards()[0], "Raffle/Enter"}}) {
        TapOn(card, button);
        RunFor(0.5);
        EXPECT_TRUE(UiDriver::Shows("Sign in to earn KRIL")) << button;
        // Without closing the box, its text would still be on screen and the next pass would
        // succeed without a new invitation.
        TavraUIMessage::Close();
    }
    EXPECT_TRUE(server.Requests("/api/v1/shop/buy/p1").empty());
    EXPECT_TRUE(server.Requests("/api/v1/shop/deposit/p2").empty());
}

}  // namespace
}  // namespace TavraSDK::UI::test
