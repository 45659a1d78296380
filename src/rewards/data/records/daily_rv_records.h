#pragma once

#include <string>

#include "rewards/data/server_data.h"

// Daily rewards that the player unlocks by watching a rewarded video.

namespace TavraSDK {

/// One daily reward.
class DailyRv : public ServerGetListItem {
public:
    static void Describe(base::TypeBuilder<DailyRv>& type);
    static constexpr std::string_view PLACEMENT = "DailyRV";
    static constexpr float REFRESH_AFTER_CLAIM_SECONDS = 1.5f;

    /// Every entry answers "-1".
    std::string GetID() const override { return std::to_string(TEMP_ID); }
    /// Whether the ads bridge has a rewarded video for the placement.
    static bool AdsAvailable();
    std::string Get_RewardAmountString() const;
    /// 2 claiming, 0 locked, 4 no ad, 1 ready, 3 claimed, else -1.
    int Get_State() const override;
    void SubscribeButton_ClaimDailyRV(engine::Button& button);
    /// Shows the video; when it rewarded, posts the claim and fetches the list again 1.5 s after the answer.
    void Claim();
    void OnCreatedOrRefreshed() override {}

    std::string rvId;
    double rvReward = 0;
    bool claimed = false;
    std::string type, userId, createdAt, updatedAt;
    int TEMP_ID = -1;
    bool Locked = false;
    bool Ready = false;
    /// Shared by the copies that a button holds, so that every copy sees the claim run.
    bool Claiming() const { return *_claiming; }

private:
    std::shared_ptr<bool> _claiming = std::make_shared<bool>(false);
};

class DailyRvList : public ServerGetList<DailyRv> {
public:
    std::string GetRequestURL() const override { return "fetchDailyRvData"; }
};

/// Rolls the daily reward on the server. Answers {"rolledAmount": number}.
class ClaimDailyReward_Post : public ServerPostSigned {
public:
    std::string GetRequestURL() const override { return "dailyReward"; }
    base::Json GetRequestBody() override { return GameId(); }
    std::string GetServerResponseEventName() const override { return "User_Rolled_Daily_reward"; }
    std::optional<sdk::EventParameters> GetServerResponseEventData(bool success,
                                                                   const base::Json& answer) const override;
};

}  // namespace TavraSDK
