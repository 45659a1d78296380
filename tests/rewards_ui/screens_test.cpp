/*
 * Checks the dashboard, the balance, the mascot, the rename field and the message box in the real
 * game: the tests tap and type as a player would, serve player records from the loopback server
 * and read the scene afterwards. SignInAs and Serve change the record that the server holds, and
 * the screens follow once it has been fetched. Time is simulated and moves with the frames that
 * are stepped, so many RunFor lengths are part of what is checked, such as a count that must still
 * be going on after half a second.
 */
#include "device/preferences.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_image.h"
#include "engine/window/screen.h"
#include "rewards_ui/dashboard/dashboard.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/player/player_widgets.h"
#include "rewards_ui/rewards_ui_test.h"

namespace TavraSDK::UI::test {
namespace {

using engine::UiDriver;
using Presets = TavraUIMessage::PresetMessageTypes;

constexpr std::string_view ENTRY = "Menu/Panel/Rewards/Panel/Profile";

// The one address fills both email fields, so an empty `email` makes a player without one. Values
// go into the text unescaped and must hold no quotes or backslashes; the doubled braces are how
// fmt writes a single one.
std::string UserJson(double balance, std::string_view email = "ann@example.com", std::string_view name = "Ann") {
    return fmt::format(R"({{"id":"u1","balance":{},"email":"{}","primaryEmail":"{}","name":"{}","role":"USER"}})",
                       balance, email, email, name);
}

TEST_F(RewardsUiTest, TheMenuEntryOpensTheDashboardOnceSignedInAndItsTabsSwitch) {
    RunFor(1);
    ASSERT_TRUE(UiDriver::CanTap(ENTRY));
    ui.Tap(ENTRY);
    RunFor(0.5);
    EXPECT_FALSE(TavraUIDashboard::instance->isOpen()) << "closed to a player who is not signed in";

    SignInAs(UserJson(42));
    ui.Tap(ENTRY);
    RunFor(0.5);
    ASSERT_TRUE(TavraUIDashboard::instance->isOpen());
    EXPECT_TRUE(UiDriver::Shows("QUESTS")) << "the first tab by default";
    EXPECT_TRUE(UiDriver::Shows("Loading..."));

    // QUESTS comes last although it is the open tab, so the loop also returns to a page that was
    // left.
    for (const auto& [tab, title] : {std::pair{"EARN", "EARN KRIL"},
                                     {"RANK", "LEADERBOARD"},
                                     {"SHOP", "PRIZE SHOP"},
                                     {"ME", "MY PROFILE"},
                                     {"QUESTS", "QUESTS"}}) {
        ui.Tap(fmt::format("\"{}\"", tab));
        RunFor(0.2);
        EXPECT_TRUE(UiDriver::Shows(title)) << tab;
    }
    ui.Tap("\"ME\"");
    RunFor(0.2);
    EXPECT_FALSE(UiDriver::Shows("EARN KRIL")) << "one page at a time";
    EXPECT_EQ(Get<engine::InputField>("Pages/Player/Name")->text(), "Ann");

    ui.Tap("RewardsDashboard/Panel/Box/Close");
    RunFor(0.5);
    EXPECT_FALSE(TavraUIDashboard::instance->isOpen());

    ui.Tap(ENTRY);
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("MY PROFILE")) << "opened again, not left faded out by the last closing";
    EXPECT_TRUE(UiDriver::CanTap("RewardsDashboard/Panel/Box/Close"));
}

// Each picture of the mascot is drawn and read back from the GPU, so only the page that shows it has it drawn.
TEST_F(RewardsUiTest, TheMascotIsDrawnOnlyWhileItsPageShows) {
    RunFor(1);
    const auto camera = Get<engine::Camera>("MascotStage/Eye");
    EXPECT_FALSE(camera->enabled()) << "the menu";
    SignInAs(UserJson(42));
    ui.Tap(ENTRY);
    RunFor(0.5);
    EXPECT_FALSE(camera->enabled()) << "the QUESTS page";
    ui.Tap("\"ME\"");
    RunFor(0.2);
    EXPECT_TRUE(camera->enabled());
    ui.Tap("RewardsDashboard/Panel/Box/Close");
    RunFor(0.5);
    EXPECT_FALSE(camera->enabled()) << "closed";
}

TEST_F(RewardsUiTest, TheBalanceCountsUpAndTheMascotCheersOnlyWhenTheWholeNumberChanges) {
    // 99.6 must read 99: the label drops the fraction and does not round.
    SignInAs(UserJson(99.6));
    ui.Tap(ENTRY);
    ui.Tap("\"ME\"");
    RunFor(2);
    const auto balance = Get<engine::Label>("RewardsDashboard/Panel/Box/Balance/Amount");
    EXPECT_EQ(balance->text, "99");

    const auto mascot = Get<engine::Animator>("MascotStage/Tavvy");
    // Idle is set by hand before each new record, so the state read afterwards shows whether that
    // record made the mascot cheer.
    mascot->Play("Idle");
    Serve(UserJson(100.2));
    RunFor(0.5);
    EXPECT_NE(balance->text, "100") << "still counting";
    RunFor(1.2);
    EXPECT_EQ(balance->text, "100");
    EXPECT_EQ(mascot->CurrentState(), "Cheer");

    RunFor(2);
    mascot->Play("Idle");
    // From 100.2 to 100.9 the balance rises but its whole number stays 100, so neither the label
    // nor the mascot may react.
    Serve(UserJson(100.9));
    RunFor(2);
    EXPECT_EQ(balance->text, "100");
    EXPECT_EQ(mascot->CurrentState(), "Idle");
}

TEST_F(RewardsUiTest, ARenameShowsItsSavingThenTheNewNameOrThatItFailed) {
    SignInAs(UserJson(10));
    ui.Tap(ENTRY);
    ui.Tap("\"ME\"");
    RunFor(1);
    const std::string name = "RewardsDashboard/Panel/Box/Pages/Player/Name";
    const auto field = Get<engine::InputField>(name);
    EXPECT_EQ(field->text(), "Ann");
    const auto rename = [&](std::string_view typed) {
        ui.Tap(name + "/Edit");
        field->setText("");
        ui.Type(typed);
        ui.Strike("Enter");
    };

    // Renames go to the lower-case path, while the player's record is fetched from
    // /api/v1/Users/Me, so the sign-in's fetch is not among the requests counted below.
    server.On("/api/v1/users/me", {.body = R"({"name":"Bo"})"});
    rename("Bo");
    EXPECT_EQ(field->text(), "updating...");
    ASSERT_TRUE(Await([&] { return field->text() == "Bo"; }));
    const auto sent = server.Requests("/api/v1/users/me");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].method, "PATCH");
    EXPECT_EQ(base::Json::parse(sent[0].body), base::Json({{"name", "Bo"}}));

    RunFor(20);
    server.On("/api/v1/users/me", {.status = 500});
    rename("Cy");
    ASSERT_TRUE(Await([&] { return field->text() == "failed!"; }));
    // The failure text must last 2.5 seconds and be gone by 3.1. What comes back is Ann and not
    // Bo, because the served player record was not changed by the first rename.
    RunFor(2.5);
    EXPECT_EQ(field->text(), "failed!");
    RunFor(0.6);
    EXPECT_EQ(field->text(), "Ann") << "the name that the player's record holds";
}

TEST_F(RewardsUiTest, TheMascotsPictureFollowsTheScreenSizeAndIsAnnouncedBeforeTheOldGoes) {
    const auto eye = Get<PigRenderCanera>("MascotStage/Eye");
    const auto picture = Get<engine::RawImage>("RewardsDashboard/Panel/Box/Pages/Player/Mascot");
    const base::Vec2i size = engine::Screen::size();
    ASSERT_TRUE(eye->currentTexture);
    EXPECT_EQ(eye->cachedResolution, size);
    EXPECT_EQ(eye->currentTexture->name(), fmt::format("RT_AutoResoltion_{}_{}", size.x, size.y));
    EXPECT_EQ(picture->texture, eye->currentTexture);
    EXPECT_EQ(Get<engine::Camera>("MascotStage/Eye")->targetTexture, eye->currentTexture);

    // A weak pointer watches the old texture without keeping it alive; a shared one would make the
    // check for its release fail.
    const std::weak_ptr<engine::RenderTexture> old = eye->currentTexture;
    std::vector<bool> oldAlive;
    // Each announcement notes whether the old texture still exists at that moment, so the list
    // gives both the number of announcements and their order against the release.
    eye->OnResolutionChanged.Add(
        eye.get(), [&](const base::Shared<engine::RenderTexture>&) { oldAlive.push_back(!old.expired()); });
    engine::Screen::Resize({size.y, size.x});
    Step(2);
    EXPECT_EQ(oldAlive, std::vector{true}) << "one new texture, announced while the old one still exists";
    EXPECT_TRUE(old.expired()) << "the old texture is released";
    EXPECT_EQ(eye->currentTexture->size(), base::Vec2i(size.y, size.x));
    EXPECT_EQ(picture->texture, eye->currentTexture);
    EXPECT_EQ(Get<engine::Camera>("MascotStage/Eye")->targetTexture, eye->currentTexture);
}

TEST_F(RewardsUiTest, CoinsFlyOnlyForTheBalanceAboveTheHighestShown) {
    // Every coin that flies in the next seconds, and whether all have landed.
    const auto flight = [this](double seconds) {
        std::vector<base::Ref<engine::SceneObject>> seen;
        for (double time = 0; time < seconds; time += ::test::FRAME_SECONDS) {
            // Coins are told apart by object and not by name, so one that flies for many frames
            // counts once. Looking before every step keeps a short-lived coin from being missed.
            for (const auto& image : Object("Menu/Panel/Rewards")->GetComponentsInChildren<engine::UiImage>()) {
                const base::Ref<engine::SceneObject> coin(&image->object());
                if (coin->name().starts_with("Coin") && std::ranges::find(seen, coin) == seen.end())
                    seen.push_back(coin);
            }
            Step();
        }
        return static_cast<int>(seen.size());
    };
    // All 500 are above what has been shown, yet only 15 coins fly. At 0.1 s apart the last starts
    // about 1.4 s after the first, well within the 5 s watched.
    SignInAs(UserJson(500));
    EXPECT_EQ(flight(5), 15) << "at most 15, 0.1 s apart";
    EXPECT_EQ(device::Preferences::GetFloat("TavraSDK.lastBalance"), 500);

    // The mark to beat is the highest balance shown, 500, not the latest one: 300 is below it, 450
    // is a rise from 300 but still below, and 503.7 is 3.7 above, which gives three whole coins.
    for (const auto& [balance, coins] : {std::pair{300.0, 0}, {450.0, 0}, {503.7, 3}}) {
        Serve(UserJson(balance));
        EXPECT_EQ(flight(2), coins) << balance;
    }
}

TEST_F(RewardsUiTest, TheMessageBoxShowsEachPresetAndItsMainButtonRunsTheCallback) {
    SignInAs(UserJson(10));
    int pressed = 0;
    TavraUIMessage::ShowMessage(Presets::PLAY_GAMES_LOGIN, std::make_shared<PlayGamesLoginString>(),
                                [&] { ++pressed; });
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("Sign in to earn KRIL"));
    ui.Tap("\"SIGN IN\"");
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(TavraUIMessage::instance->isOpen()) << "the callback decides whether the box closes";

    TavraUIMessage::ShowLoading();
    RunFor(0.3);
    EXPECT_TRUE(UiDriver::Shows("Please wait"));
    EXPECT_FALSE(UiDriver::Shows("Sign in to earn KRIL"));

    // Server text stands as it came, separators and all.
    TavraUIMessage::ShowMessage(Presets::ERROR,
                                std::make_shared<ErrorString>(base::Json{{"message", "Stängt på måndag"}}));
    RunFor(0.3);
    EXPECT_FALSE(UiDriver::Shows("Please wait"));
    EXPECT_EQ(Get<engine::Label>("RewardsMessage/Panel/Box/Regular/Body/Description")->text, "Stängt på måndag");
    ui.Tap("\"OK\"");
    // The error was shown without a callback, so its OK must not run the one from the sign-in
    // message: the count stays at 1.
    EXPECT_EQ(pressed, 1);

    TavraUIMessage::ShowMessage(Presets::SUCCESS, std::make_shared<PrizeConfirmedString>(),
                                [] { TavraUIMessage::Close(); });
    RunFor(0.3);
    EXPECT_TRUE(UiDriver::Shows("Item succesfully bought"));
    EXPECT_FALSE(Object("RewardsMessage/Panel/Box/Regular")->activeSelf()) << "only the preset's layout shows";
    ui.Tap("\"GREAT\"");
    RunFor(0.3);
    EXPECT_FALSE(TavraUIMessage::instance->isOpen());
}

TEST_F(RewardsUiTest, APurchaseWithoutEmailTakesTheEmailDetourAndComesBackToBuy) {
    SignInAs(UserJson(200, ""));
    RunFor(2.1);
    SmartString::SetValue("p1.price", "120");
    int bought = 0;
    TavraUIMessage::ShowMessage(Presets::CONFIRM_INSTANT_PRIZE, std::make_shared<InstantPrizeString>("p1"),
                                [&] { ++bought; });
    RunFor(0.5);
    EXPECT_TRUE(UiDriver::Shows("120 KRIL gems"));
    // With no email on record the box offers SET EMAIL, and pressing it must not run the purchase
    // callback.
    ui.Tap("\"SET EMAIL\"");
    RunFor(0.3);
    EXPECT_EQ(bought, 0);
    EXPECT_TRUE(UiDriver::Shows("valid email address"));

    server.On("/api/v1/linking/email", {.body = "{}"});
    // Both answers are in place before SAVE is tapped: one accepts the address, the other gives
    // the player's record with that address to any fetch from here on.
    server.On("/api/v1/Users/Me", {.body = UserJson(200, "ann@example.com")});
    ui.Tap("Regular/Body/Email");
    ui.Type("ann@example.com");
    RunFor(2);
    ui.Tap("\"SAVE\"");
    EXPECT_TRUE(UiDriver::Shows("Please wait"));
    ASSERT_TRUE(Await([] { return UiDriver::Shows("ann@example.com"); }));
    RunFor(0.5);
    const auto posted = server.Requests("/api/v1/linking/email");
    ASSERT_EQ(posted.size(), 1U);
    EXPECT_EQ(base::Json::parse(posted[0].body).value("email", ""), "ann@example.com");
    // The callback given with the first message must have survived the detour; it runs on BUY, and
    // just once.
    ui.Tap("\"BUY\"");
    EXPECT_EQ(bought, 1);
}

TEST_F(RewardsUiTest, ALateAnswerDoesNotRewireALaterMessage) {
    SignInAs(UserJson(200, ""));
    int bought = 0;
    int other = 0;
    TavraUIMessage::ShowMessage(Presets::CONFIRM_INSTANT_PRIZE, std::make_shared<InstantPrizeString>("p1"),
                                [&] { ++bought; });
    // No frame is run between the two messages, so an answer to what the first one asked for comes
    // while the second is on show.
    server.On("/api/v1/Users/Me", {.body = UserJson(200, "ann@example.com")});
    TavraUIMessage::ShowMessage(Presets::GENERIC_CONFIRM, std::make_shared<AvatarBuyString>("a1"), [&] { ++other; });
    RunFor(1);
    // The two counters tell whose callback the button runs: a late answer that rewired it would
    // raise `bought` instead of `other`.
    ui.Tap("\"BUY\"");
    EXPECT_EQ(other, 1);
    EXPECT_EQ(bought, 0);
}

TEST_F(RewardsUiTest, AnOfferPictureLandsOnlyOnTheMessageThatAskedForIt) {
    SignInAs(UserJson(10));
    // The served picture is 3 by 2 and the fallbacks are 1 by 1, so the size alone tells a
    // downloaded picture from a default icon.
    server.On("/img/a.png", {.body = engine::Image({3, 2}, {10, 20, 30, 255}).EncodePng()});
    server.On("/img/b.png", {.status = 404});
    const auto offer = [&](const std::string& picture, base::Shared<engine::Texture> fallback) {
        return std::make_shared<OfferInfoString>("Play", "", server.Url("/img/" + picture), std::move(fallback));
    };
    const auto rawIcon = Get<engine::RawImage>("RewardsMessage/Panel/Box/Info/RawIcon");
    const auto fallbackA = base::MakeShared<engine::Texture>(base::Vec2i{1, 1});
    const auto fallbackB = base::MakeShared<engine::Texture>(base::Vec2i{1, 1});

    TavraUIMessage::ShowMessage(Presets::OFFERWALL_INFO, offer("a.png", fallbackA));
    EXPECT_EQ(rawIcon->texture, fallbackA) << "the default icon at once";
    TavraUIMessage::ShowMessage(Presets::OFFERWALL_INFO_DISMISS, offer("b.png", fallbackB));
    // Both downloads have to be over, a.png in the cache and b.png in the log; only then does an
    // unchanged icon show that the earlier picture was held back and not merely slow.
    ASSERT_TRUE(Await([&] { return !ImageDownloader::imageCache().empty() && log.Count("b.png") > 0; }));
    RunFor(0.2);
    EXPECT_EQ(rawIcon->texture, fallbackB) << "the earlier offer's picture stays off the later message";

    EXPECT_EQ(log.TakeErrors("b.png"), 1) << "a picture that fails leaves the default icon";

    TavraUIMessage::ShowMessage(Presets::OFFERWALL_INFO, offer("a.png", fallbackA));
    EXPECT_TRUE(Await([&] {
        return rawIcon->texture && rawIcon->texture->size() == base::Vec2i{3, 2};
    })) << "its own picture, from the cache";

    // Hiding the box first makes the next message open it anew, with the picture already in the
    // cache.
    TavraUIMessage::instance->Hide(true);
    TavraUIMessage::ShowMessage(Presets::OFFERWALL_INFO, offer("a.png", fallbackA));
    EXPECT_TRUE(Await([&] {
        return rawIcon->texture && rawIcon->texture->size() == base::Vec2i{3, 2};
    })) << "a picture that the cache gives at once, as the box opens, shows too";
}

}  // namespace
}  // namespace TavraSDK::UI::test
