/*
 * Follows the promo tile from the server's answer to the opened store page. The tile stays hidden
 * until both its data and its picture have come, tries again after a failure and stops asking once
 * it is set up. Tests put the server's answers in place, open the EARN page and let time run;
 * links that get opened are read back from the device's journal. A separate test checks how an id
 * becomes part of a request path.
 */
#include "rewards_ui/promo/cross_promo.h"

#include "device/journal.h"
#include "engine/ui/raw_image.h"
#include "rewards/media/raw_image_gif_helper.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards_ui/rewards_ui_test.h"
#include "rewards_ui/screens/id_paths.h"

namespace TavraSDK::UI::test {
namespace {

using engine::UiDriver;

constexpr std::string_view ENTRY = "Menu/Panel/Rewards/Panel/Profile";
constexpr std::string_view USER = R"({"id":"u1","balance":50,"name":"Ann","role":"USER"})";
constexpr std::string_view PROMO = "/api/v1/cross-promo/noodle-run";

/// Two frames of 2 x 2 pixels that swap two colours.
std::string TwoFrameGif() {
    static constexpr std::array<uint8_t, 87> BYTES{
        71, 73, 70, 56, 57, 97, 2,  0,  2,  0,  128, 0, 0, 255, 210, 63, 22, 128, 128, 33,  255, 11,
        78, 69, 84, 83, 67, 65, 80, 69, 50, 46, 48,  3, 1, 0,   0,   0,  33, 249, 4,   0,   20,  0,
        0,  0,  44, 0,  0,  0,  0,  2,  0,  2,  0,   0, 2, 3,   68,  2,  10, 0,   33,  249, 4,   0,
        20, 0,  0,  0,  44, 0,  0,  0,  0,  2,  0,   2, 0, 0,   2,   3,  12, 32,  10,  0,   59};
    // The length is passed along because the picture contains zero bytes, and a string built from
    // the pointer alone would end at the first.
    return {reinterpret_cast<const char*>(BYTES.data()), BYTES.size()};
}

class CrossPromoTest : public RewardsUiTest {
protected:
    // The promo's answer points at a picture on the same test server, so both have to be served
    // for the tile to appear. The store link is the part that tests vary.
    void Serve(std::string storeUrl) {
        server.On("/pictures/promo.gif", {.body = TwoFrameGif(), .headers = {{"Content-Type", "image/gif"}}});
        server.On(std::string(PROMO),
                  {.body = base::Json{{"url", server.Url("/pictures/promo.gif")}, {"storeUrl", storeUrl}}.dump()});
    }

    /// The tile starts with the EARN page, the first time that it opens.
    void OpenEarn() {
        SignInAs(std::string(USER));
        ui.Tap(ENTRY);
        RunFor(0.5);
        ui.Tap("\"EARN\"");
        // A single step only, so the tile has just started when this returns; the tests wait for
        // it themselves.
        Step();
    }

    static base::Ref<TavraUICrossPromo> Tile() { return Get<TavraUICrossPromo>("PromoTile"); }
};

// Needs no fixture, as PathWithId works on its arguments alone. Separators are escaped, so
// "../users/me" becomes the single segment "..%2Fusers%2Fme". Escaping leaves dots as they are, so
// an id of just "." or ".." would still act as a path step, and gives no path at all.
TEST(CrossPromoPaths, AnIdIsOneSegment) {
    EXPECT_EQ(PathWithId("cross-promo/", "noodle-run"), "cross-promo/noodle-run") << "plain ids stay as they are";
    EXPECT_EQ(PathWithId("cross-promo/", "../users/me"), "cross-promo/..%2Fusers%2Fme");
    EXPECT_EQ(PathWithId("cross-promo/", "a?b#c"), "cross-promo/a%3Fb%23c");
    EXPECT_EQ(PathWithId("cross-promo/", ".."), std::nullopt);
    EXPECT_EQ(PathWithId("cross-promo/", "."), std::nullopt);
}

TEST_F(CrossPromoTest, TheTileShowsOnceItsPictureHasArrivedAndOpensTheStoreThroughTheDevice) {
    Serve("https://play.google.com/store/apps/details?id=com.example.noodles");
    OpenEarn();
    ASSERT_TRUE(Await([] { return Tile()->object().activeSelf(); }, 15));
    RunFor(0.5);
    const auto helper = Get<RawImageGIFHelper>("PromoTile/Picture/Image");
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->data->frames.size(), 2) << "every frame";
    EXPECT_EQ(server.Requests(std::string(PROMO)).size(), 1);

    // The tile lies below the other sections of the page's scroll.
    TapInView(*Object("PromoTile/Play"));
    RunFor(0.2);
    const auto opened = device::Journal::Calls("links", "open");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0]["url"], "https://play.google.com/store/apps/details?id=com.example.noodles");
    // Long enough for several rounds of the 10 s retry, so a tile that went on asking would show
    // up in the count.
    RunFor(70);
    EXPECT_EQ(server.Requests(std::string(PROMO)).size(), 1) << "one setup is enough";
}

// The server fails first and recovers later, with a link that is not a web address.
TEST_F(CrossPromoTest, AFailureRetriesEveryTenSecondsAndAStrangeLinkStaysClosed) {
    server.On(std::string(PROMO), {.status = 500});
    OpenEarn();
    RunFor(13);
    EXPECT_EQ(server.Requests(std::string(PROMO)).size(), 1);
    EXPECT_FALSE(Tile()->object().activeSelf());
    // Replaces the failing answer, so the next try succeeds. That ends the retries: in 60 s the
    // total rises from 1 to 2 and no further.
    Serve("javascript:alert(1)");
    RunFor(60);
    EXPECT_EQ(server.Requests(std::string(PROMO)).size(), 2) << "10 s later, and within the rate limit's spacing";
    ASSERT_TRUE(Await([] { return Tile()->object().activeSelf(); }));
    // Calls the handler directly; the refusal belongs to opening the link, not to the tap. The
    // tile itself is shown in spite of its link.
    Tile()->OnClickPlay();
    EXPECT_TRUE(device::Journal::Calls("links", "open").empty());
    EXPECT_EQ(log.TakeErrors("Refused to open a link"), 1);
}

TEST_F(CrossPromoTest, ReviewModeSendsNothing) {
    Serve("https://example.com/");
    OpenEarn();
    // Set before any time has run for the tile. The 15 s that follow outlast the 13 s in which the
    // failing test above has already sent its first request.
    Settings::TavraSettings::reviewMode = true;
    RunFor(15);
    EXPECT_TRUE(server.Requests(std::string(PROMO)).empty());
    EXPECT_FALSE(Tile()->object().activeSelf());
}

}  // namespace
}  // namespace TavraSDK::UI::test
