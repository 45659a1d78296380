/*
 * Drives a daily reward entry from its button to the server and back. The entry works out one
 * state number from its flags and from whether a rewarded video is available. A claim shows the
 * video, posts once it rewarded, and asks for a new list after a short delay. The shared claiming
 * flag ties these steps together, because callbacks and button copies can outlast the entry they
 * came from.
 */
#include "rewards/data/records/daily_rv_records.h"

#include "base/text/number_text.h"
#include "engine/ui/button.h"
#include "framework/timing/invoker.h"
#include "rewards/bridge/sdk_bridge.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/user_data_manager.h"

namespace TavraSDK {
namespace {

using Bridge::ADS::AdManager;

}  // namespace

void DailyRv::Describe(base::TypeBuilder<DailyRv>& type) {
    // `Locked`, `Ready` and `TEMP_ID` are not registered, so nothing that goes by this table fills
    // them.
    type.Base<ServerGetListItem>()
        .Field("rvId", &DailyRv::rvId)
        .Field("rvReward", &DailyRv::rvReward)
        .Field("claimed", &DailyRv::claimed)
        .Field("type", &DailyRv::type)
        .Field("userId", &DailyRv::userId)
        .Field("createdAt", &DailyRv::createdAt)
        .Field("updatedAt", &DailyRv::updatedAt)
        .Method("Claim", &DailyRv::Claim)
        .Method("Get_RewardAmountString", &DailyRv::Get_RewardAmountString)
        .Method("SubscribeButton_ClaimDailyRV", &DailyRv::SubscribeButton_ClaimDailyRV);
}

bool DailyRv::AdsAvailable() { return AdManager::IsRewardedAvailable(std::string(PLACEMENT)); }

std::string DailyRv::Get_RewardAmountString() const { return "+" + base::TrimmedText(rvReward, 2) + " XXX"; }

// The first match decides, so the order is part of the meaning: a claimed entry with no video
// available answers 4, not 3.
int DailyRv::Get_State() const {
    if (Claiming()) return 2;
    if (Locked) return 0;
    if (!AdsAvailable()) return 4;
    if (Ready) return 1;
    if (claimed) return 3;
    return -1;
}

void DailyRv::SubscribeButton_ClaimDailyRV(engine::Button& button) {
    // The button holds a copy, so it does not depend on the entry's lifetime. The copy shares
    // `_claiming`, which lets the original report state 2 while the copy's claim runs.
    SubscribeButtonToEvent(button, [entry = *this]() mutable { entry.Claim(); });
}

void DailyRv::Claim() {
    *_claiming = true;
    // Captures the flag's shared pointer and not `this`, as the entry may be gone when the video
    // ends.
    const auto done = [claiming = _claiming](bool rewarded) {
        if (!rewarded) {
            *claiming = false;
            // Without a reward nothing is posted, and lowering the flag first makes the entry
            // claimable again.
            return;
        }
        API::UserDataManager::Post<ClaimDailyReward_Post>(
            nullptr,
            [claiming](bool, const base::Json&) {
                // Runs whether the post succeeded or not. The flag drops at once, without waiting
                // for the refresh.
                QAL::CInvoker::InvokeDelayed([] { API::UserDataManager::RefreshData<DailyRvList>(0); },
                                             REFRESH_AFTER_CLAIM_SECONDS, "");
                *claiming = false;
            },
            true);
    };
    AdManager::ShowRewarded(std::string(PLACEMENT), done);
}

std::optional<sdk::EventParameters> ClaimDailyReward_Post::GetServerResponseEventData(bool success,
                                                                                      const base::Json& answer) const {
    if (!success) return std::nullopt;
    const auto user = API::UserDataManager::GetCurrentData<User>();
    const auto rolled = answer.find("rolledAmount");
    // A missing or non-numeric amount counts as 0: 2.5 is kept, while the text "2.5" gives 0.
    const float amount = rolled != answer.end() && rolled->is_number() ? rolled->get<float>() : 0.f;
    return sdk::EventParameters{{"totalAmount", user ? base::GeneralText(user->balance) : "0"},
                                {"rolledAmount", base::GeneralText(amount)}};
}

}  // namespace TavraSDK
