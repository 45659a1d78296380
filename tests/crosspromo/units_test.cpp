#include <chrono>

#include "cross_promo_test.h"
#include "device/journal.h"
#include "engine/render/texture.h"
#include "engine/render/video_player.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/document/ui_document.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "sandbox/crosspromo/cross_promo_native_stand_in.h"
#include "service_layer/config/config_tools.h"
#include "service_layer/core/core.h"

namespace Tessel::CrossPromo {
namespace {

using test::CrossPromoTest;
using Units = CrossPromoTest;

// Appends one word and a space for each event, so a single string comparison checks the kind,
// order and number of events. It hears only what happens after its construction: one made after
// Show() has no "shown " in it.
struct Recorder : base::Object {
    explicit Recorder(IAd& ad) {
        ad.Shown.Add(this, [this] { events += "shown "; });
        ad.Hidden.Add(this, [this] { events += "hidden "; });
        ad.ShowFailed.Add(this, [this] { events += "failed "; });
        ad.Clicked.Add(this, [this] { events += "clicked "; });
    }
    std::string events;
};

// The cast is to a reference, so a launch that installed some other native layer ends the test
// with std::bad_cast instead of handing back null.
sandbox::CrossPromoNativeStandIn& native() {
    return dynamic_cast<sandbox::CrossPromoNativeStandIn&>(sdk::Get<sdk::ICrossPromoNative>());
}

MoreGamesController& moreGames() {
    return dynamic_cast<MoreGamesController&>(
        Core::GetService<CrossPromoService>()->GetAdUnitController(AdUnit::MoreGames));
}

// Switches the More Games query on for a service that is already running. The patch comes first,
// so that the source starts again under the new setting, and the controller is attached last, once
// the source is initialized.
void EnableMoreGames() {
    ConfigTools::ApplyPatch(R"({"CrossPromoWaterfallSourceConfigNode": {"queryForMoreGames": true}})", false);
    IWaterfallsSource& source = *Core::GetService<CrossPromoService>()->WaterfallsSource();
    source.Deinitialize();
    source.Initialize([](AdUnit unit) { return &Core::GetService<CrossPromoService>()->GetAdUnitController(unit); });
    dynamic_cast<IMoreGamesWaterfallSource&>(source).AttachMoreGamesController(&moreGames());
}

// Searches the list of pairs from the front, since the games are kept in order and not by key. An
// id that is not listed throws, so a misspelt game stops the test at once instead of looking like
// a flag that never gets set.
const DisplayedAdInfo& InfoOf(const std::string& id) {
    for (const auto& [bundleId, info] : moreGames().adInfos())
        if (bundleId == id) return info;
    throw std::out_of_range(id);
}

TEST_F(Units, ShowTheMoreGamesPageWithoutTheInstalledGamesAndTrackWhatThePageReports) {
    Launch("queue: up", "phone: {installedApps: [com.yumora.lanternlane]}");
    EnableMoreGames();
    // Available as soon as the data is there, before the copy lands.
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::MoreGames); }));
    // While the path still contains "://" it is the remote address. Once the page has been copied
    // to the device, the path has no scheme.
    ASSERT_TRUE(Await([] { return moreGames().hostHtmlLocalPath.find("://") == std::string::npos; }));

    const base::Shared<IAd> page = service().GetAd(AdUnit::MoreGames);
    ASSERT_TRUE(page);
    // As long as the page has not been closed, asking again gives the same ad object. After the
    // close, further down, a new one is handed out.
    EXPECT_EQ(service().GetAd(AdUnit::MoreGames), page);
    Recorder recorder(*page);
    page->Show();
    page->Show();  // refused while displayed
    EXPECT_EQ(JournalCount("crossPromoNative", "WebViewMoreGames.ShowMoreGames"), 1);
    // The third argument of the native call is itself a JSON text, so it is parsed a second time.
    // The installed game appears there under the whitelist key, which is how the page learns what
    // to leave out.
    const base::Json args =
        device::Journal::Calls("crossPromoNative", "WebViewMoreGames.ShowMoreGames").at(0).at("args");
    EXPECT_EQ(base::Json::parse(args.at(2).get<std::string>()).at("$whitelist_0$"), "com.yumora.lanternlane");
    ASSERT_TRUE(Await([&] { return recorder.events == "shown "; }));
    // The page lists the two games that are not installed, and reports their impressions once each.
    ASSERT_TRUE(Await([] { return InfoOf("com.yumora.sproutstack").alreadyImpressed; }));
    EXPECT_FALSE(InfoOf("com.yumora.lanternlane").alreadyImpressed);
    // The page has already reported this game, so a repeated report must not send its tracker
    // again, and an empty list must do nothing. The hit count is read after the other game's
    // request has arrived, which gives a wrong second request time to show up.
    MoreGamesController::HandleAdEvent("x", "impression", R"({"type":"i","platformIds":["com.yumora.sproutstack"]})");
    MoreGamesController::HandleAdEvent("x", "impression", R"({"type":"i","platformIds":[]})");
    ASSERT_TRUE(Await([] { return Hits("/track/impression/pebble") == 1; }));
    EXPECT_EQ(Hits("/track/impression/sprout"), 1);

    // The event string is compared without waiting: the Clicked event is raised inside
    // HandleAdEvent, while the tracking request follows later.
    MoreGamesController::HandleAdEvent("x", "click", R"({"type":"click","platformId":"com.yumora.pebbledrift"})");
    EXPECT_EQ(recorder.events, "shown clicked ");
    // The click keeps the impression flag that the page's data gained meanwhile.
    ASSERT_TRUE(Await([] { return Hits("/track/click/pebble") == 1; }));
    // The tracker has been hit, but the result of the click may still have to be written back to
    // the game's data. The pause lets that happen before the flag is checked.
    RunFor(0.2);
    EXPECT_TRUE(InfoOf("com.yumora.pebbledrift").alreadyImpressed);

    native().card()->Close();
    ASSERT_TRUE(Await([&] { return recorder.events == "shown clicked hidden "; })) << recorder.events;
    EXPECT_FALSE(moreGames().isDisplaying());
    // Closing ends the life of this ad: the service hands out a different object, and showing the
    // old one again throws.
    const base::Shared<IAd> next = service().GetAd(AdUnit::MoreGames);
    EXPECT_NE(next, page);
    // Late events with no page: no ad events, no crash, and the display state still follows.
    MoreGamesController::HandleAdEvent("x", "hidden", "");
    MoreGamesController::HandleAdEvent("x", "click", R"({"platformId":"com.yumora.lanternlane"})");
    EXPECT_EQ(recorder.events, "shown clicked hidden ");
    EXPECT_THROW(page->Show(), std::exception);
}

TEST_F(Units, DrawEachListedGameWithTheIconThatThePageCarries) {
    // Of the three games, the installed one is left out, so the other two fill Row0 and Row1 and
    // Row2 must stay switched off.
    Launch("queue: up", "phone: {installedApps: [com.yumora.pebbledrift]}");
    EnableMoreGames();
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::MoreGames); }));
    ASSERT_TRUE(Await([] { return moreGames().hostHtmlLocalPath.find("://") == std::string::npos; }));
    const base::Shared<IAd> page = service().GetAd(AdUnit::MoreGames);
    ASSERT_TRUE(page);
    page->Show();
    ASSERT_TRUE(Await([] { return native().card() != nullptr; }));

    const auto rows = native().card()->rows;
    // The first element spells out std::pair, which fixes the type of the list, so the second can
    // be written with plain braces.
    for (const auto& [row, name] : {std::pair{"Row0", "Sprout Stack"}, {"Row1", "Lantern Lane"}}) {
        SCOPED_TRACE(row);
        const auto object = rows->Find(row);
        EXPECT_EQ(object->Find("Name")->GetComponent<engine::Label>()->text, name);
        const auto icon = object->Find("Icon");
        // The icon object exists in the row either way, so its being active is what shows that a
        // picture was found. The comparison after the loop uses encoded pictures, because two
        // texture objects would differ even with the same image.
        ASSERT_TRUE(icon && icon->activeSelf());
        const auto texture = icon->GetComponent<engine::RawImage>()->texture;
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), 128);
        EXPECT_FALSE(object->Find("Dot")->activeSelf());
    }
    EXPECT_FALSE(rows->Find("Row2")->activeSelf());
    // Icons differ from game to game.
    EXPECT_NE(rows->Find("Row0/Icon")->GetComponent<engine::RawImage>()->texture->EncodePng(),
              rows->Find("Row1/Icon")->GetComponent<engine::RawImage>()->texture->EncodePng());
    native().card()->Close();
}

TEST_F(Units, LetAPageThatFailedToShowBeShownAgain) {
    Launch();
    EnableMoreGames();
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::MoreGames); }));
    const base::Shared<IAd> page = service().GetAd(AdUnit::MoreGames);
    Recorder recorder(*page);
    page->Show();
    // The payload is read without regard to case or surrounding spaces, so this counts as false:
    // the page did not show. That raises ShowFailed and clears the display state.
    MoreGamesController::HandleAdEvent("x", "shown", " FALSE ");
    EXPECT_EQ(recorder.events, "failed ");
    EXPECT_FALSE(moreGames().isDisplaying());
    // A payload that is neither true nor false is logged as an error and raises no ad event, so
    // the recorded string stays as it was.
    MoreGamesController::HandleAdEvent("x", "shown", "maybe");
    EXPECT_EQ(recorder.events, "failed ");
    EXPECT_EQ(log.TakeErrors("shown error parsing parameter maybe"), 1);
    // A failed show does not use the page up: the same object is offered again, unlike after a
    // close.
    EXPECT_EQ(service().GetAd(AdUnit::MoreGames), page);
}

TEST_F(Units, KeepThePageUnavailableWithoutItsGamesAndDropCallbackDataThatIsNoRecord) {
    Launch();
    // The two halves of the data are tested one at a time: first an address without a list of
    // games, then a list without an address. Either gap leaves the unit unavailable. The list in
    // the second call is present but empty, so the error there is about the address.
    moreGames().SetMoreGamesData(server().QueueServer() + "/pages/more_games.html", std::nullopt);
    EXPECT_EQ(log.TakeErrors("[MoreGamesController]  Null click dictionary received "), 1);
    moreGames().SetMoreGamesData("", std::vector<std::pair<std::string, DisplayedAdInfo>>{});
    EXPECT_EQ(log.TakeErrors("[MoreGamesController]  empty content url !"), 1);
    EXPECT_FALSE(service().IsAdAvailable(AdUnit::MoreGames));

    EnableMoreGames();
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::MoreGames); }));
    // The four payloads fail in different ways: a number where an id belongs, a list instead of a
    // record, a string instead of a list, and text that breaks off.
    for (const auto& [event, data] : {std::pair{"click", R"({"platformId": 7})"},
                                      {"click", "[]"},
                                      {"impression", R"({"platformIds": "one"})"},
                                      {"impression", "{"}}) {
        MoreGamesController::HandleAdEvent("x", event, data);
        EXPECT_EQ(log.TakeErrors(fmt::format("[MoreGamesController]  error deserializing callback data {}", data)), 1)
            << data;
    }
    // The journal is read once after the loop, so it covers all four payloads: none of them led to
    // a tracking call.
    EXPECT_EQ(JournalCount("crossPromoServer", "track"), 0);
}

TEST_F(Units, RemoveTheEditorsStandInForThePageWithItsButton) {
    Launch();
    // Doubled braces are literal ones for fmt; the single pair takes the layout's name from the
    // controller's constant, so the test follows if that name changes.
    AddObjects(
        fmt::format("Screen: {{Canvas: {{}}, children: {{Mock: {{rect: {{anchor: stretch}}, UiDocument: {{layout: "
                    "{}}}, FullScreenHideMoreGamesMock: {{}}}}}}}}",
                    MoreGamesController::FULL_SCREEN_MOCK_DOCUMENT));
    // The reference does not keep the component alive. It turns false when the object is
    // destroyed, and the last check relies on that.
    const base::Ref<FullScreenHideMoreGamesMock> mock = Get<FullScreenHideMoreGamesMock>("Screen/Mock");
    ASSERT_TRUE(mock);
    int clicks = 0;
    mock->Clicked.Add([&] { ++clicks; });
    Get<engine::UiDocument>("Screen/Mock")->root().QueryName("Close")->Click();
    // The removal is looked for after one frame has run, not directly after the click.
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(mock);
}

TEST_F(Units, NameTheUnitAndTheEventThatFindNoAd) {
    Launch();
    using Handler = void (*)(const std::string&, const std::string&, const std::string&);
    // The handlers are static functions with the same parameters, so a plain function pointer lets
    // one loop cover three controllers. Each case uses an id that belongs to no live ad.
    struct Case {
        Handler handle;
        const char* event;
        const char* logged;
        bool isError;
    };
    // Event names are matched exactly and differ between units. "Shown" is unknown to the banner
    // although "shown" is not, and "OnAdHidden" means hidden to the rewarded unit but is
    // unrecognized by the interstitial one. The messages also use other words than the events,
    // such as 'executed' for "shown".
    const Case cases[] = {
        {&InterstitialController::HandleAdEvent, "shown",
         "Received an 'executed' event for interstitial which is no longer available.", false},
        {&InterstitialController::HandleAdEvent, "click",
         "Received a 'clicked' event for interstitial which is no longer available.", false},
        {&InterstitialController::HandleAdEvent, "hidden",
         "Received a 'hidden' event for interstitial which is no longer available.", false},
        {&InterstitialController::HandleAdEvent, "OnAdHidden",
         "[CP] Unrecognized ad event OnAdHidden for interstitial with id gone and data: true", true},
        {&RewardedController::HandleAdEvent, "shown",
         "Received an 'executed' event for rewarded which is no longer available.", false},
        {&RewardedController::HandleAdEvent, "click",
         "Received a 'clicked' event for rewarded which is no longer available.", false},
        {&RewardedController::HandleAdEvent, "OnAdHidden",
         "Received a 'hidden' event for rewarded which is no longer available.", false},
        {&RewardedController::HandleAdEvent, "unloaded",
         "[CP] Unrecognized ad event unloaded for rewarded with id gone and data: true", true},
        {&BannerController::HandleAdEvent, "shown", "[CP] Couldn't match banner on shown event! Id: gone", true},
        {&BannerController::HandleAdEvent, "click", "[CP] Couldn't match banner on click event! Id: gone", true},
        {&BannerController::HandleAdEvent, "override", "[CP] Couldn't match banner on overriden event! Id: gone",
         false},
        {&BannerController::HandleAdEvent, "unloaded", "[CP] Couldn't match banner on unload event! Id: gone", false},
        {&BannerController::HandleAdEvent, "Shown",
         "[CP] Unrecognized ad event Shown for banner with id gone and data: true", true},
    };
    for (const Case& each : cases) {
        each.handle("gone", each.event, "true");
        // The expected level is part of the check: errors must be taken out of the log, while the
        // other lines are merely counted. Every message in the table is different, so a running
        // count of 1 holds for each case.
        EXPECT_EQ(each.isError ? log.TakeErrors(each.logged) : log.Count(each.logged), 1) << each.logged;
    }

    // The native layer may still call once the unit has stopped.
    for (const AdUnit unit : {AdUnit::Interstitial, AdUnit::Rewarded, AdUnit::Banner})
        service().GetAdUnitController(unit).Deinitialize();
    // The handlers are static and can be called without a controller. After Deinitialize they must
    // report that once per call instead of reaching for the unit that has stopped.
    InterstitialController::HandleAdEvent("gone", "shown", "true");
    RewardedController::HandleAdEvent("gone", "shown", "true");
    BannerController::HandleAdEvent("gone", "shown", "true");
    EXPECT_EQ(log.TakeErrors("[CP] Interstitial event received, but the controller is not set!"), 1);
    EXPECT_EQ(log.TakeErrors("[CP] Rewarded event received, but the controller is not set!"), 1);
    EXPECT_EQ(log.TakeErrors("[CP] Banner event received, but the controller is not set!"), 1);
    // Puts the three units back to work, so that the service ends the test in the state in which
    // Launch left it running.
    for (const AdUnit unit : {AdUnit::Interstitial, AdUnit::Rewarded, AdUnit::Banner})
        service().GetAdUnitController(unit).Initialize();
}

// Gives a missing icon a name of its own, so that a refused request can stand in the same list of
// expected games as the others.
std::string Game(const base::Shared<IAd>& icon) {
    return icon ? icon.As<InteractiveIcon>()->adInfo().promotedAppId : "none";
}

TEST_F(Units, HandOutOneIconPerGameAndShowItsPictureOnce) {
    Launch();
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::InteractiveIcon); }));
    // Handing one out fetches the picture of the next game.
    std::vector<base::Shared<IAd>> icons(3);
    // The next icon cannot be handed out until its picture has been fetched, so GetAd returns null
    // for a while. The condition stores each answer in the vector's slot and ends with the first
    // one that is not null.
    for (auto& icon : icons)
        ASSERT_TRUE(Await([&] { return (icon = service().GetAd(AdUnit::InteractiveIcon)) != nullptr; }));
    // Leaves time for another picture to arrive, so that the null which follows means that each
    // game already has a live icon, not that a download is still running.
    RunFor(0.2);
    icons.push_back(service().GetAd(AdUnit::InteractiveIcon));
    std::vector<std::string> games;
    for (const auto& icon : icons) games.push_back(Game(icon));
    EXPECT_EQ(games, (std::vector<std::string>{"com.yumora.sproutstack", "com.yumora.pebbledrift",
                                               "com.yumora.lanternlane", "none"}));
    // A free game behind a live one is still found within one round of the queue.
    icons[1]->Destroy();
    EXPECT_EQ(Game(service().GetAd(AdUnit::InteractiveIcon)), "com.yumora.pebbledrift");

    const auto icon = icons[0].As<InteractiveIcon>();
    EXPECT_FALSE(icon->Tex());
    Recorder recorder(*icon);
    // Hiding an icon that was never shown raises no event: the recorder holds just "shown "
    // afterwards.
    icon->Hide();
    icon->Show();
    // Show() only starts the loading of the picture. The texture and the event come some frames
    // later.
    EXPECT_FALSE(icon->Tex());
    ASSERT_TRUE(Await([&] { return !recorder.events.empty(); }));
    EXPECT_EQ(recorder.events, "shown ");
    ASSERT_TRUE(icon->Tex());
    EXPECT_EQ(icon->Tex()->size(), base::Vec2i(128, 128));
    // Neither an explicit impression nor a second Show() may report the same icon again, although
    // the second one does raise Shown. Waiting for at least one hit and then comparing with
    // exactly one makes a double report fail on the number.
    icon->Impress();
    icon->Show();
    ASSERT_TRUE(Await([&] { return recorder.events == "shown shown "; }));
    ASSERT_TRUE(Await([] { return Hits("/track/impression/sprout") >= 1; }));
    EXPECT_EQ(Hits("/track/impression/sprout"), 1);

    // Destroyed while its picture loads: nothing shows, and the picture is let go.
    const auto second = icons[2].As<InteractiveIcon>();
    Recorder secondRecorder(*second);
    second->Show();
    // Destroyed in the same frame as Show(), before the picture can arrive. The short run that
    // follows gives a late load the chance to raise an event, and none may come.
    second->Destroy();
    RunFor(0.1);
    EXPECT_EQ(secondRecorder.events, "");
    EXPECT_FALSE(second->IsVisible);
    EXPECT_FALSE(second->iconDisplay()->IsReady());
    // Here the picture has been loaded and shown, so this covers the other case: destroying the
    // icon releases a finished texture as well as a pending one.
    icon->Destroy();
    EXPECT_FALSE(icon->iconDisplay()->IsReady());
}

TEST_F(Units, PlayTheEmbeddedSquaresCreativesOneAfterAnother) {
    Launch();
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::EmbeddedSquare); }));
    const auto square = service().GetAd(AdUnit::EmbeddedSquare).As<EmbeddedSquare>();
    ASSERT_TRUE(square);
    Recorder recorder(*square);
    AddObjects("Host: {}");
    const auto host = Object("Host");
    auto texture = base::MakeShared<engine::RenderTexture>(base::Vec2i(64, 64));
    int hideCalls = 0;
    // The caller supplies the texture to draw into, a host object and a callback for the hide.
    // Shown is raised before the call returns, so the first creative can be checked at once.
    square->Show(texture, host, [&](EmbeddedSquare&) { ++hideCalls; });
    EXPECT_EQ(recorder.events, "shown ");
    EXPECT_EQ(square->currentlyDisplayedAdInfo().promotedAppId, "com.yumora.sproutstack");
    // The first creative ends, and the next one of the placement plays. The video waits for its decoder, which runs
    // on real time: frames are stepped until then, however many it takes.
    constexpr auto PATIENCE = std::chrono::seconds(40);
    // The limit keeps a video that never ends from blocking the run. When it passes, the assertion
    // below prints the events that did arrive.
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (recorder.events != "shown shown " && std::chrono::steady_clock::now() < deadline) Step();
    ASSERT_EQ(recorder.events, "shown shown ");
    EXPECT_EQ(square->currentlyDisplayedAdInfo().promotedAppId, "com.yumora.pebbledrift");
    // A pending change dies with the hide; no failure follows it.
    square->DelayedNext(0.5f);
    // Hides before the half second of the requested change is over. The full second that runs next
    // goes well past that moment, so a surviving timer would add another event to the string.
    square->Hide();
    EXPECT_EQ(hideCalls, 1);
    RunFor(1);
    EXPECT_EQ(recorder.events, "shown shown hidden ");
    square->Destroy();
    // The hide callback belongs to the one Show(). Destroying a square that is already hidden must
    // not call it again.
    EXPECT_EQ(hideCalls, 1);
}

TEST_F(Units, ArmTheNextCreativeOnTheFirstClickAndChangeOnTheSecond) {
    Launch();
    ASSERT_TRUE(Await([] { return service().IsAdAvailable(AdUnit::EmbeddedSquare); }));
    const auto square = service().GetAd(AdUnit::EmbeddedSquare).As<EmbeddedSquare>();
    // Without this, the creative could also change when its video ends, and the test could not
    // tell that from a change caused by a click.
    square->AutoDisplayNextCreation = false;
    AddObjects("Host: {}");
    const auto host = Object("Host");
    square->Show(base::MakeShared<engine::RenderTexture>(base::Vec2i(64, 64)), host, [](EmbeddedSquare&) {});
    Recorder recorder(*square);
    square->Click();
    square->Click();  // the first request still runs
    EXPECT_EQ(recorder.events, "clicked ");
    ASSERT_TRUE(Await([&] { return !square->isClickRunning(); }));
    // Once the first click has finished, the same game is still displayed. It is the next click
    // that moves on.
    EXPECT_EQ(square->currentlyDisplayedAdInfo().promotedAppId, "com.yumora.sproutstack");
    square->Click();
    EXPECT_TRUE(square->isClickRunning());
    ASSERT_TRUE(Await([&] { return square->currentlyDisplayedAdInfo().promotedAppId != "com.yumora.sproutstack"; }));
    // The change of creative can land while the click's request is still running. Waiting for that
    // too makes sure its result has been handled before the flag of the new game is read.
    ASSERT_TRUE(Await([&] { return !square->isClickRunning(); }));
    // The second click's result came after the change: it is not the new game's.
    EXPECT_FALSE(square->currentlyDisplayedAdInfo().alreadyClicked);
}

}  // namespace
}  // namespace Tessel::CrossPromo
