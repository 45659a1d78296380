#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/event.h"
#include "rewards/data/records/game_records.h"
#include "rewards/data/server_data.h"

// The daily streak, the daily spin and loot boxes.

/// One day of the daily streak.
struct DailyStreakObject : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<DailyStreakObject>& type);

    double TimeLeftCorrected() const { return _timeLeft; }
    /// Keeps the hours left and when they were set.
    void setTimeLeftCorrected(double hours);
    /// The span until the day runs out as "hours:minutes:seconds", without leading zeros.
    std::string GetTimeString() const;

    double reward = 0;
    double timeLeft = 0;  ///< Hours, as answered.
    int day = 0;
    int totalStreaks = 0;
    double _timeLeft = 0;        ///< Hours, as last set on the device.
    base::DateTime lastUpdated;  ///< Local time of that.
};

class DailyStreakData : public ServerGet {
public:
    static void Describe(base::TypeBuilder<DailyStreakData>& type);

    std::string GetRequestURL() const override { return "dailyStreak"; }
    int GetRateLimit() const override { return 1; }

    /// Claims today's reward; raises `OnClaimed` on success and fetches the streak again either way.
    Void ClaimDailyStreak();
    void SubscribeButton_ClaimDailyStreak(engine::Button& button);
    void SubscribeToOnClaim(base::Action<DailyStreakData&> event);
    void SubscribeOnClaimNew(base::Action<> event) { OnClaimed().Add(std::move(event)); }
    Void Test() { return Void::ReturnValue(); }

    std::vector<DailyStreakObject> list;
    /// Raised once a claim succeeded. Shared by copies, so that an answer that outlives the record still gets there.
    base::Event<>& OnClaimed() { return *_onClaimed; }

private:
    std::shared_ptr<base::Event<>> _onClaimed = std::make_shared<base::Event<>>();
};

class ClaimDailyStreak_Post : public ServerPostSigned {
public:
    std::string GetRequestURL() const override { return "dailyStreak"; }
    base::Json GetRequestBody() override { return base::Json::object(); }
};

class DailySpinCanSpin : public ServerGet {
public:
    static void Describe(base::TypeBuilder<DailySpinCanSpin>& type);

    std::string GetRequestURL() const override { return "userDailySpin/canSpin"; }
    /// A record read from an answer counts down from the moment it was read.
    void OnCreated() override { lastUpdated = base::DateTime::Now(); }

    double TimeLeft() const { return timeLeft; }
    void setTimeLeft(double hours);
    /// "Wait For " and the span left as "hh:mm:ss".
    std::string Get_TimeString() const;
    bool Get_CanSpin() const { return canSpin; }
    bool Get_CannotSpin() const { return !canSpin; }
    bool Get_ShouldRefresh() const { return timeLeft < 1; }
    void SubscribeButton_Event(engine::Button& button);
    void SubscribeEvent_Event(base::Action<DailySpinCanSpin&> event);

    bool canSpin = false;
    bool onBoarded = false;
    double timeLeft = 0;  ///< Hours.
    base::DateTime lastUpdated;
    base::Event<> Event;
};

class DoDailySpin_Post : public ServerPostSigned {
public:
    struct DailySpinReward : ServerDataBaseClass {
        static void Describe(base::TypeBuilder<DailySpinReward>& type);
        double reward = 0;
        double newUserBalance = 0;
    };

    std::string GetRequestURL() const override { return "userDailySpin"; }
    base::Json GetRequestBody() override { return base::Json::object(); }
    std::string GetServerResponseEventName() const override { return GetRequestURL(); }
    std::optional<sdk::EventParameters> GetServerResponseEventData(bool success,
                                                                   const base::Json& answer) const override;
};

/// The spin's details; a record that nothing sends.
class DailySpinDetails : public ServerData {
public:
    static void Describe(base::TypeBuilder<DailySpinDetails>& type);
    std::string GetRequestURL() const override { return "userDailySpin"; }

    double dailyCount = 0;
    std::string lastSpin;
    double totalSpinCount = 0;
};

class LootBoxList : public ServerGetList<TavraSDK::LootBoxData> {
public:
    std::string GetRequestURL() const override { return "getLootBoxData"; }
};

class ClaimLootRV_Post : public ServerPost {
public:
    std::string GetRequestURL() const override { return "rollLootBox"; }
    base::Json GetRequestBody() override;
    std::string GetServerResponseEventName() const override { return "User_claimed_Rv_loot"; }
    std::optional<sdk::EventParameters> GetServerResponseEventData(bool success,
                                                                   const base::Json& answer) const override;
};
