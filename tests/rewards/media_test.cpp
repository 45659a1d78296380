/*
 * Checks how pictures are downloaded, cached, shrunk and animated, and how app links are routed.
 * Pictures come from the local server under /img/; the downloads finish while Pump runs, so their
 * callbacks fill local containers that are checked afterwards. The playback tests pass such image
 * data, downloaded or built by hand, to DisplayImageData and then step the game's clock to see
 * which frame the helper shows.
 */
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/raw_image.h"
#include "engine/window/screen.h"
#include "rewards/media/image_downloader.h"
#include "rewards/media/raw_image_gif_helper.h"
#include "rewards/media/url_handler.h"
#include "rewards/rewards_test.h"

namespace TavraSDK {
namespace {

using namespace std::string_literals;
using Data = std::shared_ptr<const ImageDownloader::ImageData>;

/// A GIF of 1 x 1 frames, each `centiseconds` long, in a palette of two colours.
std::string Gif(int frames, int centiseconds) {
    // The s suffix makes std::string values that keep their zero bytes; as plain literals they
    // would end at the first zero.
    std::string out = "GIF89a\x01\x00\x01\x00\x80\x00\x00"s + "\xff\x00\x00\x00\x00\xff"s;
    for (int i = 0; i < frames; ++i) {
        // The delay is written as a single byte, so it must lie between 0 and 255.
        out += "\x21\xf9\x04\x04"s + static_cast<char>(centiseconds) + "\x00\x00\x00"s;
        out += "\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00"s;
        out += "\x02\x02\x44\x01\x00"s;  // clear, index (frame parity), end
        // The data just added ends in 0x44, 0x01, 0x00, so the third byte from the end is the one
        // to change. Odd frames get 0x4c there, which makes neighbouring frames differ.
        out[out.size() - 3] = static_cast<char>(i % 2 ? 0x4c : 0x44);
    }
    return out + "\x3b";
}

std::string Png() { return engine::Image({3, 2}, {10, 20, 30, 255}).EncodePng(); }

class MediaTest : public test::RewardsTest {
protected:
    std::string Url(const std::string& name) { return server.Url("/img/" + name); }
};

TEST_F(MediaTest, APictureIsFetchedOnceAndAnsweredInOrder) {
    server.On("/img/a.png", {.body = Png()});
    server.On("/img/b.png", {.body = Png()});
    std::vector<std::string> answered;
    const auto note = [&](std::string name) {
        // `name` is a parameter of the outer lambda and is gone when the download answers, so it
        // is copied; `answered` lives in the test and is taken by reference.
        return [&, name](const Data& data) { answered.push_back(name + ":" + data->URL); };
    };
    for (const char* caller : {"1", "2", "3"}) ImageDownloader::DownloadIconImage(Url("a.png"), note(caller));
    ImageDownloader::DownloadIconImage(Url("b.png"), note("4"));
    // Asks for a.png again after b.png. It must be answered as the fifth, so the order of the
    // calls counts and not the grouping by address.
    ImageDownloader::DownloadIconImage(Url("a.png"), note("5"));
    // An empty address gets no answer, and it does not hold up the requests before it.
    ImageDownloader::DownloadIconImage("", note("never"));
    Pump(2);
    EXPECT_EQ(server.Requests("/img/a.png").size(), 1);
    const std::string a = Url("a.png"), b = Url("b.png");
    EXPECT_EQ(answered, (std::vector<std::string>{"1:" + a, "2:" + a, "3:" + a, "4:" + b, "5:" + a}));
    ASSERT_EQ(ImageDownloader::imageCache().size(), 2);
    EXPECT_EQ(ImageDownloader::imageCache()[0]->texture->size(), base::Vec2i(3, 2));
    EXPECT_FALSE(ImageDownloader::fetching());
}

// The sandbox's 256 pixels are shown at 170 at most on a phone of 540 x 960: 2.3 times the memory, unseen.
TEST_F(MediaTest, APictureIsDecodedNoLargerThanTheLargestSquareItIsShownIn) {
    engine::Screen::Resize({540, 960});
    ASSERT_EQ(ImageDownloader::LargestShownPixels(), 170);
    // Opaque red on its left 201 columns, transparent blue on the rest.
    engine::Image wide({400, 200}, {0, 0, 255, 0});
    // The inclusive bound gives 201 red columns instead of 200, so that the edge falls inside one
    // target pixel. Shrinking 400 to 170 maps 2.35 source columns to each target column; target
    // column 85 covers the source from 200 to 202.35, of which just column 200 is red.
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x <= 200; ++x) wide.at(x, y) = {255, 0, 0, 255};
    }
    // The same turned on its side: red on its top 201 rows.
    engine::Image tall({200, 400}, {0, 0, 255, 0});
    for (int y = 0; y <= 200; ++y) {
        for (int x = 0; x < 200; ++x) tall.at(x, y) = {255, 0, 0, 255};
    }
    server.On("/img/wide.png", {.body = wide.EncodePng()});
    server.On("/img/small.png", {.body = Png()});
    server.On("/img/tall.png", {.body = tall.EncodePng()});
    std::vector<Data> got;
    for (const char* name : {"wide.png", "small.png", "tall.png"}) {
        ImageDownloader::DownloadIconImage(Url(name), [&](const Data& data) { got.push_back(data); });
    }
    Pump(2);
    ASSERT_EQ(got.size(), 3);
    const engine::Image& shrunk = got[0]->texture->image();
    // The longer side is brought to 170 and the other follows: 200 * 170 / 400 = 85.
    ASSERT_EQ(shrunk.size(), base::Vec2i(170, 85)) << "in its proportions";
    EXPECT_EQ(shrunk.at(10, 40), (engine::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(shrunk.at(160, 40).a, 0);
    const engine::Pixel edge = shrunk.at(85, 40);
    EXPECT_NEAR(edge.a, 255 / 2.35, 2) << "one column of red and 1.35 of nothing";
    // Colours have to be weighted by their alpha when averaged. A plain average would mix in the
    // blue of pixels that are fully transparent.
    EXPECT_EQ(edge.b, 0) << "the transparent blue does not tint it";
    EXPECT_EQ(got[1]->texture->size(), base::Vec2i(3, 2)) << "a smaller one stays as it is";
    const engine::Image& upright = got[2]->texture->image();
    ASSERT_EQ(upright.size(), base::Vec2i(85, 170));
    EXPECT_EQ(upright.at(40, 10), (engine::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(upright.at(40, 160).a, 0);
    EXPECT_NEAR(upright.at(40, 85).a, 255 / 2.35, 2) << "one row of red and 1.35 of nothing";
    EXPECT_EQ(upright.at(40, 85).b, 0);

    // Doubling both sides of the screen doubles the limit from 170 to 340.
    engine::Screen::Resize({1080, 1920});
    EXPECT_EQ(ImageDownloader::LargestShownPixels(), 340);
}

TEST_F(MediaTest, AFailedPictureIsNeitherCachedNorShownAndTheNextStillComes) {
    server.On("/img/error", {.status = 404, .body = Png()});
    server.On("/img/text", {.body = "<html>GIF? no</html>"});
    server.On("/img/fine.png", {.body = Png()});
    // 62 bytes that declare a canvas larger than any screen shows.
    std::string huge = Gif(1, 10);
    // Bytes 6 to 9 are the width and the height, low byte first: 0x40 and 0x1f make 0x1f40, which
    // is 8000. The frame itself stays tiny, so the refusal has to come from the declared size.
    huge[6] = huge[8] = '\x40', huge[7] = huge[9] = '\x1f';
    server.On("/img/huge.gif", {.body = huge});
    int calls = 0;
    // The 404 answer carries a valid PNG as its body, so the status alone must reject it. The text
    // answer has a good status but does not decode.
    for (const char* name : {"error", "text", "missing.png", "huge.gif"}) {
        ImageDownloader::DownloadIconImage(Url(name), [&](const Data&) { ++calls; });
    }
    ImageDownloader::DownloadIconImage("ftp://example.invalid/x.png", [&](const Data&) { ++calls; });
    bool fine = false;
    ImageDownloader::DownloadIconImage(Url("fine.png"), [&](const Data& data) { fine = data->texture != nullptr; });
    Pump(3);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(fine);
    EXPECT_EQ(ImageDownloader::imageCache().size(), 1);
    EXPECT_EQ(log.TakeErrors("canvas of 8000 x 8000 pixels is larger than the 4096 a side allowed"), 1);
    EXPECT_GE(log.TakeErrors("Could not download the image"), 4);

    // A failure leaves nothing behind that would block the address, so a later call sends a second
    // request.
    ImageDownloader::DownloadIconImage(Url("error"), [&](const Data&) { ++calls; });
    Pump(1);
    EXPECT_EQ(server.Requests("/img/error").size(), 2) << "tried again";
    log.TakeErrors("Could not download the image");
}

TEST_F(MediaTest, AnimatedPicturesAreCappedAndTimedOnTheGamesClock) {
    server.On("/img/long.gif", {.body = Gif(150, 10)});
    server.On("/img/short.gif", {.body = Gif(3, 10)});
    std::vector<Data> got;
    ImageDownloader::DownloadIconImage(
        Url("long.gif"), [&](const Data& data) { got.push_back(data); }, true);
    // The query makes this a different address, so the picture is not taken from the cache with
    // its frames already cut to 100.
    ImageDownloader::DownloadIconImage(
        Url("long.gif?all"), [&](const Data& data) { got.push_back(data); }, false);
    ImageDownloader::DownloadIconImage(Url("short.gif"), [&](const Data& data) { got.push_back(data); });
    Pump(3);
    ASSERT_EQ(got.size(), 3);
    EXPECT_EQ(got[0]->frames.size(), 100);
    EXPECT_EQ(got[1]->frames.size(), 150);
    // GIF delays are in hundredths of a second: 10 becomes 0.1 s.
    EXPECT_FLOAT_EQ(got[2]->frameDelays[0], 0.1f);
    EXPECT_TRUE(got[2]->IsGif());

    AddObjects("Picture: {RawImage: {}}");
    auto& image = *Get<engine::RawImage>("Picture");
    RawImageExtensionMethods::DisplayImageData(image, got[2], 2, true);
    const auto helper = Object("Picture")->GetComponent<RawImageGIFHelper>();
    ASSERT_TRUE(helper);
    EXPECT_EQ(image.texture, nullptr) << "the first frame comes with the first step";
    // At double speed the frame changes fall at 0.05 s and 0.10 s, so 0.08 s lies clearly within
    // frame 1.
    RunFor(0.08);
    EXPECT_EQ(helper->index, 1) << "at twice the speed, a frame of 0.1 s lasts 0.05 s";
    EXPECT_EQ(image.texture, got[2]->frames[1]);
    RawImageExtensionMethods::SetGifAnimationSpeed(image, 0);
    // At the earlier speed, a second would have passed through 20 frames.
    RunFor(1);
    EXPECT_EQ(helper->index, 1) << "speed 0 pauses";
}

TEST_F(MediaTest, AStillPictureShowsAtOnceAndIgnoresFrames) {
    auto still = std::make_shared<ImageDownloader::ImageData>();
    still->texture = base::MakeShared<engine::Texture>(base::Vec2i(2, 2));
    AddObjects("Picture: {RawImage: {}}");
    auto& image = *Get<engine::RawImage>("Picture");
    RawImageExtensionMethods::DisplayImageData(image, still);
    EXPECT_EQ(image.texture, still->texture);
    // The image data has no frames, so a request for frame 3 leaves the index at 0.
    RawImageExtensionMethods::SetGifFrame(image, 3);
    EXPECT_EQ(Object("Picture")->GetComponent<RawImageGIFHelper>()->index, 0);
}

TEST_F(MediaTest, AppLinksCallTheirFunctionsAndOthersOpenOutside) {
    // The first part after app/ names the function and the rest is its parameter, slashes
    // included: app/open/a/b calls open with a/b. A trailing slash gives an empty parameter, which
    // is logged differently from none. A name that is not in this list is looked for but not
    // called.
    AddObjects(R"(
Router:
  UrlHandler:
    internalFunctions:
      - {functionName: shop}
      - {functionName: open}
)");
    // Covered through the log: each call says what it routes.
    for (const char* link : {"app/shop", "app/shop/", "app/open/a/b", "app/other/x"}) UrlHandler::HandleUrl(link);
    EXPECT_EQ(log.Count("Calling  Internal URL shop, with no paramters "), 1);
    EXPECT_EQ(log.Count("Calling  Internal URL shop, with parameter: "), 1);
    EXPECT_EQ(log.Count("Calling  Internal URL open, with parameter: a/b"), 1);
    EXPECT_EQ(log.Count("Finding Function other"), 1);
    EXPECT_EQ(log.Count("Calling  Internal URL other"), 0);
}

}  // namespace
}  // namespace TavraSDK
