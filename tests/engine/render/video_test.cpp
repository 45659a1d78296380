/*
 * Decodes short video files, first directly with VideoDecoder and then through a VideoPlayer in a
 * running scene. The decoder tests pull frames one by one and check their order, times, colours
 * and errors. The player tests set an address and step the engine until a picture or an error
 * arrives, because decoding runs on a thread of its own while playback follows game time. Their
 * fixture gathers the end and error events that the tests then compare with the frames shown.
 */
#include <fstream>

#include "base/error.h"
#include "base/thread.h"
#include "device/files.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/render/video_decoder.h"
#include "engine/render/video_player.h"
#include "engine/ui/raw_image.h"
#include "engine/window/screen.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// Two seconds of a donut turning, 160 x 160 at 25 pictures a second, on this colour.
const Pixel BACKGROUND{0xff, 0xd3, 0x6e, 0xff};
constexpr int FRAME_COUNT = 50;

std::filesystem::path Creative() { return test::SourceFolder() / "assets/creatives/donut.mp4"; }

MATCHER_P(LooksLike, expected, "") {
    // The tolerance of 10 levels allows for lossy compression; alpha has to be exactly opaque.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 10; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && arg.a == 255;
}

/// Whether a library whose file name holds `name` is mapped into this process.
bool IsLoaded(std::string_view name) {
    // Linux lists each mapping of the process here on its own line, with the path of the mapped
    // file at the end, so a part of the library's file name is enough to find it.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find(name) != std::string::npos) return true;
    }
    return false;
}

// A run that plays no video never maps the decoding libraries, nor the seventy that they need.
TEST(VideoDecoding, TheDecodingLibrariesLoadWithTheFirstVideo) {
    // These come before the decoder is made and need a process in which nothing has loaded the
    // libraries yet. A video test that ran earlier in the same process could leave them mapped and
    // stop this test here.
    ASSERT_FALSE(IsLoaded("libavcodec"));
    ASSERT_FALSE(IsLoaded("libavformat"));
    VideoDecoder decoder(Creative());
    EXPECT_TRUE(decoder.Next());
    EXPECT_TRUE(IsLoaded("libavcodec"));
    EXPECT_TRUE(IsLoaded("libavformat"));
}

TEST(VideoDecoding, ACommittedCreativeHasItsFramesSizeAndColours) {
    VideoDecoder decoder(Creative());
    EXPECT_EQ(decoder.size(), base::Vec2i(160, 160));
    EXPECT_DOUBLE_EQ(decoder.frameRate(), 25);
    std::vector<Image> frames;
    while (std::optional<VideoDecoder::Frame> frame = decoder.Next()) {
        // The index has to count up from 0 without a gap, and the time follows from it: frame 30
        // is due at 1.2 seconds.
        EXPECT_EQ(frame->index, static_cast<int>(frames.size()));
        EXPECT_NEAR(frame->time, frame->index / 25.0, 1e-6);
        frames.push_back(std::move(frame->image));
    }
    // An assertion that stops the test, since the lines below index into the frames.
    ASSERT_EQ(frames.size(), FRAME_COUNT);
    EXPECT_THAT(frames[0].at(2, 2), LooksLike(BACKGROUND));
    EXPECT_THAT(frames[30].at(157, 157), LooksLike(BACKGROUND));
    // The model turns.
    EXPECT_FALSE(std::ranges::equal(frames[0].pixels(), frames[12].pixels()));

    // The decoder has already reported its end here, so this also shows that it can be rewound
    // from there and gives the same first picture again.
    decoder.Rewind();
    const std::optional<VideoDecoder::Frame> again = decoder.Next();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->index, 0);
    EXPECT_TRUE(std::ranges::equal(again->image.pixels(), frames[0].pixels()));

    // The requested size is taken as it is: the square video comes out at 40 x 30, without keeping
    // its proportions.
    VideoDecoder small(Creative(), {40, 30});
    EXPECT_EQ(small.Next()->image.size(), base::Vec2i(40, 30));
}

// Made by the creative tool: a donut over this colour, 64 x 64, stored in each matrix in limited range. Decoded in the
// wrong matrix, its green is 25 levels off.
TEST(VideoDecoding, ColoursAreReadInTheMatrixThatTheStreamNames) {
    constexpr Pixel PATCH{0x20, 0xc0, 0x40, 0xff};
    for (const char* matrix : {"bt601", "bt709"}) {
        VideoDecoder decoder(test::SourceFolder() / fmt::format("tests/fixtures/video/{}.mp4", matrix));
        const std::optional<VideoDecoder::Frame> frame = decoder.Next();
        ASSERT_TRUE(frame) << matrix;
        const Pixel corner = frame->image.at(2, 2);
        for (const auto& [got, want] : {std::pair{corner.r, PATCH.r}, {corner.g, PATCH.g}, {corner.b, PATCH.b}}) {
            // A tolerance of 4 leaves room for compression, yet stays far below the 25 levels by
            // which the wrong matrix would shift green.
            EXPECT_NEAR(got, want, 4) << matrix;
        }
    }
}

TEST(VideoDecoding, WhatIsNoVideoFailsWithTheFileNamed) {
    const test::TempFolder folder;
    std::string truncated = *device::Files::Read(Creative());
    truncated.resize(truncated.size() / 3);
    for (const auto& file : {folder.Write("noise.mp4", std::string(4000, '\x5a')),
                             folder.Write("truncated.mp4", truncated), folder.path() / "missing.mp4"}) {
        // The error may come from opening the file or from a later frame, so both are inside the
        // try. A damaged file that merely seemed to end early would reach the failure below.
        try {
            VideoDecoder decoder(file);
            while (decoder.Next()) {
            }
            ADD_FAILURE() << "decoded " << file;
        } catch (const base::Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
        }
    }
}

class Videos : public test::EngineTest {
protected:
    Videos() : EngineTest({360, 640}) {
        AddObjects("Screen: {Canvas: {}, children: {Ad: {rect: {size: 320}, RawImage: {}, VideoPlayer: {}}}}");
        player = Get<VideoPlayer>("Ad");
        player->targetImage = Get<RawImage>("Ad");
        // Both listeners only record. Tests compare the counts afterwards, so a second end event
        // or an unexpected error shows up.
        player->loopPointReached.Add(player.get(), [this] { ++ends; });
        player->errorReceived.Add(player.get(), [this](const std::string& message) { errors.push_back(message); });
    }

    /// Steps until the condition holds, giving the decoding thread real time; false after ten seconds of it.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            Step();
            if (condition()) return true;
            // Steps advance game time without waiting for the clock, so without this pause the
            // loop would leave the decoding thread little real time.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    bool Started() {
        // An error ends the wait as well, so success here does not prove that a picture came.
        // Leftover messages would end it after the first step; clear them before reusing it.
        return StepUntil([&] { return player->frame() >= 0 || !errors.empty(); });
    }

    base::Ref<VideoPlayer> player;
    int ends = 0;
    std::vector<std::string> errors;
};

TEST_F(Videos, EveryFrameIsShownOnGameTimeAndTheEndIsAnEvent) {
    player->setUrl("file://" + Creative().string());
    ASSERT_TRUE(Started());
    // Kept for the whole playback: the comparison with the first picture near the end of the test
    // shows that later frames are written into this same texture.
    const base::Shared<Texture> texture = Get<RawImage>("Ad")->texture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture, player->texture());
    EXPECT_EQ(texture->size(), base::Vec2i(160, 160));
    EXPECT_THAT(texture->image().at(2, 2), LooksLike(BACKGROUND));

    std::vector<int> shown{player->frame()};
    const std::vector<Pixel> first(texture->image().pixels().begin(), texture->image().pixels().end());
    while (ends == 0 && errors.empty() && shown.size() < 1000) {
        Step();
        if (player->frame() != shown.back()) shown.push_back(player->frame());
        // At 0.5 seconds, 12.5 gives frame 12. The small addend keeps a product just below a whole
        // number from falling to the frame before. At the end the time is 2, which would give 50
        // although the last frame is 49, so the check holds only during playback.
        if (player->isPlaying()) ASSERT_EQ(player->frame(), static_cast<int>(std::floor(player->time() * 25 + 1e-6)));
    }
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(ends, 1);
    ASSERT_EQ(shown.size(), FRAME_COUNT);
    for (int index = 0; index < FRAME_COUNT; ++index) EXPECT_EQ(shown[index], index);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 2);
    EXPECT_FALSE(std::ranges::equal(texture->image().pixels(), first));
    // Further steps after the end must not raise the event again.
    Step(10);
    EXPECT_EQ(ends, 1);
}

TEST_F(Videos, ALoopStartsAgainAndTheSameAddressRestarts) {
    player->isLooping = true;
    // A loop goes on from the start in the same playback: the last picture stays until the first comes again.
    std::vector<int> framesAtEnd;
    player->loopPointReached.Add(player.get(), [&] { framesAtEnd.push_back(player->frame()); });
    const std::string url = Creative().string();
    player->setUrl(url);
    ASSERT_TRUE(StepUntil([&] { return ends == 2; }));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_THAT(framesAtEnd, testing::Each(testing::Ge(0)));
    // Well past the start, so that the return to frame 0 below can only come from the restart; it
    // is also short of the next end, so the count stays at 2.
    ASSERT_TRUE(StepUntil([&] { return player->frame() >= 20; }));
    EXPECT_EQ(ends, 2);

    player->setUrl(url);
    // Setting an address drops the frame number at once, even for the same file, and time waits at
    // 0 until the first picture is there.
    EXPECT_EQ(player->frame(), -1);
    ASSERT_TRUE(Started());
    EXPECT_EQ(player->frame(), 0);
    EXPECT_EQ(player->time(), 0);
}

TEST_F(Videos, AFileThatDoesNotDecodeOrIsNotLocalIsAnErrorEventAndLeavesNoPicture) {
    for (const std::string& url : {folder.Write("noise.mp4", std::string(3000, '\x17')).string(),
                                   std::string("https://example.com/ad.mp4"), std::string()}) {
        // A picture of the file before stays until the next comes, and none of it once that fails.
        player->setUrl(Creative().string());
        // Started() would not do here: from the second round on, the error of the round before is
        // still in the list and would end the wait before a picture came.
        ASSERT_TRUE(StepUntil([&] { return player->frame() >= 0; }));
        ASSERT_TRUE(Get<RawImage>("Ad")->texture);
        errors.clear();
        player->setUrl(url);
        ASSERT_TRUE(Started()) << url;
        ASSERT_EQ(errors.size(), 1) << url;
        EXPECT_FALSE(player->isPlaying());
        EXPECT_EQ(player->frame(), -1);
        EXPECT_FALSE(Get<RawImage>("Ad")->texture) << url;
        EXPECT_FALSE(player->texture()) << url;
    }
    // The list is cleared in each round, so this is the message for the last address.
    EXPECT_THAT(errors[0], testing::HasSubstr("address"));
    EXPECT_EQ(ends, 0);
}

TEST_F(Videos, ARenderTextureIsClearedWhenTheNextFileFails) {
    player->targetTexture = base::MakeShared<RenderTexture>(base::Vec2i(64, 48));
    player->setUrl(Creative().string());
    ASSERT_TRUE(Started());
    // Shows that a picture was drawn, without which the check for cleared pixels would prove
    // nothing.
    ASSERT_EQ(player->targetTexture->image().at(1, 1).a, 255);
    player->setUrl(folder.Write("noise.mp4", std::string(3000, '\x17')).string());
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    const auto pixels = player->targetTexture->image().pixels();
    EXPECT_TRUE(std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel == Pixel(); }));
}

TEST_F(Videos, ARenderTextureIsDrawnAtItsOwnSizeAndDestroyingStopsTheThread) {
    player->targetTexture = base::MakeShared<RenderTexture>(base::Vec2i(64, 48));
    player->setUrl(Creative().string());
    ASSERT_TRUE(Started());
    // With a target texture set, the player draws into it, scaling 160 x 160 to 64 x 48, and the
    // RawImage gets no texture.
    EXPECT_EQ(player->texture(), player->targetTexture);
    EXPECT_EQ(player->targetTexture->size(), base::Vec2i(64, 48));
    EXPECT_THAT(player->targetTexture->image().at(1, 1), LooksLike(BACKGROUND));
    EXPECT_FALSE(Get<RawImage>("Ad")->texture);
    Step(3);
    // The guard lists what is still running by name. Finding the thread here gives meaning to its
    // absence after the object is destroyed.
    EXPECT_THAT(base::ExitGuard::Remaining(), testing::HasSubstr("the thread \"video\""));
    Object("Ad")->Destroy();
    // The reference and the thread are checked after one more step, by which both must be gone.
    Step();
    EXPECT_FALSE(player);
    EXPECT_THAT(base::ExitGuard::Remaining(), testing::Not(testing::HasSubstr("video")));
}

}  // namespace
}  // namespace engine
