/*
 * Asks the server at intervals whether a chest may appear, has one placed, and claims its prizes.
 * Init books StartLoop, which rolls and then books itself again; a roll gets an integrity token,
 * posts it, and on a good answer goes on to the spawner and collect behaviour named by the
 * settings asset. Both requests answer through futures, so a result may arrive after the call has
 * returned. The roll interval is shared static state that the connection check rewrites.
 */
#include "rewards/treasure/treasure_settings.h"

#include "base/log.h"
#include "engine/assets/assets.h"
#include "framework/timing/invoker.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/data/record_reading.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/treasure/treasure_collect.h"
#include "rewards/treasure/treasure_spawner.h"
#include "rewards/web/request_handler.h"

namespace TavraSDK {
namespace {

using Settings::TavraSettings;
using WebRequests::RequestHandler;
using WebRequests::WebResponse;

/// Whether the remote switch lets a chest without prizes appear: only the exact text "true" does.
bool AllowsEmptyChest() {
    // A missing handler or an absent parameter counts as no, so chests without prizes stay away by
    // default.
    const auto remote = Bridge::NewHandler(&TavraSettings::firebaseManager);
    if (!remote) return false;
    const auto [found, value] = remote->GetRemoteParameter(std::string(TreasureSettings::ALLOW_NO_TREASURE_KEY));
    return found && value == "true";
}

/// The claim's answer for the debug log, with the prizes' codes left out: they are worth money.
std::string WithoutCodes(base::Json answer) {
    // Works on a copy taken by value, so the answer that is read into the rewards list keeps its
    // codes. The type checks let an answer of another shape through unchanged instead of failing
    // on it.
    if (answer.is_object() && answer.contains("prizes") && answer["prizes"].is_array()) {
        for (base::Json& prize : answer["prizes"]) {
            if (prize.is_object() && prize.contains("prizeCode")) prize["prizeCode"] = "***";
        }
    }
    return answer.dump();
}

}  // namespace

void TreasureReward::Describe(base::TypeBuilder<TreasureReward>& type) {
    type.Field("id", &TreasureReward::id)
        .Field("name", &TreasureReward::name)
        .Field("displayName", &TreasureReward::displayName)
        .Field("amount", &TreasureReward::amount)
        .Field("prizeUrl", &TreasureReward::prizeUrl)
        .Field("prizeCode", &TreasureReward::prizeCode)
        .Field("imageUrl", &TreasureReward::imageUrl);
}

void TreasureRewardsList::Describe(base::TypeBuilder<TreasureRewardsList>& type) {
    type.Field("msg", &TreasureRewardsList::msg).Field("prizes", &TreasureRewardsList::prizes);
}

void TreasureDevButtons::TestTreasureGet() { TreasureSettings::CheckCanGetTreasure(); }

void TreasureDevButtons::TestTreasureSpawn() { TreasureSettings::TestTreasureSpawn(); }

void TreasureSettings::Describe(base::TypeBuilder<TreasureSettings>& type) {
    type.Base<engine::Asset>()
        .Field("treasureTemplate", &TreasureSettings::treasureTemplate)
        .Field("timeUntilFirstRequest", &TreasureSettings::timeUntilFirstRequest)
        .Field("treasureSpawner", &TreasureSettings::treasureSpawner)
        .Field("treasureCollectType", &TreasureSettings::treasureCollectType)
        .Field("devButton", &TreasureSettings::devButton)
        .Field("test", &TreasureSettings::test);
}

void TreasureStarter::Describe(base::TypeBuilder<TreasureStarter>& type) { type.Base<engine::Component>(); }

base::Shared<TreasureSettings> TreasureSettings::instance() {
    auto settings = engine::Assets::TryLoad<TreasureSettings>(RESOURCE_PATH);
    if (!settings) {
        base::LogError("There is no treasure settings asset at '{}': create one there", RESOURCE_PATH);
        return nullptr;
    }
    storedRef = settings;
    savedID = reinterpret_cast<uintptr_t>(settings.get());
    return settings;
}

void TreasureSettings::Init() {
    if (TavraSettings::_DebugMode()) base::LogInfo("Treasure settings init");
    const auto settings = instance();
    if (!settings) return;
    // Drops a roll still pending from an earlier Init, so that a second call restarts the wait
    // instead of running two loops side by side.
    QAL::CInvoker::CancelInvoke(LOOP_ID);
    QAL::CInvoker::InvokeDelayed(StartLoop, settings->timeUntilFirstRequest, std::string(LOOP_ID));
}

void TreasureSettings::StartLoop() {
    // Does not wait for the server's verdict, so a failed roll does not keep the next one from
    // being booked.
    CheckCanGetTreasure();
    // The connection check stores 0 when the server's settings hold no roll time, and a delay of 0
    // would roll without a pause. A server value of 5 minutes arrives here as 300 and is kept; 0
    // becomes 500.
    if (treasreRollTime == 0) treasreRollTime = FALLBACK_ROLL_SECONDS;
    QAL::CInvoker::InvokeDelayed(StartLoop, treasreRollTime, std::string(LOOP_ID));
}

void TreasureSettings::CheckCanGetTreasure() {
    const auto integrity = Bridge::NewHandler(&TavraSettings::appCheckHandler);
    if (!integrity) {
        base::LogError("Failed to get integrity token");
        return;
    }
    // The handler is kept until its answer, which may come from a service that calls back later.
    integrity->getVerificationToken("").Then(nullptr, [integrity](const std::string& token) {
        // With an empty token the server is not asked at all; the loop tries again at its next
        // roll.
        if (token.empty()) {
            base::LogError("Failed to get integrity token");
            return;
        }
        base::Json body = base::Json::object();
        body["integrityToken"] = token;
        body["gameId"] = TavraSettings::_GameID();
        RequestHandler::DoPost("treasure", body, ROLL_RATE_LIMIT).Then(nullptr, [](const WebResponse& answer) {
            if (TavraSettings::_DebugMode()) base::LogInfo("got treasure response: {}", answer.response.dump());
            if (!answer.success) return;
            // A request can succeed and still win nothing. The remote switch is read only in that
            // case, because the second test runs only when the first holds.
            if (base::StringAt(answer.response, "msg") == NO_PRIZES && !AllowsEmptyChest()) return;
            TestTreasureSpawn();
        });
    });
}

void TreasureSettings::TestTreasureSpawn() {
    const auto settings = instance();
    if (!settings) return;
    const auto spawner = settings->treasureSpawner.GetInstance();
    const auto collectType = settings->treasureCollectType.GetInstance();
    if (!spawner || !collectType) {
        // Names one class per call: with both absent the message speaks of the spawner, and the
        // collect behaviour shows up once that is mended.
        base::LogError("The treasure settings name no {} class that can be made",
                       spawner ? "collect behaviour" : "spawner");
        return;
    }
    spawner->OnSpawn(settings->treasureTemplate, *collectType);
}

base::Future<base::Shared<TreasureRewardsList>> TreasureSettings::ClaimTreasureChest() {
    // Returned at once and completed later by the callback, which captures it to deliver the
    // result.
    base::Future<base::Shared<TreasureRewardsList>> rewards;
    RequestHandler::DoGet("treasure", CLAIM_RATE_LIMIT, false, true)
        .Then(nullptr, [rewards](const WebResponse& answer) {
            const bool debug = TavraSettings::_DebugMode();
            if (debug) {
                base::LogInfo("got treasure, success: {} response: {}", answer.success ? "True" : "False",
                              WithoutCodes(answer.response));
            }
            // Stays null unless the claim succeeded with a JSON object, so the caller can tell a
            // failed claim from a list without prizes.
            base::Shared<TreasureRewardsList> list;
            if (answer.success && answer.response.is_object()) {
                list = base::MakeShared<TreasureRewardsList>();
                API::ReadLeniently(base::ValueAt(*list), answer.response);
            }
            if (debug) {
                base::LogInfo("converted json: {} success: {}", WithoutCodes(answer.response), list ? "True" : "False");
            }
            // Reached on success and failure alike; a path that skipped it would leave the caller
            // waiting.
            rewards.Complete(list);
        });
    return rewards;
}

}  // namespace TavraSDK
