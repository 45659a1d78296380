#include "rewards_ui/streak/daily_streak.h"

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "base/text/format.h"
#include "base/text/number_text.h"
#include "engine/scene/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_image.h"
#include "rewards/bridge/handler_slots.h"
#include "rewards/web/request_handler.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/screens/later.h"
#include "rewards_ui/sign_in.h"

namespace TavraSDK::UI {
namespace {

using Presets = TavraUIMessage::PresetMessageTypes;
using WebRequests::RequestHandler;

/// The time until the day can be claimed, counted from when the card was built.
base::TimeSpan Remaining(const DailyStreakObject& day) {
    return day.lastUpdated + base::TimeSpan::FromHours(day.TimeLeftCorrected()) - base::DateTime::Now();
}

}  // namespace

void TavraUIDailyStreakAll::Describe(base::TypeBuilder<TavraUIDailyStreakAll>& type) {
    type.Base<API::ServerDataListener<DailyStreakData>>();
}

void TavraUIDailyStreakAll::OnActivate() {
    ServerDataListener<DailyStreakData>::OnActivate();
    API::UserDataManager::RefreshData<DailyStreakData>(0);
}

void TavraUIDailyStreakAll::OnRefresh(const base::Shared<DailyStreakData>& streak) {
    base::LogInfo("got daily streaks: {}", streak->list.size());
}

void TavraUiDailyStreakHistory::Describe(base::TypeBuilder<TavraUiDailyStreakHistory>& type) {
    type.Base<API::ServerDataListener<DailyStreakHistoryGET>>();
}

void TavraUiDailyStreakHistory::OnActivate() {
    ServerDataListener<DailyStreakHistoryGET>::OnActivate();
    API::UserDataManager::RefreshData<DailyStreakHistoryGET>(0);
}

void TavraUiDailyStreakHistory::OnRefresh(const base::Shared<DailyStreakHistoryGET>& history) {
    base::LogInfo("got history: {}", history->list.size());
}

// The page.

void TavraUIDailyStreak::Describe(base::TypeBuilder<TavraUIDailyStreak>& type) {
    type.Field("itemTemplate", &TavraUIDailyStreak::itemTemplate)
        .Field("allData", &TavraUIDailyStreak::allData)
        .Field("historyData", &TavraUIDailyStreak::historyData)
        .Field("layout", &TavraUIDailyStreak::layout)
        .Method("Refresh", &TavraUIDailyStreak::Refresh);
}

void TavraUIDailyStreak::OnCreate() {
    itemTemplate->object().SetActive(false);
    allData->OnRefreshedEvent.Add(this, [this](const base::Shared<DailyStreakData>&) {
        _hasNewDays = true;
        Refresh();
    });
    historyData->OnRefreshedEvent.Add(this, [this](const base::Shared<DailyStreakHistoryGET>&) {
        _hasNewHistory = true;
        Refresh();
    });
}

void TavraUIDailyStreak::AwaitClaim() {
    _isAwaitingClaim = true;
    _hasNewDays = false;
    _hasNewHistory = false;
    // An answer that does not come leaves the row as the other one says.
    Later(
        *this,
        [this] {
            if (!std::exchange(_isAwaitingClaim, false)) return;
            _hasNewDays = _hasNewHistory = true;
            Refresh();
        },
        CLAIM_WAIT_SECONDS);
}

void TavraUIDailyStreak::Refresh() {
    const bool isAfterClaim = std::exchange(_isAwaitingClaim, _isAwaitingClaim && !(_hasNewDays && _hasNewHistory));
    if (_isAwaitingClaim) return;
    for (const auto& item : std::exchange(items, {})) {
        if (item) item->object().Destroy();
    }
    if (!allData->Data || !historyData->Data) return;
    for (const DailyStreakHistoryObject& entry : historyData->Data->list) {
        AddCard({.reward = entry.reward, .day = entry.day, .claimed = true, .canClaim = false});
    }
    // A week of claimed days fills the row: it scrolls to the day open now, which would otherwise lie out of sight.
    const size_t firstOpen = items.size();
    int counted = 0;
    for (DailyStreakObject& day : allData->Data->list) {
        day.setTimeLeftCorrected(day.timeLeft);
        AddCard({.reward = day.reward,
                 .timeLeft = day.timeLeft,
                 .day = static_cast<double>(day.day),
                 .totalStreaks = static_cast<double>(day.totalStreaks),
                 .claimed = false,
                 .canClaim = counted++ == 0 && day.timeLeft <= 0,
                 .localStreakData = day});
    }
    if (layout) layout->RebuildLayout();
    StopAllRoutines();
    if (firstOpen < items.size() && !isAfterClaim) Start(ScrollToOpenDay(items[firstOpen]));
}

base::Routine TavraUIDailyStreak::ScrollToOpenDay(base::Ref<DailyRewardItem> day) {
    // The old cards leave the row at the end of the frame; until then they still take their places in it.
    co_await engine::NextFrame();
    const base::Ref<engine::ScrollView> row =
        layout ? layout->GetComponentInParent<engine::ScrollView>(engine::Inactive::Include) : nullptr;
    if (row && day) row->CenterOn(day->object());
}

void TavraUIDailyStreak::AddCard(const TavraUIReward& view) {
    const auto card = engine::Instantiate(itemTemplate, itemTemplate->object().parent());
    card->object().setLocalScale(base::Vec3(1));
    card->object().SetActive(true);
    card->Refresh(view);
    items.push_back(card);
}

// A card.

void DailyRewardItem::IconSetup::Describe(base::TypeBuilder<IconSetup>& type) {
    type.Field("icon", &IconSetup::icon).Field("rewardRequiredToShow", &IconSetup::rewardRequiredToShow);
}

void DailyRewardItem::Describe(base::TypeBuilder<DailyRewardItem>& type) {
    type.Field("dayText", &DailyRewardItem::dayText)
        .Field("amountText", &DailyRewardItem::amountText)
        .Field("icon", &DailyRewardItem::icon)
        .Field("claimedOverlay", &DailyRewardItem::claimedOverlay)
        .Field("availableOverlay", &DailyRewardItem::availableOverlay)
        .Field("loadingOverlay", &DailyRewardItem::loadingOverlay)
        .Field("claimButton", &DailyRewardItem::claimButton)
        .Field("timeText", &DailyRewardItem::timeText)
        .Field("gemIcons", &DailyRewardItem::gemIcons)
        .Method("OnClickClaim", &DailyRewardItem::OnClickClaim);
}

base::Shared<engine::Sprite> DailyRewardItem::IconFor(const std::vector<IconSetup>& icons, double reward) {
    const IconSetup* best = nullptr;
    for (const IconSetup& entry : icons) {
        if (entry.rewardRequiredToShow <= reward && (!best || entry.rewardRequiredToShow >= best->rewardRequiredToShow))
            best = &entry;
    }
    return best ? best->icon : nullptr;
}

void DailyRewardItem::Refresh(const TavraUIDailyStreak::TavraUIReward& view) {
    if (loadingOverlay) loadingOverlay->SetActive(false);
    localData = view;
    for (const auto& label : dayText) label->text = base::Format("Day {0}", base::ShortestText(view.day));
    for (const auto& label : amountText) label->text = base::ShortestText(view.reward);
    // A reward below every threshold keeps the template's picture.
    if (const auto sprite = IconFor(gemIcons, view.reward)) {
        for (const auto& image : icon) image->sprite = sprite;
    }
    if (claimedOverlay) claimedOverlay->SetActive(view.claimed);
    if (availableOverlay) availableOverlay->SetActive(view.canClaim);
    claimButton->onClick.Add(this, [this] { OnClickClaim(); });
    if (view.localStreakData && view.localStreakData->timeLeft > 0) Start(Countdown());
}

base::Routine DailyRewardItem::Countdown() {
    while (true) {
        const DailyStreakObject& day = *localData.localStreakData;
        if (Remaining(day) > base::TimeSpan()) {
            if (timeText) timeText->text = day.GetTimeString();
            co_await engine::Seconds(1);
            continue;
        }
        API::UserDataManager::RefreshData<DailyStreakData>(0);
        StopAllRoutines();
        co_await engine::NextFrame();
    }
}

void DailyRewardItem::OnClickClaim() {
    if (!SignIn::hasTavraID()) {
        TavraUIMessage::ShowMessage(Presets::PLAY_GAMES_LOGIN, std::make_shared<PlayGamesLoginString>(),
                                    [] { Auth::PlayerAPI::ShowUserAuth(); });
        return;
    }
    if (loadingOverlay) loadingOverlay->SetActive(true);
    claimButton->interactable = false;

    // A page refresh may destroy the card before the answers come: the claim goes on, and only a card that is still
    // there is written to.
    const base::Ref<DailyRewardItem> card(this);
    const std::string day = base::ShortestText(localData.day);
    RequestHandler::DoGet(std::string(KEY_PATH), CLAIM_RATE_LIMIT, false, true)
        .Then(nullptr, [card, day](const WebRequests::WebResponse& key) {
            // The claim goes out even without a key: the server then refuses it.
            const auto signature = key.response.find("key");
            const base::Json body = {
                {"gameId", Settings::TavraSettings::_GameID()},
                {"signature", key.success && signature != key.response.end() ? *signature : base::Json(nullptr)}};
            RequestHandler::DoPost(std::string(CLAIM_PATH), body, CLAIM_RATE_LIMIT, true)
                .Then(nullptr, [card, day](const WebRequests::WebResponse& claim) {
                    if (claim.success) {
                        Bridge::TrackEvent("Daily_streak_claimed", {{"day", day}}, false);
                        if (const auto row = card ? card->GetComponentInParent<TavraUIDailyStreak>() : nullptr) {
                            row->AwaitClaim();
                        }
                        API::UserDataManager::RefreshData<DailyStreakData>(0);
                        API::UserDataManager::RefreshData<DailyStreakHistoryGET>(0);
                        API::UserDataManager::RefreshData<User>(0);
                    }
                    if (card) card->EndClaim(claim.success, claim.response);
                });
        });
}

void DailyRewardItem::EndClaim(bool success, const base::Json& answer) {
    if (success) return;
    claimButton->interactable = true;
    if (loadingOverlay) loadingOverlay->SetActive(false);
    TavraUIMessage::ShowMessage(Presets::ERROR, std::make_shared<ErrorString>(answer), [] { TavraUIMessage::Close(); });
}

}  // namespace TavraSDK::UI
