// The cross-promotion server's answers to the queue query, read into the queue of each unit, whose ads the game then
// asks for. The first byte picks the status, and the rest is the body. Nothing is downloaded: the files that the
// answer names only wait in the downloader's queue.

#include "crosspromo/cross_promo_service.h"
#include "crosspromo/waterfall/cross_promo_waterfall_source.h"
#include "fuzz/answer_server.h"
#include "fuzz/running_game.h"
#include "service_layer/core/core.h"

namespace {

using namespace Tessel::CrossPromo;

constexpr int STATUSES[] = {200, 200, 200, 204, 400, 500};
constexpr AdUnit UNITS[] = {AdUnit::EmbeddedSquare, AdUnit::Banner,    AdUnit::Interstitial,
                            AdUnit::Rewarded,       AdUnit::MoreGames, AdUnit::InteractiveIcon};

}  // namespace

std::string_view fuzz::GameSandbox() { return "consent: accept"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::AnswerServer server;
    const base::Ref<CrossPromoService> service = Tessel::Core::GetService<CrossPromoService>();
    if (!service || !service->IsInitialized()) fuzz::Fail("the game runs without cross-promotion");
    if (size == 0) return 0;
    service->assetsDownloadManager().setMaximumActiveDownloads(0);
    const fuzz::AnswerServer::Answer answer{STATUSES[data[0] % std::size(STATUSES)],
                                            std::string(fuzz::Text(data + 1, size - 1))};
    server.Route([answer](const sandbox::LocalServer::Request& request) -> std::optional<fuzz::AnswerServer::Answer> {
        if (request.path == CrossPromoWaterfallSourceUtils::QueueApiRoute ||
            request.path == CrossPromoWaterfallSourceUtils::MoreGamesApiRoute) {
            return answer;
        }
        return std::nullopt;
    });

    const auto source = base::MakeShared<CrossPromoWaterfallSource>();
    source->Initialize([&](AdUnit unit) { return &service->GetAdUnitController(unit); });
    if (!fuzz::RunningGame::StepUntil([] { return server.requests() > 0; })) fuzz::Fail("no query for the queues");
    fuzz::RunningGame::Step(2);
    for (const AdUnit unit : UNITS) {
        if (service->IsAdAvailable(unit)) (void)service->GetAd(unit);
    }
    source->Deinitialize();
    return 0;
}
