#pragma once

#include "gameplay/interaction/dynamic_interaction_entity.h"
#include "gameplay/quests/quest.h"

namespace QAL {
class CharacterDialog;
}

namespace QAL::Components {

/// A quest-giver: assigns its quest in a dialog, comments on it, and takes it back. The player stands still while the
/// quest is given, and from its completion until the giver has thanked them.
class QuestDialogInteraction : public DynamicInteractionEntity {
public:
    static void Describe(base::TypeBuilder<QuestDialogInteraction>& type);

    using Lines = std::vector<std::string>;

    bool hasReward() const { return static_cast<bool>(quest->reward()); }
    base::Routine RandomThoughts();

    base::Ref<CharacterDialog> dialog;
    base::Ref<Quest> quest;
    // What the giver says.
    Lines dialogOnAssign;
    Lines dialogWhenAssigned;
    Lines dialogAfterReward;
    // What the player thinks.
    Lines playerDialogAfterAssign;
    Lines playerDialogWhenCompleted;
    Lines playerDialogAfterReward;
    // What the giver thinks now and then.
    Lines randomThoughtsBeforeAssigned;
    Lines randomThoughtsWhileAssigned;
    Lines randomThoughtsAfterCompleted;

private:
    void OnFirstFrame() override;
    void OnPlayerBeginInteract(base::Ref<GameCharacter> player) override;
    void Assign(base::Ref<GameCharacter> player);
    void OnQuestCompleted();
    void OnRewardCollected();
    const Lines* thoughts() const;

    bool isAssigningQuest = false;
    bool _hasReleasedPlayer = false;
};

}  // namespace QAL::Components
