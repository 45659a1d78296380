/*
 * These tests run downloads against a local HTTP server and check the reported status, the files
 * left in the cache and the way cached files are recognised later. The server is told how to
 * answer each path, a download is begun through the assets service or a bare request, and frames
 * are stepped until it ends. Transfers run in real time, so waiting goes by the clock and not by
 * frames. Resources must be configured by a patch before they can be asked for by identifier, and
 * that patch has to last through a relaunch.
 */
#include <chrono>
#include <fstream>
#include <thread>

#include "service_layer/config/config_tools.h"
#include "service_layer/core/core.h"
#include "service_layer/core/exceptions.h"
#include "service_layer/services/assets/asset_bundle.h"
#include "service_layer/services/assets/cache.h"
#include "service_layer/services/assets/i_assets_service.h"
#include "service_layer/services/downloads/file_download_request.h"
#include "support/services_test.h"
#include "support/test_server.h"

namespace Tessel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::Fault;
using test::Reply;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The media type matters as much as the body: the cache derives the .png extension of the stored
// file from it.
Reply Picture(std::string body) { return {.body = std::move(body), .headers = {{"Content-Type", "image/png"}}}; }

// A file that cannot be read makes value() throw, which fails the test instead of comparing
// against an empty text.
std::string Content(const fs::path& file) { return FileUtility::ReadTextFile(file, TargetDirectory::Global).value(); }

/// A tar archive of one small file.
std::string Archive(std::string_view path, std::string content) {
    // A tar archive consists of blocks of 512 bytes, with one header block before each file.
    constexpr size_t BLOCK = 512;
    std::string header(BLOCK, '\0');
    // The name stands at offset 0 and the size at offset 124 as eleven octal digits, so the seven
    // bytes of "content" are written as 00000000007. The zeros that fill the header end both
    // fields.
    header.replace(0, path.size(), path).replace(124, 11, fmt::format("{:011o}", content.size()));
    header.replace(257, 5, "ustar");
    // One block holds the padded content and two blocks of zeros mark the end of the archive.
    // Content longer than 512 bytes would eat into that end mark, and beyond 1536 it would be cut.
    content.resize(3 * BLOCK);
    return header + content;
}

// The fixture owns the server, so each test begins with one that has no paths set. The services
// start with consent given and an empty remote patch, which leaves the test's own configuration
// alone.
class Downloads : public test::ServicesTest {
protected:
    /// Keeps the test's own patch in force.
    static constexpr const char* NO_REMOTE_PATCH = "{consent: accept, remote: {CORE_CONFIG_DIFF: ''}}";

    void SetUp() override { StartServices(NO_REMOTE_PATCH); }

    /// Transfers take real time, which frames do not.
    void Await(const std::function<bool()>& condition) {
        // The limit keeps a transfer that never ends from hanging the run. A failed ASSERT leaves
        // only this method, so the caller goes on and has to cope with a condition that is still
        // false.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (; !condition(); Step()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(1ms);
        }
    }

    /// The status of the download that `start` begins.
    int StatusOf(const std::function<void(Assets::DownloadCallbacks)>& start) {
        std::optional<int> status;
        // One callback serves success and failure alike, since the status tells them apart.
        const auto ended = [&](const Assets::IAssetFileDownloadRequest& request) { status = request.StatusCode(); };
        start({.succeeded = ended, .failed = ended});
        Await([&] { return status.has_value(); });
        // The value -1 shows that no callback came before the deadline.
        return status.value_or(-1);
    }

    // Each call lists a single resource, so it takes the place of the one configured before. The
    // doubled braces are literal braces for fmt.
    void Configure(std::string_view identifier, std::string_view serverPath = "map") {
        ConfigTools::ApplyPatch(fmt::format(R"({{"CoreAssets": {{"serverConfig": {{"url": "{}"}}, "resources": [
            {{"identifier": "{}", "defaultVariant": {{"serverRelativePath": "{}"}}}}]}}}})",
                                            server.Url(), identifier, serverPath),
                                true);
    }

    static std::vector<std::string> FilesIn(std::string_view cacheFolder) {
        std::vector<std::string> names;
        std::error_code missing;
        const fs::path path = FileUtility::GetGlobalPathToFile(cacheFolder, TargetDirectory::PersistentDataPath);
        // With the error code a folder that does not exist yields an empty list instead of an
        // exception.
        for (const auto& file : fs::directory_iterator(path, missing)) names.push_back(file.path().filename());
        return names;
    }

    test::TestServer server;
};

TEST_F(Downloads, EndWithTheirStatusAndLeaveOnlyWholeFiles) {
    using Status = FileDownloaderStatusCode;
    // A file URL must be refused both when it is asked for directly and when a server redirects to
    // it, or a download could copy local files.
    const std::string localFile = "file://" + (folder.path() / "secret").string();
    std::ofstream(folder.path() / "secret") << "secret";
    server.On("/whole", {.body = "content"});
    server.On("/moved", Reply::Redirect(server.Url("/whole")));
    server.On("/busy", {.status = 503});
    server.On("/cut", {.body = "content", .fault = Fault::CutOff});
    server.On("/stalled", {.body = "content", .fault = Fault::StallHalfway});
    server.On("/local", Reply::Redirect(localFile));
    const std::pair<std::string, int> cases[] = {
        {server.Url("/moved"), Status::Success},       {server.Url("/missing"), Status::BadWebRequest},
        {server.Url("/busy"), Status::ServerError},    {server.Url("/cut"), Status::UnknownError},
        {server.Url("/stalled"), Status::Timeout},     {localFile, Status::BadWebRequest},
        {server.Url("/local"), Status::BadWebRequest},
    };
    for (const auto& [url, status] : cases) {
        // The stalled transfer gets a short limit so that its timeout comes well before the
        // deadline of Await. The others keep the default, so that a slow machine does not turn
        // them into timeouts.
        const int timeout = status == Status::Timeout ? 500 : FileDownloadRequest::DEFAULT_TIMEOUT;
        const auto request = base::MakeShared<FileDownloadRequest>(
            url, fs::path("got") / FileDownloadRequest::FileNameOf(url), TargetDirectory::PersistentDataPath, timeout);
        request->StartDownload();
        Await([&] { return request->Completed(); });
        EXPECT_EQ(request->StatusCode(), status) << url;
        if (status == Status::Success) EXPECT_EQ(Content(request->DestinationPath()), "content");
    }
    // Of the seven downloads only the redirected one leaves a file, named after the URL that was
    // requested and not after the target. The exact match also rules out partial files of the
    // broken transfers.
    EXPECT_THAT(FilesIn("got"), ElementsAre("moved"));
}

TEST_F(Downloads, OfANewVersionReplaceATemporaryFileOnlyWhenTheySucceed) {
    const std::string url = server.Url("/banner.png");
    // The server's answer is changed before every request, so the cached content shows whether the
    // server was really asked.
    const auto fetch = [&](uint32_t version, Reply reply) {
        server.On("/banner.png", std::move(reply));
        return StatusOf([&](auto callbacks) { Core::Assets()->DownloadTemporaryResource(url, version, callbacks); });
    };
    const auto cached = [&] { return Content(Core::Assets()->GetCachedTemporaryResourcePath(url).value()); };

    EXPECT_EQ(fetch(1, Picture("first")), 0);
    // Version 1 is already cached, so this reports success without using the new answer. The check
    // of the cached content below would find the other text if it had been fetched.
    EXPECT_EQ(fetch(1, Picture("never asked for")), 0);
    // The failure must neither remove the first picture nor record version 2 as present, or the
    // next request would not reach the server.
    EXPECT_EQ(fetch(2, {.status = 500}), 500);
    EXPECT_EQ(cached(), "first");
    EXPECT_EQ(fetch(2, Picture("second")), 0);
    EXPECT_EQ(cached(), "second");
    // The banner's files alone: cross-promotion fetches its More Games page into the same folder as the game starts.
    std::vector<std::string> banner = FilesIn("Temp");
    std::erase_if(banner, [](const std::string& name) { return !name.starts_with("banner_"); });
    // One picture and one .meta file remain, so the files of version 1 went when version 2
    // replaced them.
    EXPECT_THAT(banner, UnorderedElementsAre(testing::MatchesRegex(R"(banner_[0-9]+\.png)"),
                                             testing::MatchesRegex(R"(banner_[0-9]+\.meta)")));
}

TEST_F(Downloads, OfAVideoAreToldAVideoByTheirMediaTypeThenTheirFirstBytesNotTheirName) {
    // The first bytes of an MP4 file: a box size of 0x18, the type ftyp and the brand isom. The
    // literal is split because the f would otherwise be read as a further hex digit of \x18. The
    // length of 16 is given because the text contains zero bytes, the first of which would end it.
    const std::string video = std::string(
                                  "\0\0\0\x18"
                                  "ftypisom\0\0\x02\0",
                                  16) +
                              std::string(64, 'v');
    const std::string noise(80, 'n');
    // The cases pair types with bodies that contradict them. A video type wins over noise,
    // whatever its case or parameters, and the general octet-stream type leaves the decision to
    // the bytes.
    const struct {
        std::string type;
        std::string body;
        std::string extension;  ///< Given only for exactly the types it stands for.
        bool isVideo;
    } cases[] = {
        {"video/mp4", video, ".mp4", true},
        {"video/mp4; charset=binary", video, "", true},
        {"Video/MP4", noise, "", true},
        {"video/webm", noise, "", true},
        {"application/octet-stream", video, "", true},
        {"application/octet-stream", noise, "", false},
        {"image/png", noise, ".png", false},
        {"text/html; charset=utf-8", "<html></html>", "", false},
    };
    for (size_t index = 0; index < std::size(cases); ++index) {
        const auto& [type, body, extension, isVideo] = cases[index];
        // The path has no extension, so the one on the cached file can only come from the media
        // type. A separate path for each case keeps an earlier result from being reused.
        const std::string path = fmt::format("/creative{}", index);
        server.On(path, {.body = body, .headers = {{"Content-Type", type}}});
        std::string file;
        const auto succeeded = [&](const Assets::IAssetFileDownloadRequest& request) {
            file = request.DestinationPath();
        };
        Core::Assets()->DownloadTemporaryResource(server.Url(path), 1, {.succeeded = succeeded});
        // Only success is listened for, so a failed download shows up as a missed deadline.
        Await([&] { return !file.empty(); });
        EXPECT_EQ(fs::path(file).extension(), extension) << type;
        EXPECT_EQ(Assets::Cache::IsVideo(file), isVideo) << type;
    }
    // A file outside the cache has only its bytes.
    EXPECT_TRUE(Assets::Cache::IsVideo(folder.Write("clip", video)));
    // The .mp4 name must not count when the bytes say otherwise, and a missing file is simply not
    // a video.
    EXPECT_FALSE(Assets::Cache::IsVideo(folder.Write("clip.mp4", noise)));
    EXPECT_FALSE(Assets::Cache::IsVideo(folder.path() / "missing.mp4"));
}

TEST_F(Downloads, OfAResourceStayCachedUntilItLeavesTheConfiguration) {
    server.On("/map", Picture("map"));
    Configure("a.metal_1");
    EXPECT_EQ(StatusOf([](auto callbacks) { Core::Assets()->DownloadResource("a.metal_1", callbacks); }), 0);

    Relaunch(NO_REMOTE_PATCH);
    EXPECT_TRUE(Core::Assets()->IsResourceUpToDate("a.metal_1"));
    // The dot in the identifier is part of the name, so the extension is appended and does not
    // replace ".metal_1".
    EXPECT_THAT(FilesIn("AssetBundles"), UnorderedElementsAre("a.metal_1.png", "a.metal_1.meta"));

    Configure("other");
    // The clean-up belongs to the start: the new configuration no longer lists the resource, and
    // after the relaunch both its files are gone.
    Relaunch(NO_REMOTE_PATCH);
    EXPECT_THAT(FilesIn("AssetBundles"), ElementsAre());
}

TEST_F(Downloads, ThatAreCancelledFinishOnce) {
    server.On("/map", {.fault = Fault::Stall});
    Configure("map");
    std::vector<int> statuses;
    const auto request = Core::Assets()->LoadTexture(
        "map", {.ended = [&](Assets::ITextureRequest& ended) { statuses.push_back(ended.StatusCode()); }});
    // Cancelling only once the server has seen the request makes sure that a running transfer is
    // interrupted, not one that has yet to begin.
    Await([&] { return !server.Requests("/map").empty(); });
    Core::Assets()->CancelDownload("map");
    // The transfer lets go of the request once it has reported its own failure.
    Await([&] { return request.use_count() == 1; });
    // The cancellation and the aborted transfer could each end the request, but the listener may
    // hear of it once, with the status of the cancellation.
    EXPECT_THAT(statuses, ElementsAre(Assets::AssetsRequestStatusCode::ClientClosedRequest));
    EXPECT_FALSE(Core::Assets()->IsDownloadingResource("map"));
}

TEST_F(Downloads, LoadAsABundleOnlyWhenTheArchiveIsWhole) {
    const auto load = [&](const char* path, std::string body) {
        server.On(path, {.body = std::move(body)});
        auto request = Core::Assets()->LoadTemporaryBundle(server.Url(path), 1);
        Await([&] { return request->IsDone(); });
        return request;
    };
    const std::string archive = Archive("pack/note.txt", "content");
    // 515 bytes are the header of 512 and three of the seven content bytes. The server delivers
    // this body in full, so the transfer succeeds and the fault has to be found when the archive
    // is loaded.
    EXPECT_EQ(load("/cut", archive.substr(0, 515))->StatusCode(), Assets::AssetsRequestStatusCode::ResourceLoadFailed);
    EXPECT_EQ(log.TakeErrors("Requested asset bundle cannot be loaded"), 1);

    const auto bundle = load("/whole", archive)->Bundle();
    ASSERT_TRUE(bundle);
    // The file is found by its name alone, without the pack folder that the archive puts it in.
    EXPECT_THAT(bundle->Find("note.txt"), testing::Pointee(std::string("content")));
}

TEST_F(Downloads, NeverLeaveTheirFolder) {
    // The third identifier begins inside the folder, but its two steps up lead out of it, so
    // checking only the beginning would not do.
    for (const char* identifier : {"../outside", "/outside", "a/../../outside"}) {
        Configure(identifier);
        EXPECT_THROW(Core::Assets()->DownloadResource(identifier), ArgumentError) << identifier;
        // Deleting is checked as well, since the same path could otherwise remove a file
        // elsewhere.
        EXPECT_THROW(Core::Assets()->DeleteCachedResource(identifier), ArgumentError) << identifier;
    }
    // Here the identifier is harmless and the path on the server is the one that climbs out.
    Configure("map", "../outside");
    EXPECT_THROW(Core::Assets()->DownloadResource("map"), ArgumentError);
    // Without a given destination the file name comes from the URL, whose last part is "..".
    EXPECT_THROW(FileDownloadRequest(server.Url("/.."), TargetDirectory::PersistentDataPath), ArgumentError);
}

}  // namespace
}  // namespace Tessel
