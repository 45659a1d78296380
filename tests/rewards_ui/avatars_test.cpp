/*
 * Plays the avatar page through taps, from signing in to buying and equipping, against a test
 * server. Three answers make up what the cards show: the catalogue, the avatars the player owns
 * and the one in use. The page fetches them again after a purchase or an equip, so a test has to
 * replace the answers before the tap that leads there. The cards' looks, texts and buttons are
 * then compared with what the server last said.
 */
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "rewards_ui/avatars/avatar_list.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/rewards_ui_test.h"

namespace TavraSDK::UI::test {
namespace {

using base::Json;
using engine::UiDriver;

constexpr std::string_view ENTRY = "Menu/Panel/Rewards/Panel/Profile";
constexpr std::string_view GRID = "Pages/Player/Avatars/Panel/View/Content";

// The balance decides which Buy buttons can be pressed, and the role whether the player counts as
// a guest.
std::string UserJson(double balance, std::string_view role = "USER") {
    return Json{{"id", "u1"}, {"balance", balance}, {"email", "ann@example.com"}, {"name", "Ann"}, {"role", role}}
        .dump();
}

Json Avatar(std::string_view id, double price) {
    return {{"id", id}, {"name", fmt::format("Avatar {}", id)}, {"imageUrl", ""}, {"price", price}};
}

// The default catalogue has prices 50, 100, 150 and 0 at indexes 0 to 3, and the player owns and
// uses the last, "d".
class AvatarsTest : public RewardsUiTest {
protected:
    AvatarsTest() {
        server.On("/api/v1/avatars",
                  {.body = Json::array({Avatar("a", 50), Avatar("b", 100), Avatar("c", 150), Avatar("d", 0)}).dump()});
        Own({"d"}, "d");
    }
    /// The avatars that the next fetches say the player owns, and the one in use.
    void Own(const std::vector<std::string>& ids, std::string_view current) {
        Json owned = Json::array();
        for (const std::string& id : ids) owned.push_back(Avatar(id, 0));
        server.On("/api/v1/avatars/user", {.body = owned.dump()});
        server.On("/api/v1/avatars/user/selected", {.body = Json{{"id", current}, {"imageUrl", ""}}.dump()});
    }
    // Goes from sign-in to the avatar page and waits for the cards and the owned avatars
    // separately, since the cards may be there before it is known whose they are. A failed ASSERT
    // here leaves only this helper, not the test that called it.
    void OpenAvatars(double balance, std::string_view role = "USER") {
        SignInAs(UserJson(balance, role));
        ui.Tap(ENTRY);
        RunFor(0.5);
        ui.Tap("\"ME\"");
        RunFor(0.3);
        ui.Tap("\"AVATARS\"");
        ASSERT_TRUE(Await([this] { return List()->avatarItems.size() == 4; }));
        ASSERT_TRUE(Await([] { return API::UserDataManager::HasData<AvatarGetUser>(); }));
        RunFor(0.5);
    }
    // Looks the list up on each call instead of keeping it. The same goes for the cards, which a
    // purchase replaces, so an index stays usable where a kept card would not.
    base::Ref<UIAvatarList> List() { return Get<UIAvatarList>(std::string(GRID)); }
    base::Ref<UIAvatarItem> Card(size_t index) { return List()->avatarItems.at(index); }
    void TapOn(size_t index, std::string_view part = "") {
        // Without a part the tap hits the card itself; with one, such as "Selected/Buy", the child
        // at that path below it.
        const auto target = part.empty() ? base::Ref(&Card(index)->object()) : Card(index)->object().Find(part);
        TapInView(*target);
        RunFor(0.3);
    }
    /// "owned", "selected" or "unselected", as the card looks.
    std::string Look(size_t index) {
        const auto card = Card(index);
        // Adds up three flags, so anything but 1 means that no look or several are on at once. The
        // shadow's colour has to fit as well: a card with its owned setup on and another look's
        // shadow is "mixed".
        const int shown =
            card->ownedSetup->activeSelf() + card->selectedSetup->activeSelf() + card->unselectedSetup->activeSelf();
        if (shown != 1) return "mixed";
        if (card->ownedSetup->activeSelf() && card->shadow->color == card->ownedShadow) return "owned";
        if (card->selectedSetup->activeSelf() && card->shadow->color == card->selectedShadow) return "selected";
        if (card->unselectedSetup->activeSelf() && card->shadow->color == card->unselectedShadow) return "unselected";
        return "mixed";
    }
    std::vector<std::string> Looks() { return {Look(0), Look(1), Look(2), Look(3)}; }
};

// With a balance of 100 the prices 50, 100 and 150 fall below, on and above the limit. The test
// then moves the selection about with three taps.
TEST_F(AvatarsTest, ExactlyOneCardLooksSelectedOwnedOnesKeepTheirLookAndTheBalanceGatesBuying) {
    OpenAvatars(100);
    EXPECT_EQ(Looks(), (std::vector<std::string>{"unselected", "unselected", "unselected", "owned"}));
    EXPECT_EQ(Card(3)->equipText->text, "Current");
    EXPECT_FALSE(Card(3)->equipBanner->activeSelf());
    EXPECT_EQ(Card(1)->prices[0]->text, "100");
    EXPECT_TRUE(Card(1)->buyButton->interactable) << "a balance equal to the price";
    EXPECT_FALSE(Card(2)->buyButton->interactable);

    TapOn(0);
    TapOn(1);
    EXPECT_EQ(Looks(), (std::vector<std::string>{"unselected", "selected", "unselected", "owned"}));
    // Tapping an owned card takes the selection off the other one, but the owned card does not
    // look selected itself.
    TapOn(3);
    EXPECT_EQ(Looks(), (std::vector<std::string>{"unselected", "unselected", "unselected", "owned"}));
}

// One purchase that the server refuses and one that it accepts, in the same session. The second
// also shows that the failure left the page usable.
TEST_F(AvatarsTest, APurchaseConfirmsPostsOnceRebuildsTheGridAndAFailureShowsItsMessage) {
    OpenAvatars(120);
    server.On("/api/v1/avatars/buy", {.status = 400, .body = R"({"message":"The balance is too low"})"});
    TapOn(0);
    // The first tap selected the card, which brings up the setup that holds this button. The
    // button only opens the confirmation; the request follows the tap on the message's main
    // button.
    TapOn(0, "Selected/Buy");
    EXPECT_TRUE(UiDriver::Shows("Avatar a"));
    ui.Tap("RewardsMessage/Panel/Box/Regular/Main");
    ASSERT_TRUE(Await([] { return UiDriver::Shows("An error occured!"); }));
    EXPECT_FALSE(Card(0)->buyButton->interactable) << "until the card's next refresh";
    ui.Tap("\"OK\"");
    RunFor(0.5);
    EXPECT_FALSE(TavraUIMessage::instance->isOpen());

    // The test server answered no connection check: the watchdog may have given up on it meanwhile. From here on it
    // answers them, so that a check that comes later, as it does under load, finds the server up.
    server.On("/api/v1/settings/public", {.body = "{}"});
    // Lets the limit between two purchases run out, or the second one would come too soon after
    // the refused one.
    RunFor(UIAvatarItem::BUY_RATE_LIMIT);
    ConnectionManager::setConnectedApi(true);
    server.On("/api/v1/avatars/buy", {.body = R"({"id":"b"})"});
    // What the fetches after the purchase will find: 120 less the price of 100 leaves 20, and "b"
    // is now owned and in use.
    server.On("/api/v1/Users/Me", {.body = UserJson(20)});
    Own({"d", "b"}, "b");
    // Kept to prove the rebuild: the reference turns false once its card is destroyed, which the
    // wait below relies on. Comparing looks alone could not tell a new card from a changed one.
    const auto old = Card(1);
    TapOn(1);
    TapOn(1, "Selected/Buy");
    ui.Tap("RewardsMessage/Panel/Box/Regular/Main");
    ASSERT_TRUE(Await([] { return UiDriver::Shows("Avatar succesfully bought"); }));
    const auto bought = server.Requests("/api/v1/avatars/buy");
    // The refused attempt and the accepted one, so each confirmation sent one post.
    ASSERT_EQ(bought.size(), 2U);
    EXPECT_EQ(Json::parse(bought[1].body)["avatarId"], "b");
    ui.Tap("\"GREAT\"");
    ASSERT_TRUE(Await([&] { return !old && List()->avatarItems.size() == 4 && Look(1) == "owned"; }));
    RunFor(1);
    EXPECT_EQ(Looks(), (std::vector<std::string>{"unselected", "owned", "unselected", "owned"})) << "none selected";
    EXPECT_FALSE(TavraUIMessage::instance->isOpen());
}

// Uses ids that are awkward in a path: "e/f" holds a separator, and ".." would lead one level up.
TEST_F(AvatarsTest, EquippingMovesCurrentToTheCardAndTheIdIsOnePathSegment) {
    server.On("/api/v1/avatars", {.body = Json::array({Avatar("d", 0), Avatar("e/f", 0), Avatar("..", 0)}).dump()});
    Own({"d", "e/f", ".."}, "d");
    SignInAs(UserJson(0));
    ui.Tap(ENTRY);
    RunFor(0.5);
    ui.Tap("\"ME\"");
    RunFor(0.3);
    ui.Tap("\"AVATARS\"");
    ASSERT_TRUE(Await([this] { return List()->avatarItems.size() == 3; }));
    ASSERT_TRUE(Await([] { return API::UserDataManager::HasData<AvatarGetUser>(); }));
    RunFor(0.5);
    EXPECT_EQ(Card(1)->equipText->text, "Equip");

    // The server files requests under the decoded path, so the answer is set for "e/f". The target
    // as it was sent is compared further down and must read e%2Ff, one segment.
    server.On("/api/v1/avatars/select/e/f", {.body = "{}"});
    Own({"d", "e/f", ".."}, "e/f");
    RunFor(2.1);
    TapOn(1, "Owned/Equip");
    ASSERT_TRUE(Await([this] { return Card(1)->equipText->text == "Current"; }));
    EXPECT_EQ(Card(0)->equipText->text, "Equip");
    const auto equips = server.Requests("/api/v1/avatars/select/e/f");
    ASSERT_EQ(equips.size(), 1U);
    EXPECT_EQ(equips[0].target, "/api/v1/avatars/select/e%2Ff");

    RunFor(2.1);
    // An id of ".." is turned down on the device: an error is logged and "Current" stays where it
    // was.
    TapOn(2, "Owned/Equip");
    RunFor(1);
    EXPECT_EQ(log.TakeErrors("Refused the id \"..\""), 1);
    EXPECT_EQ(Card(1)->equipText->text, "Current") << "the cards still show the server's view";
}

// The balance of 500 covers the price of 50, so it is the role that leads to the invitation in
// place of a purchase.
TEST_F(AvatarsTest, AGuestIsInvitedToSignIn) {
    OpenAvatars(500, "GUEST");
    TapOn(0);
    TapOn(0, "Selected/Buy");
    EXPECT_TRUE(UiDriver::Shows("Sign in to earn KRIL"));
    EXPECT_TRUE(server.Requests("/api/v1/avatars/buy").empty());
}

}  // namespace
}  // namespace TavraSDK::UI::test
