/*
 * Draws a prize's quests as cards, with a view over them that lists one quest's tasks. Each new
 * prize record enters through TavraUIQuests::OnRefresh, which sets the sections, rebuilds the
 * cards from a hidden template and then lets an open task view follow the new data. A tap on a
 * card travels through its quest's event to the task view. Cards and rows hold their own copies of
 * the records, so they do not depend on the prize they were built from.
 */
#include "rewards_ui/quests/quest_page.h"

#include <algorithm>

#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "rewards/data/server_data_display.h"
#include "rewards_ui/screens/optional_parts.h"

namespace TavraSDK::UI {

void TavraUIQuestCard::Describe(base::TypeBuilder<TavraUIQuestCard>& type) {
    type.Field("status", &TavraUIQuestCard::status).Field("button", &TavraUIQuestCard::button);
}

void TavraUIQuestCard::OnCreate() {
    // Added once and reads `quest` at the time of the tap, so it serves whichever quest Show set
    // last and does nothing before the first one.
    button->onClick.Add(this, [this] {
        if (quest) quest->CallViewTasksEvent();
    });
}

void TavraUIQuestCard::Show(const UserQuest& shown, base::Ref<TavraUIQuestTasks> tasksView) {
    quest = base::MakeShared<UserQuest>(shown);
    // The handler sits on the card's own copy, not on the caller's quest, and captures the view by
    // value because the parameter ends with this call.
    quest->ViewTasksEvent.Add(this, [this, tasksView] {
        if (tasksView && quest) tasksView->Show(*quest);
    });
    API::ServerDataDisplay::ShowIn(object(), quest);
    // What the player can do with the mission now; the running one's name already stands above the cards.
    if (quest->Get_IsActive()) {
        status->text = "Tap to see its tasks";
    } else if (quest->Get_IsComplete()) {
        status->text = "Completed " + quest->Get_CompletedDateString();
    } else {
        // Missions are taken to open in order: a quest of order 3 that is neither active nor
        // complete reads "Opens after Mission 2".
        status->text = fmt::format("Opens after Mission {}", base::GeneralText(quest->order - 1));
    }
}

void TavraUIQuestTasks::Describe(base::TypeBuilder<TavraUIQuestTasks>& type) {
    type.Field("heading", &TavraUIQuestTasks::heading)
        .Field("rowTemplate", &TavraUIQuestTasks::rowTemplate)
        .Field("closeButton", &TavraUIQuestTasks::closeButton)
        .Method("Close", &TavraUIQuestTasks::Close);
}

void TavraUIQuestTasks::OnCreate() {
    // The template stays hidden for good; Show activates each copy it makes.
    rowTemplate->SetActive(false);
    closeButton->onClick.Add(this, [this] { Close(); });
}

// Rebuilds the view from nothing, so it can be called while open without doubling rows. The order
// is remembered so that Follow can find the same quest in a later prize.
void TavraUIQuestTasks::Show(const UserQuest& quest) {
    for (const auto& row : _rows) {
        if (row) row->Destroy();
    }
    _rows.clear();
    _order = quest.order;
    API::ServerDataDisplay::ShowIn(*heading, base::MakeShared<UserQuest>(quest));
    UserTaskList tasks = quest.Get_UserTaskList();
    for (ServerDataBaseClass* task : tasks.GetObjectList()) {
        const auto row = engine::Instantiate(rowTemplate, rowTemplate->parent());
        row->SetActive(true);
        // The task list is local to this call, so each row gets its own copy of its task. The cast
        // is unchecked and relies on the list holding nothing but UserTask objects.
        API::ServerDataDisplay::ShowIn(*row, base::MakeShared<UserTask>(*static_cast<UserTask*>(task)));
        _rows.push_back(row);
    }
    object().SetActive(true);
}

void TavraUIQuestTasks::Close() { object().SetActive(false); }

void TavraUIQuestTasks::Follow(const UserFractionalPrizeList& prize) {
    if (!object().activeSelf()) return;
    // Comparing for exact equality works because `_order` was copied from a quest, not calculated.
    // If the quest is no longer in the prize, the view closes rather than keep showing old tasks.
    const auto same = std::ranges::find(prize.quests, _order, &UserQuest::order);
    if (same == prize.quests.end()) return Close();
    Show(*same);
}

void TavraUIQuests::Describe(base::TypeBuilder<TavraUIQuests>& type) {
    type.Base<API::ServerDataListener<UserFractionalPrizeList>>()
        .Field("loading", &TavraUIQuests::loading)
        .Field("content", &TavraUIQuests::content)
        .Field("prizeImage", &TavraUIQuests::prizeImage)
        .Field("questProgressBar", &TavraUIQuests::questProgressBar)
        .Field("topSection", &TavraUIQuests::topSection)
        .Field("missionText", &TavraUIQuests::missionText)
        .Field("unlockButton", &TavraUIQuests::unlockButton)
        .Field("completeSection", &TavraUIQuests::completeSection)
        .Field("completeText", &TavraUIQuests::completeText)
        .Field("claimButton", &TavraUIQuests::claimButton)
        .Field("cardTemplate", &TavraUIQuests::cardTemplate)
        .Field("tasksView", &TavraUIQuests::tasksView);
}

void TavraUIQuests::OnCreate() {
    cardTemplate->object().SetActive(false);
    tasksView->object().SetActive(false);
    // Until the first record arrives, only the loading part shows; OnRefresh swaps the two.
    SetActive(content, false);
    SetActive(loading, true);
    unlockButton->onClick.Add(this, [this] {
        // A tap before any data has arrived is ignored. The handler reads `Data` when tapped, so
        // it acts on the current record and not on the one present at creation.
        if (Data) Data->UnlockNextQuest();
    });
    claimButton->onClick.Add(this, [this] {
        if (Data) Data->ClaimFractionalPrize();
    });
    // Comes last so that, should the base deliver data at once, the page it fills is not set back
    // to loading by the lines above.
    ServerDataListener<UserFractionalPrizeList>::OnCreate();
}

void TavraUIQuests::OnRefresh(const base::Shared<UserFractionalPrizeList>& prize) {
    SetActive(loading, false);
    SetActive(content, true);
    ShowPrize(*prize);
    BuildCards(*prize);
    // Follow looks in the prize and not among the cards, so an open task view survives their
    // rebuilding.
    tasksView->Follow(*prize);
}

void TavraUIQuests::ShowPrize(UserFractionalPrizeList& prize) {
    const int state = prize.Get_State();
    const bool isDone = prize.Get_PrizeQuestComplete();
    SetActive(questProgressBar, !isDone);
    SetActive(prizeImage, !prize.questImageUrl().empty());

    // The onboarding quest and a quest in progress both say which mission runs; only a finished one can unlock more.
    const UserQuest* current = prize.currentQuest();
    // State 0 shows the section even when the prize's own flag says no.
    SetActive(topSection, prize.Get_ShowTopSection() || state == 0);
    // A completed mission takes precedence over a running one. With neither, the text is emptied,
    // so no line from an earlier refresh remains.
    if (prize.Get_CurrentMissionComplete()) {
        missionText->text = prize.Get_MissionCompleteString();
    } else {
        missionText->text = current ? current->Get_MissionInProgressString() : "";
    }
    unlockButton->object().SetActive(state == 2);

    // In state 3 the section can carry the claim button, provided the prize also allows claiming;
    // in state 4 the section stays and the button goes.
    SetActive(completeSection, state == 3 || state == 4);
    completeText->text = state == 4 ? prize.Get_PrizeQuestCompleteText() : prize.Get_AlreadySentCompleteText();
    claimButton->object().SetActive(prize.Get_CanClaim() && state == 3);
}

// Replaces all cards on each refresh, in the order of the prize's quests. Every card gets the same
// task view, so a tap on another card replaces what that view shows.
void TavraUIQuests::BuildCards(const UserFractionalPrizeList& prize) {
    for (const auto& card : _cards) {
        if (card) card->object().Destroy();
    }
    _cards.clear();
    for (const UserQuest& quest : prize.quests) {
        const auto card = engine::Instantiate(cardTemplate, cardTemplate->object().parent());
        card->object().SetActive(true);
        card->Show(quest, tasksView);
        _cards.push_back(card);
    }
}

}  // namespace TavraSDK::UI
