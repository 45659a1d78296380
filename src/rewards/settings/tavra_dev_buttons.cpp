/*
 * Sends a developer's test requests to the rewards server and brings the local records up to date
 * afterwards. The balance, piggy bank and ad actions share one helper that posts and then
 * refreshes a named record. Resetting the account instead chains a deletion, a request for new
 * tokens and their handover to the player API.
 */
#include "rewards/settings/tavra_dev_buttons.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "rewards/auth/player_api.h"
#include "rewards/data/records/account_records.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/tavra_sdk.h"
#include "rewards/web/request_handler.h"

namespace TavraSDK {
namespace {

using Settings::TavraSettings;
using WebRequests::RequestHandler;

/// Posts, then refreshes the record whatever the answer.
void PostThenRefresh(const std::string& path, const base::Json& body, std::string_view record) {
    RequestHandler::DoPost(path, body, TavraDevButtons::RATE_LIMIT)
        .Then(nullptr, [record](const WebRequests::WebResponse&) {
            // The callback holds only a view of the name, so callers must pass text that outlives
            // the request, such as a literal or a constant. A name missing from the registry skips
            // the refresh.
            if (const base::TypeInfo* type = base::TypeRegistry::FindByFullName(record)) {
                API::UserDataManager::RefreshData(*type, 0);
            }
        });
}

}  // namespace

void TavraDevButtons::AddKril() {
    PostThenRefresh("users/addBalance", {{"amount", ADDED_BALANCE}}, Auth::PlayerAPI::USER_RECORD);
}

void TavraDevButtons::ResetPiggyBank() {
    PostThenRefresh(
        "piggyBanks/test",
        {{"piggyBankPlayTime", 60}, {"lastClaim", "2012-11-04T14:51:06.157Z"}, {"gameId", TavraSettings::_GameID()}},
        "TavraSDK.PiggyBankGet");
}

void TavraDevButtons::FakeAdWatched() {
    PostThenRefresh("ads",
                    {{"type", "editor_test"},
                     {"gameId", TavraSettings::_GameID()},
                     {"method", "editor_test"},
                     {"revenue", FAKE_AD_REVENUE}},
                    Auth::PlayerAPI::USER_RECORD);
}

void TavraDevButtons::ResetData() {
    const auto settings = TavraSettings::instance();
    // A missing settings asset is refused just like production, because the deletion below must
    // not run while the environment is unknown.
    if (!settings || settings->currentEnvironment == Settings::Environment::PRODUCTION) {
        base::LogError("Resetting the account is for the testing servers: refused against production");
        return;
    }
    RequestHandler::DoDelete("users/me", RATE_LIMIT).Then(nullptr, [](const WebRequests::WebResponse& answer) {
        // A failed deletion stops here and leaves the current tokens in place.
        if (!answer.success) return;
        API::UserDataManager::Get<GooglePlayTestGet>(
            [](bool success, const base::Json& tokens) {
                if (!success) return;
                Auth::PlayerAPI::setRefreshToken(tokens.value("refreshToken", ""));
                Auth::PlayerAPI::setAccessToken(tokens.value("accessToken", ""));
            },
            false);
    });
}

// Takes the same path as a real rewarded action, including its guard: a press during an unfinished
// claim does nothing.
void TavraDevButtons::SendOnDidAction() { TavraSDK::OnDidRewardedAction(); }

}  // namespace TavraSDK
