#pragma once

#include <optional>
#include <vector>

#include "rewards/data/data_listener.h"
#include "rewards/data/records/daily_records.h"
#include "rewards/data/records/dashboard_records.h"

namespace engine {
class Button;
class Label;
class RectTransform;
class Sprite;
class UiImage;
}  // namespace engine

namespace TavraSDK::UI {

/// The days of the current streak, fetched whenever the page comes on.
class TavraUIDailyStreakAll : public API::ServerDataListener<DailyStreakData> {
public:
    static void Describe(base::TypeBuilder<TavraUIDailyStreakAll>& type);

protected:
    void OnActivate() override;
    void OnRefresh(const base::Shared<DailyStreakData>& streak) override;
};

/// The streak days already claimed, fetched whenever the page comes on.
class TavraUiDailyStreakHistory : public API::ServerDataListener<DailyStreakHistoryGET> {
public:
    static void Describe(base::TypeBuilder<TavraUiDailyStreakHistory>& type);

protected:
    void OnActivate() override;
    void OnRefresh(const base::Shared<DailyStreakHistoryGET>& history) override;
};

class DailyRewardItem;

/// The daily streak: a card for each day claimed, then one for each open day, of which only the first may be
/// claimable. The cards are built anew whenever either record arrives.
class TavraUIDailyStreak : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUIDailyStreak>& type);

    /// What one card shows.
    struct TavraUIReward {
        double reward = 0;
        double timeLeft = 0;  ///< Hours.
        double day = 0;
        double totalStreaks = 0;
        bool claimed = false;
        bool canClaim = false;
        /// The open day behind the card; none for a day claimed.
        std::optional<DailyStreakObject> localStreakData;
    };

    void Refresh();
    /// After a claim: the row waits for both lists to tell of it and keeps its place, so that no day leaves it
    /// between the two answers.
    void AwaitClaim();
    static constexpr float CLAIM_WAIT_SECONDS = 5;  ///< Real seconds for which the row waits for both answers.

    base::Ref<DailyRewardItem> itemTemplate;
    base::Ref<TavraUIDailyStreakAll> allData;
    base::Ref<TavraUiDailyStreakHistory> historyData;
    base::Ref<engine::RectTransform> layout;
    std::vector<base::Ref<DailyRewardItem>> items;

protected:
    void OnCreate() override;

private:
    void AddCard(const TavraUIReward& view);
    base::Routine ScrollToOpenDay(base::Ref<DailyRewardItem> day);

    bool _isAwaitingClaim = false;
    bool _hasNewDays = false;
    bool _hasNewHistory = false;
};

/// One day of the streak. Its claim goes straight to the server, signed with a key fetched just before.
class DailyRewardItem : public engine::Component {
public:
    static void Describe(base::TypeBuilder<DailyRewardItem>& type);

    /// A gem picture for rewards of at least `rewardRequiredToShow`.
    struct IconSetup {
        static void Describe(base::TypeBuilder<IconSetup>& type);

        base::Shared<engine::Sprite> icon;
        double rewardRequiredToShow = 0;
    };

    void Refresh(const TavraUIDailyStreak::TavraUIReward& view);
    void OnClickClaim();
    /// The picture for `reward`: the entry with the highest threshold that it reaches, the later of equal ones; null
    /// when it reaches none.
    static base::Shared<engine::Sprite> IconFor(const std::vector<IconSetup>& icons, double reward);

    static constexpr std::string_view KEY_PATH = "dailyStreak/request";
    static constexpr std::string_view CLAIM_PATH = "dailyStreak";
    static constexpr int CLAIM_RATE_LIMIT = 60;

    std::vector<base::Ref<engine::Label>> dayText;
    std::vector<base::Ref<engine::Label>> amountText;
    std::vector<base::Ref<engine::UiImage>> icon;
    base::Ref<engine::SceneObject> claimedOverlay;
    base::Ref<engine::SceneObject> availableOverlay;
    base::Ref<engine::SceneObject> loadingOverlay;
    base::Ref<engine::Button> claimButton;
    base::Ref<engine::Label> timeText;
    std::vector<IconSetup> gemIcons;

    TavraUIDailyStreak::TavraUIReward localData;

private:
    base::Routine Countdown();
    void EndClaim(bool success, const base::Json& answer);
};

}  // namespace TavraSDK::UI
