// The data manager's resources, each fetched from a server that answers with the input: the first byte picks the
// resource, the second the status, and the rest is the body. Every reader of the resource, in the running game and
// here, gets a record of its own or a failure.

#include "fuzz/answer_server.h"
#include "fuzz/rewards_record.h"
#include "fuzz/running_game.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/web/connection_manager.h"

namespace {

constexpr int STATUSES[] = {200, 200, 200, 204, 302, 400, 500};

}  // namespace

std::string_view fuzz::GameSandbox() { return {}; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using TavraSDK::API::UserDataManager;
    static fuzz::AnswerServer server;
    if (size < 2) return 0;
    const auto& resources = UserDataManager::DataRequests();
    const base::TypeInfo& resource = resources[data[0] % resources.size()]->type();
    const fuzz::AnswerServer::Answer answer{STATUSES[data[1] % std::size(STATUSES)],
                                            std::string(fuzz::Text(data + 2, size - 2))};
    server.Route([answer](const auto&) { return answer; });

    TavraSDK::ConnectionManager::setConnectedWifi(true);
    TavraSDK::ConnectionManager::setConnectedApi(true);
    const auto answered = std::make_shared<bool>(false);
    UserDataManager::RefreshData(
        resource, 0,
        [answered](bool success, const base::Shared<ServerDataBaseClass>& record) {
            *answered = true;
            if (success && !record) fuzz::Fail("a successful answer without a record");
        },
        nullptr, false);
    if (!fuzz::RunningGame::StepUntil([&] { return *answered; })) fuzz::Fail("a request that was never answered");

    const base::Json body = base::TryParseJson(answer.body);
    if (const auto record = UserDataManager::GetCurrentData(resource)) {
        fuzz::UseRecord(resource, *record, body.is_discarded() ? base::Json::object() : body);
    }
    // So that the next input's request is not refused by this one's rate limit.
    const auto blank = std::dynamic_pointer_cast<ServerData>(TavraSDK::API::ReadRecord(resource, base::Json::object()));
    fuzz::RunningGame::Wait(blank->GetRateLimit() + 1);
    return 0;
}
