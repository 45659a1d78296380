/*
 * Checks the sentences that the reward screens show. A template marks a key by putting it between
 * two å characters, and the value comes from one static table that all smart strings share. The
 * tests put values there with SetValue or by handing records to an Update method, then build a
 * message, call its setter and compare the rendered text. Because the table is static, the fixture
 * clears it before and after each test that uses it. Two tests at the end check colour and
 * percentage arithmetic and need no table.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "base/math/color.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/records/shop_records.h"
#include "rewards_ui/messages/message_strings.h"
#include "rewards_ui/player/player_widgets.h"
#include "rewards_ui/screens/lists.h"
#include "rewards_ui/text/smart_string.h"

namespace TavraSDK::UI {
namespace {

/// The texts' table alone, empty at the start: no records fill it, as nothing here runs the engine.
class TextTableTest : public testing::Test {
protected:
    TextTableTest() {
        SmartString::keyValuePairs.clear();
        TavraSmartString::isInitialized = true;
    }
    // The flag and the table are static, so they outlive the fixture. Without this reset, the next
    // test in the process would start with the values and the flag of the last one.
    ~TextTableTest() override {
        SmartString::keyValuePairs.clear();
        TavraSmartString::isInitialized = false;
    }
};
using SmartStringTest = TextTableTest;
using MessageTextTest = TextTableTest;

TEST_F(SmartStringTest, RendersKnownKeysAndDropsUnknownAndOpenOnes) {
    SmartString::SetValue("user.name", "Ann");
    SmartString::SetValue("a1.price", "30");
    SmartString::SetValue("a1.name", "Fox");
    // A key counts only between a pair of marks, so a bare user.name stays plain text. A mark that
    // is never closed drops everything after it, which leaves "Hi ". An unknown key renders as
    // nothing but keeps the spaces on both sides, hence the two spaces in "a  b Ann".
    const std::pair<std::string, std::string> cases[] = {
        {"Hi \u00e5user.name\u00e5!", "Hi Ann!"},
        {"\u00e5user.name\u00e5", "Ann"},
        {"plain user.name text", "plain user.name text"},
        {"Hi \u00e5user.name", "Hi "},
        {"a \u00e5nobody\u00e5 b \u00e5user.name\u00e5", "a  b Ann"},
    };
    for (const auto& [templateText, rendered] : cases) {
        EXPECT_EQ(TavraSmartString(templateText, nullptr).ToString(), rendered) << templateText;
    }
    // The id is the prefix of the keys that the message reads: "a1" leads to a1.price and a1.name,
    // set above.
    AvatarBuyString avatar("a1");
    avatar.SetDescriptionString(nullptr);
    EXPECT_EQ(avatar.smartStringDescription->ToString(),
              "You're about to spend <color=#FFDC31> 30 KRIL gems </color> for <color=#FFDC31> Fox </color> avatar");
}

TEST_F(SmartStringTest, TheUserRecordFillsTheTableRoundedDown) {
    User user;
    // The fraction is cut, not rounded to the nearest: 1235 would show the player more than the
    // balance covers.
    user.balance = 1234.9;
    // Both addresses are set, so that the check below can tell which of them wins.
    user.email = "old@example.com";
    user.primaryEmail = "ann@example.com";
    TavraSmartString::UpdateUserVariables(user);
    EXPECT_EQ(*SmartString::Find("user.balance"), "1234");
    EXPECT_EQ(*SmartString::Find("user.email"), "ann@example.com") << "the active address";
}

// What a server may send is past all that a player can hold, or no number at all: the table holds numbers still.
TEST_F(SmartStringTest, AmountsPastWhatAPlayerCanHoldFillTheTableAsNumbers) {
    // 1e308 is a finite double but far beyond any 64-bit integer, and in C++ converting such a
    // value, or NAN, to an integer is undefined. The amounts therefore have to be limited first:
    // to twelve nines with the sign kept, and to 0 for NAN.
    for (const auto& [amount, shown] : {std::pair{1e308, "999999999999"}, {-1e308, "-999999999999"}, {NAN, "0"}}) {
        User user;
        user.balance = amount;
        TavraSmartString::UpdateUserVariables(user);
        EXPECT_EQ(*SmartString::Find("user.balance"), shown) << amount;

        // The same amount also goes through the three methods that fill prices, so that a limit
        // missing in one of them shows.
        ShopDataList shop;
        shop.products.emplace_back().id = "p1";
        shop.products.back().newPrice = amount;
        TavraSmartString::UpdateVouchers(shop);
        EXPECT_EQ(*SmartString::Find("p1.price"), shown) << amount;

        RewardDataList raffles;
        raffles.list.emplace_back().id = "r1";
        raffles.list.back().price = amount;
        // A date far ahead keeps the raffle from being past its draw on the day the test runs.
        raffles.list.back().drawDate = "2099-01-01T00:00:00+00:00";
        TavraSmartString::UpdateRaffles(raffles);
        EXPECT_EQ(*SmartString::Find("r1.price"), shown) << amount;

        AvatarGet avatars;
        avatars.list.emplace_back().id = "a1";
        avatars.list.back().price = amount;
        TavraSmartString::UpdateAvatars(avatars);
        EXPECT_EQ(*SmartString::Find("a1.price"), shown) << amount;
    }
}

TEST_F(SmartStringTest, TheShopRafflesAndAvatarsFillTheirPrices) {
    ShopDataList shop;
    shop.products.emplace_back().id = "p1";
    // A product's price loses its fraction like the balance does, 99.99 becoming 99, while the
    // avatar's price further down keeps its own and shows as 12.5.
    shop.products.back().newPrice = 99.99;
    TavraSmartString::UpdateVouchers(shop);
    EXPECT_EQ(*SmartString::Find("p1.price"), "99");

    RewardDataList raffles;
    // Apart from their ids the two raffles differ in isDrawn alone, so that flag must be what
    // keeps drawn.price out. Find answers null for a key that was not set.
    for (const auto& [id, drawn] : {std::pair{"open", false}, {"drawn", true}}) {
        RewardData& raffle = raffles.list.emplace_back();
        raffle.id = id;
        raffle.price = 5;
        raffle.isDrawn = drawn;
        raffle.drawDate = "2099-01-01T00:00:00+00:00";
    }
    TavraSmartString::UpdateRaffles(raffles);
    EXPECT_EQ(*SmartString::Find("open.price"), "5");
    EXPECT_EQ(SmartString::Find("drawn.price"), nullptr) << "only raffles still to be drawn";

    AvatarGet avatars;
    avatars.list.emplace_back().id = "a2";
    avatars.list.back().price = 12.5;
    TavraSmartString::UpdateAvatars(avatars);
    EXPECT_EQ(*SmartString::Find("a2.price"), "12.5");
    // The name's key is set even when the name is missing, so Find gives a pointer to an empty
    // text here and not null.
    EXPECT_EQ(*SmartString::Find("a2.name"), "") << "an avatar without a name";
}

TEST_F(MessageTextTest, OutsideTextIsShownAsItCame) {
    // Both setters run before either text is read. The pair holds the description first and the
    // disclaimer second.
    const auto text = [](MessageString& message) {
        message.SetDescriptionString(nullptr);
        message.SetDisclaimerString(nullptr);
        return std::pair{message.smartStringDescription->ToString(), message.smartStringDisclaimer->ToString()};
    };
    // Braces are replacement fields in a format string, so the server's words must go in as an
    // argument or as they are, not as the format itself.
    ErrorString server(base::Json{{"message", "Shop {closed}"}});
    EXPECT_EQ(text(server).first, "Shop {closed}");
    EXPECT_EQ(text(server).second, "Shop {closed}");
    // An empty message and a missing one both fall back to the same default sentence, so the
    // player does not get a blank box.
    ErrorString empty(base::Json{{"message", ""}});
    EXPECT_EQ(text(empty).first, "An error occured!");
    EXPECT_EQ(text(empty).second, "An error occured!");
    ErrorString none(base::Json::object());
    EXPECT_EQ(text(none).first, "An error occured!");
    // The å in "måndag" is the character that marks a key. If the date were rendered as part of a
    // template, this single mark would count as never closed and the sentence would end at "The
    // draw will take place on m".
    RaffleDrawString raffle("r1", "måndag 3 juni");
    EXPECT_EQ(text(raffle).second,
              "The draw will take place on måndag 3 juni, and the winners will be announce on our twitter account");
    // A comma starts a new bullet, and the part after the * becomes the last bullet, in italics.
    // Here that makes three: "Install", "Play på level 5" and "Only new players". The å has to
    // survive in the description and in the disclaimer alike.
    OfferInfoString offer("Install,Play på level 5*Only new players", "Ends på Friday", "", nullptr);
    EXPECT_EQ(text(offer).first,
              "<indent=0%>- <indent=5%> Install\n <br>  <indent=0%>- <indent=5%> Play på level 5\n <br> "
              "<indent=0%>- <indent=5%> <i>Only new players");
    EXPECT_EQ(text(offer).second, "<color=#FF501E>Ends på Friday");
    // Without a comma there is one bullet, and no line break follows it.
    EXPECT_EQ(OfferInfoString::Bullets("Just play"), "<indent=0%>- <indent=5%> Just play");
}

TEST_F(MessageTextTest, ThePriceTextsQuoteTheLiveValues) {
    SmartString::SetValue("p3.price", "250");
    SmartString::SetValue("r3.price", "5");
    SmartString::SetValue("user.email", "ann@example.com");
    const std::string prize =
        "You're about to spend <color=#FFDC31> 250 KRIL gems </color> for this purchase \n \n we will send the "
        "instructions to ann@example.com";
    const std::string raffle =
        "You're about to spend <color=#FFDC31> 5 KRIL gems </color> for this purchase \n \n we will send the "
        "instructions to ann@example.com";
    // The prize and the raffle share one sentence and differ in the price alone. Each message
    // reads the price key of its own id, p3.price for 250 and r3.price for 5, so a mixed-up key
    // would show as the wrong number.
    const std::pair<std::shared_ptr<MessageString>, std::string> cases[] = {
        {std::make_shared<InstantPrizeString>("p3"), prize},
        {std::make_shared<RaffleDrawString>("r3", "Friday"), raffle},
        {std::make_shared<DepositConfirmedString>("p3"),
         "You've succesfully deposited funds towards your prize, the new price is now <color=#FFDC31> 250 KRIL gems"},
    };
    for (const auto& [message, rendered] : cases) {
        message->SetDescriptionString(nullptr);
        EXPECT_EQ(message->smartStringDescription->ToString(), rendered);
    }
}

TEST_F(MessageTextTest, TheDepositLowersThePriceByTheBalance) {
    // The sum offered is 45, the whole part of the balance of 45.8, and not the 50 given to the
    // constructor. The price that remains is 120 - 45 = 75.
    SmartString::SetValue("p9.price", "120");
    User user;
    user.balance = 45.8;
    TavraSmartString::UpdateUserVariables(user);
    InstantPrizeDeposit deposit("p9", 50);
    deposit.SetDescriptionString(nullptr);
    EXPECT_EQ(deposit.smartStringDescription->ToString(),
              "Lower the price by making a deposit. \n \n <color=#FFDC31> Put in </color> 45 KRIL gems now and lower "
              "the price to 75");
}

TEST(ColorUtilTest, PicksTheReadableTextColour) {
    // Full green is bright to the eye and gets black text, full red is darker and gets white. The
    // first background has an alpha of 0.2, yet the text colour comes back opaque.
    EXPECT_EQ(ColorUtil::GetBestTextContrast({0, 1, 0, 0.2f}), base::Color(0, 0, 0, 1));
    EXPECT_EQ(ColorUtil::GetBestTextContrast({1, 0, 0, 1}), base::Color(1, 1, 1, 1));
}

TEST(GridScalerTest, PercentageDifference) {
    // The result is in percent, not a fraction from 0 to 1: 540 is 50 percent less than 1080.
    EXPECT_FLOAT_EQ(GridScaler::CalculatePercentageDifference(1080, 540), 50);
    EXPECT_FLOAT_EQ(GridScaler::CalculatePercentageDifference(1080, 1080), 0);
}

}  // namespace
}  // namespace TavraSDK::UI
