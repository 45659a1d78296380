// The rank boards, read from what the rewards server answers: the input holds three answers apart by zero bytes,
// to the list of events, to the global board and to each live event's board.

#include "fuzz/answer_server.h"
#include "fuzz/running_game.h"
#include "rewards/auth/player_api.h"
#include "rewards/leaderboard/leaderboard_api.h"
#include "rewards/web/connection_manager.h"
#include "rewards/web/request_handler.h"

std::string_view fuzz::GameSandbox() { return {}; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using TavraSDK::API::Leaderboard::LeaderboardAPI;
    static fuzz::AnswerServer server;
    const std::vector<std::string> answers = fuzz::Answers(fuzz::Text(data, size), 3);
    server.Route([answers](const sandbox::LocalServer::Request& request) -> std::optional<fuzz::AnswerServer::Answer> {
        if (request.path.ends_with("/leaderboards")) return fuzz::AnswerServer::Answer{.body = answers[0]};
        if (!request.path.ends_with("/leaderboards/leaderboard")) return std::nullopt;
        const bool global = request.query.find("type=kril") != std::string::npos;
        return fuzz::AnswerServer::Answer{.body = answers[global ? 1 : 2]};
    });

    int globalBoards = 0;
    int eventBoards = 0;
    LeaderboardAPI::onGotGlobalCommunity = [&](const std::vector<LeaderboardAPI::GlobalPlayer>&) { ++globalBoards; };
    LeaderboardAPI::onGotAllCommunities = [&](const LeaderboardAPI::Communities& boards) {
        ++eventBoards;
        for (const auto& [name, board] : boards) {
            for (const auto& player : board.players) {
                if (player.scoreType.empty()) fuzz::Fail("a player on an event's board without a kind of score");
            }
        }
    };
    TavraSDK::ConnectionManager::setConnectedWifi(true);
    TavraSDK::ConnectionManager::setConnectedApi(true);
    TavraSDK::Auth::PlayerAPI::setLoggedIn(true);
    LeaderboardAPI::GetEventData();
    fuzz::RunningGame::StepUntil([] { return TavraSDK::WebRequests::RequestHandler::inFlight() == 0; });
    if (globalBoards > 1 || eventBoards > 1) fuzz::Fail("one fetch that delivered a board twice");
    // Answers still on their way land after this input, unseen.
    LeaderboardAPI::onGotGlobalCommunity = nullptr;
    LeaderboardAPI::onGotAllCommunities = nullptr;
    fuzz::RunningGame::Wait(LeaderboardAPI::RATE_LIMIT + 1);
    return 0;
}
