// Cross-promotion's creatives, downloaded with whatever media type their server gives: the player of interstitials
// and rewarded videos tells a video by that type, then by the file's first bytes. The input's first line is the
// Content-Type, and the rest is the body.

#include <filesystem>
#include <fstream>

#include "engine/render/video_decoder.h"
#include "fuzz/answer_server.h"
#include "fuzz/running_game.h"
#include "service_layer/core/core.h"
#include "service_layer/services/assets/cache.h"
#include "service_layer/services/assets/i_assets_service.h"

std::string_view fuzz::GameSandbox() { return "consent: accept"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tessel::Assets::Cache;
    static fuzz::AnswerServer server;
    static int downloads = 0;
    const std::string_view input = fuzz::Text(data, size);
    const size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) return 0;
    const std::string type(input.substr(0, lineEnd));
    const std::string body(input.substr(lineEnd + 1));
    // A header holds no line break nor a zero byte, which the server would refuse to send.
    if (type.find_first_of(std::string_view("\r\0", 2)) != std::string::npos) return 0;

    const std::string mediaType = Cache::MediaTypeOf(type);
    if (mediaType.find(';') != std::string::npos) fuzz::Fail("a media type that keeps its parameters");
    for (const char c : mediaType) {
        if (c >= 'A' && c <= 'Z') fuzz::Fail("a media type not in lower case");
    }
    if (!mediaType.empty() && (mediaType.front() == ' ' || mediaType.back() == ' ')) {
        fuzz::Fail("a media type with blanks round it");
    }

    server.Route([&](const sandbox::LocalServer::Request&) -> std::optional<fuzz::AnswerServer::Answer> {
        return fuzz::AnswerServer::Answer{.status = 200, .body = body, .contentType = type};
    });
    const std::string url = server.QueueServer() + "/creative/" + std::to_string(++downloads);
    std::optional<std::string> file;
    bool failed = false;
    Tessel::Core::Assets()->DownloadTemporaryResource(
        url, 1,
        {.succeeded = [&](const auto& request) { file = request.DestinationPath(); },
         .failed = [&](const auto&) { failed = true; }});
    if (!fuzz::RunningGame::StepUntil([&] { return file || failed; })) fuzz::Fail("the download never ended");
    if (!file) return 0;

    std::ifstream stream(*file, std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    if (stored != body) fuzz::Fail("the cached file differs from what the server sent");
    const bool expected =
        mediaType.starts_with("video/") ||
        engine::VideoDecoder::IsVideo(std::string_view(body).substr(0, engine::VideoDecoder::SIGNATURE_BYTES));
    if (Cache::IsVideo(*file) != expected) fuzz::Fail("a creative told a video against its type and its bytes");
    Tessel::Core::Assets()->DeleteTemporaryResource(url);
    return 0;
}
