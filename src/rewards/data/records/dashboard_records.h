#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/future.h"
#include "rewards/data/records/catalogue_records.h"
#include "rewards/data/records/game_records.h"
#include "rewards/data/records/shop_records.h"
#include "rewards/data/server_data.h"

// The signed-in player, the server's public settings, avatars, the daily streak's history, the piggy bank, the
// offer wall and the Discord missions.

namespace TavraSDK {

/// The signed-in player.
class User : public ServerGet {
public:
    static void Describe(base::TypeBuilder<User>& type);

    std::string GetRequestURL() const override { return "Users/Me"; }
    /// 2 while signed in, else 0.
    int GetRateLimit() const override;

    float Get_Balance() const { return static_cast<float>(balance); }
    std::string Get_ActiveEmail() const { return primaryEmail; }
    bool Get_HasActiveEmail() const { return !Get_ActiveEmail().empty(); }
    /// Whether the device model, lower-cased, holds "samsung" or "sm".
    static bool Get_IsUsingSamsungDevice();

    std::string id;
    double balance = 0;  ///< The platform-currency balance.
    int timeZone = 0;
    bool claimedFirstLoot = false;
    std::string email, primaryEmail, name, surname, gmail, facebook;
    std::vector<GamesData> myGames;
    std::string role;
};

struct RewardAmount : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<RewardAmount>& type);
    double reward = 0;
};

struct RewardAmountExtensionMethods {
    /// Each option's reward, in order.
    static std::vector<float> ToFloatArray(const std::vector<RewardAmount>& options);
};

/// The server's public settings.
class PublicSettingsData : public ServerGet {
public:
    static void Describe(base::TypeBuilder<PublicSettingsData>& type);

    std::string GetRequestURL() const override { return "settings/public"; }

    std::vector<float> CoinOptions() const { return RewardAmountExtensionMethods::ToFloatArray(dailyCoinOptions); }
    std::vector<float> SpinOptions() const { return RewardAmountExtensionMethods::ToFloatArray(dailySpinOptions); }
    std::string Get_EmailString() const { return companyEmail; }
    /// Opens "mailto:" and the company's address through the link router.
    void openEmail() const;
    void SubscribeButton_OpenEmail(engine::Button& button) const;

    std::string companyEmail;
    std::vector<RewardAmount> dailyCoinOptions;
    std::vector<RewardAmount> dailySpinOptions;
    double minTotalPlayTime = 0;  ///< Minutes.
};

/// An avatar on offer or owned.
class AvatarItem : public ServerGetListItem {
public:
    static void Describe(base::TypeBuilder<AvatarItem>& type);
    /// Not a hook avatars have: reaching it throws.
    void OnCreatedOrRefreshed() override;

    std::string name, imageUrl;
    double price = 0;
};

class UserAvatarItem : public AvatarItem {};

class AvatarGet : public ServerGetList<AvatarItem> {
public:
    std::string GetRequestURL() const override { return "avatars"; }
    int GetRateLimit() const override { return 2; }
};

class AvatarGetUser : public ServerGetList<AvatarItem> {
public:
    std::string GetRequestURL() const override { return "avatars/user"; }
    int GetRateLimit() const override { return 2; }
};

/// The avatar in use.
class AvatarGetCurrent : public ServerGet {
public:
    static void Describe(base::TypeBuilder<AvatarGetCurrent>& type);
    std::string GetRequestURL() const override { return "avatars/user/selected"; }
    int GetRateLimit() const override { return 2; }

    std::string id, imageUrl;
};

struct DailyStreakHistoryObject : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<DailyStreakHistoryObject>& type);

    /// `updatedAt` in local time; nothing when it is no date.
    std::optional<base::DateTime> lastUpdatedLocalTime() const;
    /// Whether at least 24 hours have passed since `updatedAt`.
    bool hasDayPassed() const;

    std::string id, userId;
    double day = 0;
    double reward = 0;
    std::string createdAt, updatedAt;
};

class DailyStreakHistoryGET : public ServerGetListBase {
public:
    static void Describe(base::TypeBuilder<DailyStreakHistoryGET>& type);
    // "limt" is the server's spelling.
    std::string GetRequestURL() const override { return "dailyStreak/history?limt=7"; }
    int GetRateLimit() const override { return 1; }
    std::vector<ServerDataBaseClass*> GetObjectList() override;

    std::vector<DailyStreakHistoryObject> list;
};

struct PiggyBankAttribute : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<PiggyBankAttribute>& type);

    ShopProductData giftCard;
    AvatarItem avatar;
    bool won = false;
    double percentage = 0;
    double amount = 0;
};

struct PiggyBankRewardItem : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<PiggyBankRewardItem>& type);

    std::string type;  ///< "inGameCurrency", "avatar" or "giftCard".
    PiggyBankAttribute attributes;
};

struct PiggyBankReward : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<PiggyBankReward>& type);

    double krils = 0;
    std::vector<PiggyBankRewardItem> items;
};

class PiggyBankGet : public ServerGet {
public:
    static void Describe(base::TypeBuilder<PiggyBankGet>& type);
    std::string GetRequestURL() const override { return "piggyBanks"; }

    double krils = 0;  ///< Currency collected in the bank.
    std::string lastClaim;
    std::vector<PiggyBankRewardItem> items;
    bool canClaim = false;
    double playTimeLeft = 0;   ///< Minutes.
    double canClaimAfter = 0;  ///< Hours.
};

class ClaimPiggyBank : public ServerPost {
public:
    std::string GetRequestURL() const override;
};

/// The offer wall: its path is a query made at each request.
class EarnList : public ServerGet {
public:
    static void Describe(base::TypeBuilder<EarnList>& type);

    std::string GetRequestURL() const override;
    /// Waits for the device's advertising id, so that the data manager keeps a path that carries it.
    base::Future<bool> PathReady() const override;
    /// Asks the device for its advertising id, once a run: the client does so as it starts. Arrives true with the
    /// device's answer, or false when there is none to wait for, or none came in time.
    static base::Future<bool> AskAdvertiserId();
    /// The device's advertising id; empty until the device has answered, and in an editor.
    static std::string GetAndroidAdvertiserId();

    /// The partner campaigns' titles, already escaped for a query.
    static const std::vector<std::string>& campaigns();

    std::vector<EarnItem> deals;
};

// The Discord missions.

struct EventParameters : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<EventParameters>& type);

    std::string gameId;
    int playTime = 0, count = 0, totalPacksOpened = 0, level = 0;
    std::string resourceUnlocked;
    int totalPagesFilled = 0;
};

struct EventCategoryParameters : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<EventCategoryParameters>& type);
    double flames = 0;
};

struct EventData : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<EventData>& type);

    /// The player's missions with what they may claim, or nothing when the request failed; a failure tries again
    /// every 4 s on its own until one succeeds.
    static base::Future<std::optional<std::vector<EventData>>> GetDiscordEvents();

    static constexpr int MISSIONS_RATE_LIMIT = 3;
    static constexpr float RETRY_SECONDS = 4;
    /// A list that stays empty.
    static std::vector<EventData>& currentList();

    std::string id, name, type;
    EventParameters parameters;
    std::string taskId, description;
    bool autoComplete = false;
    std::string category;
    EventCategoryParameters categoryParameters;
    bool claimed = false;
    bool canClaim = false;
};

struct EventStatus : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<EventStatus>& type);
    std::string id, eventId;
    bool claimed = false;
};

struct UserMissionList : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<UserMissionList>& type);
    std::vector<EventData> discordEvents;
    std::vector<EventStatus> allUserMissions;
};

struct UserMission : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<UserMission>& type);
    bool claimed = false;
    EventData discordEvent;
};

struct EventList : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<EventList>& type);
    std::vector<EventData> list;
};

}  // namespace TavraSDK
