/*
 * Takes a quest from assignment through progress to completion, and saves it at the changes made
 * here. `_active` and the progress together give its state: a quest that has reached its target
 * and is no longer active counts as completed. The static list `activeQuests` follows `_active`,
 * and `OnAssigned` and `OnComplete` change it before they raise their events.
 */
#include "gameplay/quests/quest.h"

#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "framework/persistence/database.h"
#include "gameplay/quests/quest_reward.h"

namespace QAL::Components {

using base::Json;
using base::Ref;

namespace {

constexpr std::string_view STORE = "quest";

}  // namespace

void Quest::Describe(base::TypeBuilder<Quest>& type) {
    type.Field("id", &Quest::id).Field("progressTargetValue", &Quest::progressTargetValue);
    type.Field("autoComplete", &Quest::autoComplete).Field("title", &Quest::title);
    type.Field("progressPrefix", &Quest::progressPrefix).Field("progressSuffix", &Quest::progressSuffix);
    type.Method("SetActive", &Quest::SetActive);
}

std::string Quest::ProgressText(double value) { return base::GeneralText(value, base::Culture::Current()); }

std::string Quest::progressString() const {
    return progressPrefix + ProgressText(progress()) + " / " + ProgressText(progressTargetValue) + progressSuffix;
}

Ref<QuestReward> Quest::reward() const { return GetComponent<QuestReward>(); }

// `Load` sets only the flag, so a quest that was saved as active enters the list and raises its
// events here.
void Quest::OnFirstFrame() {
    // One that was assigned since its creation has been announced.
    if (_active && std::ranges::count(activeQuests, Ref(this)) == 0) OnAssigned();
}

void Quest::SetActive() {
    // The target test also keeps a completed quest from starting over after a load. A target of 0
    // counts as reached at progress 0, so such a quest is not assigned.
    if (_active || readyToComplete()) return;
    // Set before the events, because listeners ask for it: `QuestHelperCollectItems` puts out its
    // items only if the quest is active by then.
    _active = true;
    OnAssigned();
    Save();
}

bool Quest::CheckProgress() {
    // Stores the new progress and compares the old one with it. The stored value starts at -1, so
    // the first check at progress 0 raises the event; a second check at 0 does not.
    if (std::exchange(_lastCheckedProgress, progress()) != progress()) OnProgress();
    if (!readyToComplete()) return false;
    OnProgressComplete();
    if (autoComplete) TryToComplete();
    return true;
}

bool Quest::TryToComplete() {
    if (!_active || !readyToComplete()) return false;
    OnComplete();
    Save();
    return true;
}

void Quest::OnAssigned() {
    activeQuests.emplace_back(this);
    onActiveQuestListChanged.Raise();
    onAssigned.Raise();
}

void Quest::OnComplete() {
    // Cleared before the events, so a listener that calls `TryToComplete` again gets false.
    _active = false;
    // Erasing moves the later entries, so a loop over `activeQuests` must not complete quests as
    // it goes.
    std::erase(activeQuests, this);
    onActiveQuestListChanged.Raise();
    onComplete.Raise();
}

void Quest::Save() { Database::Write(STORE, id, SerializeJSON()); }

// The fallback is an empty object, which leaves the fields at their present values.
void Quest::Load() { DeserializeJSON(Database::Read<Json>(STORE, id, "{}")); }

void ManualProgressQuest::Describe(base::TypeBuilder<ManualProgressQuest>& type) {
    type.Base<Quest>();
    type.Field("progressValue", &ManualProgressQuest::progressValue);
    type.Method("AddProgress", &ManualProgressQuest::AddProgress);
}

void ManualProgressQuest::AddProgress(double amt) {
    if (!active() || readyToComplete()) return;
    // Not capped at the target: 9 of 10 plus 5 gives 14.
    progressValue += amt;
    CheckProgress();
    // `CheckProgress` saves only when it completes the quest, so partial progress has to be saved
    // here.
    Save();
}

Json ManualProgressQuest::SerializeJSON() {
    Json data = Quest::SerializeJSON();
    data["progress"] = base::JsonNumber(progressValue);
    return data;
}

void ManualProgressQuest::DeserializeJSON(const Json& data) {
    Quest::DeserializeJSON(data);
    progressValue = data.value("progress", progressValue);
}

}  // namespace QAL::Components
