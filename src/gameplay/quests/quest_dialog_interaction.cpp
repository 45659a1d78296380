/*
 * Runs the conversation around one quest. An interaction gives the quest, comments on it or hands
 * it in, depending on its state; the quest's events then close the interaction point and, with a
 * reward, freeze the player until the giver's thanks are over. Callbacks passed to the dialog do
 * the follow-up work once a series of lines is through. A routine started on the first frame adds
 * thoughts that fit the quest's state.
 */
#include "gameplay/quests/quest_dialog_interaction.h"

#include "base/reflection/type_builder.h"
#include "engine/scene/waits.h"
#include "framework/util/list_extensions.h"
#include "gameplay/character/base_player_character.h"
#include "gameplay/presentation/character_dialog.h"
#include "gameplay/quests/quest_reward.h"

namespace QAL::Components {

using base::Ref;

namespace {

constexpr float LINE_SECONDS = 5;
constexpr DialogOptions SPOKEN{false, LINE_SECONDS, DialogType::SPEECH};

void Think(Ref<GameCharacter> player, const QuestDialogInteraction::Lines& lines) {
    // Without a player, or one with a dialog, the thoughts are dropped.
    if (player && player->dialog) player->dialog->ShowSeries(lines, nullptr, {true, LINE_SECONDS, DialogType::THOUGHT});
}

void Release(Ref<GameCharacter> player, const QuestDialogInteraction::Lines& thoughts) {
    if (player) player->SetFrozen(false);
    Think(player, thoughts);
}

}  // namespace

void QuestDialogInteraction::Describe(base::TypeBuilder<QuestDialogInteraction>& type) {
    using Self = QuestDialogInteraction;
    type.Base<DynamicInteractionEntity>();
    type.Field("dialog", &Self::dialog).Field("quest", &Self::quest).Field("dialogOnAssign", &Self::dialogOnAssign);
    type.Field("dialogWhenAssigned", &Self::dialogWhenAssigned).Field("dialogAfterReward", &Self::dialogAfterReward);
    type.Field("playerDialogAfterAssign", &Self::playerDialogAfterAssign);
    type.Field("playerDialogWhenCompleted", &Self::playerDialogWhenCompleted);
    type.Field("playerDialogAfterReward", &Self::playerDialogAfterReward);
    type.Field("randomThoughtsBeforeAssigned", &Self::randomThoughtsBeforeAssigned);
    type.Field("randomThoughtsWhileAssigned", &Self::randomThoughtsWhileAssigned);
    type.Field("randomThoughtsAfterCompleted", &Self::randomThoughtsAfterCompleted);
}

void QuestDialogInteraction::OnFirstFrame() {
    DynamicInteractionEntity::OnFirstFrame();
    // A quest that was completed in an earlier session raises no `onComplete` now, so its giver
    // has to be closed here.
    interactionPoint->SetInteractible(!quest->completed());
    quest->onComplete.Add(this, &QuestDialogInteraction::OnQuestCompleted);
    quest->onProgressComplete.Add(this, [this] { Think(BasePlayerCharacter::localPlayer, playerDialogWhenCompleted); });
    if (hasReward()) quest->reward()->onCollectedReward.Add(this, &QuestDialogInteraction::OnRewardCollected);
    Start(RandomThoughts());
}

void QuestDialogInteraction::OnPlayerBeginInteract(Ref<GameCharacter> player) {
    // Asked first, because a quest that is ready is usually still active and would otherwise get
    // the reminder. With `autoComplete` the quest completes itself in `CheckProgress`, so nothing
    // is left to do here.
    if (quest->readyToComplete()) {
        if (!quest->autoComplete) quest->TryToComplete();
    } else if (quest->active()) {
        dialog->ShowSeries(dialogWhenAssigned, nullptr, SPOKEN);
    } else if (!std::exchange(isAssigningQuest, true)) {
        Assign(player);
    }
}

// The callback holds its own copy of the lines and no pointer to the giver, since it may run after
// the giver is gone.
void QuestDialogInteraction::Assign(Ref<GameCharacter> player) {
    player->SetFrozen(true, object().position());
    // The player is let go even if the giver is gone by then.
    const auto afterwards = [given = quest, player, thoughts = playerDialogAfterAssign] {
        if (given) given->SetActive();
        Release(player, thoughts);
    };
    dialog->ShowSeries(dialogOnAssign, afterwards, SPOKEN);
}

// Without a reward the player is not frozen, because only `OnRewardCollected` would release them.
void QuestDialogInteraction::OnQuestCompleted() {
    // The reward hears of the completion first, and may be through already: then nothing would unfreeze the player.
    if (hasReward() && !_hasReleasedPlayer) BasePlayerCharacter::localPlayer->SetFrozen(true, object().position());
    interactionPoint->SetInteractible(false);
}

void QuestDialogInteraction::OnRewardCollected() {
    const auto afterwards = [giver = Ref(this), thoughts = playerDialogAfterReward] {
        // Tells `OnQuestCompleted`, should it run after this, not to freeze the player again.
        if (giver) giver->_hasReleasedPlayer = true;
        // The local player is looked up when the lines are over, not when the reward was
        // collected.
        Release(BasePlayerCharacter::localPlayer, thoughts);
    };
    dialog->ShowSeries(dialogAfterReward, afterwards, SPOKEN);
}

base::Routine QuestDialogInteraction::RandomThoughts() {
    while (object().activeInHierarchy()) {
        // The wait comes before the thought, so the giver stays quiet for at least the first 20
        // seconds. Each round draws a new wait.
        co_await engine::RealSeconds(base::Random::Range(20, 40));
        // The list is chosen after the wait, to fit the quest's state by then. It must have an
        // entry for `RandomItem` to pick.
        if (const Lines* lines = thoughts(); lines && !lines->empty())
            dialog->Think(IListExtensions::RandomItem(*lines), false, LINE_SECONDS);
    }
}

// With a target of 10, an active quest at 4 gives the lines for an assigned quest, and an active
// one at 10 gives null, as it waits to be handed in. Once completed, it gives the last list.
const QuestDialogInteraction::Lines* QuestDialogInteraction::thoughts() const {
    if (quest->readyToComplete()) return quest->active() ? nullptr : &randomThoughtsAfterCompleted;
    return quest->active() ? &randomThoughtsWhileAssigned : &randomThoughtsBeforeAssigned;
}

}  // namespace QAL::Components
