#pragma once

#include <vector>

#include "rewards/data/data_listener.h"
#include "rewards/data/records/quest_records.h"

namespace engine {
class Button;
class Label;
class RawImage;
class Slider;
}  // namespace engine

namespace TavraSDK::UI {

class TavraUIQuestTasks;

/// One quest's card on the QUESTS page. Its name, tasks done and markers are the quest's display operations, bound in
/// the screen file; the card adds what the quest means to the player now, and a tap shows its tasks.
class TavraUIQuestCard : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUIQuestCard>& type);

    /// Shows `quest`, whose tasks a tap on the card hands to `tasksView`.
    void Show(const UserQuest& quest, base::Ref<TavraUIQuestTasks> tasksView);

    base::Ref<engine::Label> status;
    base::Ref<engine::Button> button;

    /// The quest shown; the screen reads the card's texts from it.
    base::Shared<UserQuest> quest;

protected:
    void OnCreate() override;
};

/// The tasks of one quest, over the QUESTS page: each task's name, what it asks and whether it is done.
class TavraUIQuestTasks : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUIQuestTasks>& type);

    void Show(const UserQuest& quest);
    void Close();
    /// Shows the quest of the same order in `prize` again while the view is open, so that it follows new answers.
    void Follow(const UserFractionalPrizeList& prize);

    /// What shows the quest itself; the rows show its tasks.
    base::Ref<engine::SceneObject> heading;
    /// The hidden row that each task copies.
    base::Ref<engine::SceneObject> rowTemplate;
    base::Ref<engine::Button> closeButton;

protected:
    void OnCreate() override;

private:
    std::vector<base::Ref<engine::SceneObject>> _rows;
    double _order = 0;  ///< Of the quest shown.
};

/// The QUESTS page: the player's fractional prize, its progress and what can be done next, and a card for each of its
/// quests. The prize's texts are its display operations, bound in the screen file; the page decides which sections a
/// state shows.
class TavraUIQuests : public API::ServerDataListener<UserFractionalPrizeList> {
public:
    static void Describe(base::TypeBuilder<TavraUIQuests>& type);

    base::Ref<engine::SceneObject> loading;
    base::Ref<engine::SceneObject> content;
    base::Ref<engine::SceneObject> prizeImage;
    base::Ref<engine::SceneObject> questProgressBar;
    /// Shown while a quest is in progress or the next one can be unlocked.
    base::Ref<engine::SceneObject> topSection;
    base::Ref<engine::Label> missionText;
    base::Ref<engine::Button> unlockButton;
    /// Shown once every quest is done: the claim, or the completion text.
    base::Ref<engine::SceneObject> completeSection;
    base::Ref<engine::Label> completeText;
    base::Ref<engine::Button> claimButton;
    /// The hidden card that each quest copies.
    base::Ref<TavraUIQuestCard> cardTemplate;
    base::Ref<TavraUIQuestTasks> tasksView;

protected:
    void OnCreate() override;
    void OnRefresh(const base::Shared<UserFractionalPrizeList>& prize) override;

private:
    void ShowPrize(UserFractionalPrizeList& prize);
    void BuildCards(const UserFractionalPrizeList& prize);

    std::vector<base::Ref<TavraUIQuestCard>> _cards;
};

}  // namespace TavraSDK::UI
