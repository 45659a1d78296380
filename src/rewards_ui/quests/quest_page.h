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

/// One quest's card on the QUESTS page: its name, its state and its tasks done.
class TavraUIQuestCard : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUIQuestCard>& type);

    void Show(const UserQuest& quest);

    base::Ref<engine::Label> name;
    base::Ref<engine::Label> status;
    base::Ref<engine::Label> tasks;
    base::Ref<engine::Slider> progress;
    base::Ref<engine::SceneObject> activeMarker;
    base::Ref<engine::SceneObject> completeMarker;
    base::Ref<engine::SceneObject> lockedMarker;
};

/// The QUESTS page: the player's fractional prize, its progress and what can be done next, and a card for each of its
/// quests, all read through the record's display operations.
class TavraUIQuests : public API::ServerDataListener<UserFractionalPrizeList> {
public:
    static void Describe(base::TypeBuilder<TavraUIQuests>& type);

    base::Ref<engine::SceneObject> loading;
    base::Ref<engine::SceneObject> content;
    base::Ref<engine::RawImage> prizeImage;
    base::Ref<engine::Label> rewardName;
    base::Ref<engine::Label> questProgress;
    base::Ref<engine::Slider> questProgressBar;
    /// Shown while a quest is in progress or the next one can be unlocked.
    base::Ref<engine::SceneObject> topSection;
    base::Ref<engine::Label> missionText;
    base::Ref<engine::Button> unlockButton;
    base::Ref<engine::Label> unlockButtonText;
    /// Shown once every quest is done: the claim, or the completion text.
    base::Ref<engine::SceneObject> completeSection;
    base::Ref<engine::Label> completeText;
    base::Ref<engine::Button> claimButton;
    base::Ref<engine::SceneObject> particles;
    /// The hidden card that each quest copies.
    base::Ref<TavraUIQuestCard> cardTemplate;

protected:
    void OnCreate() override;
    void OnRefresh(const base::Shared<UserFractionalPrizeList>& prize) override;

private:
    void ShowPrize(UserFractionalPrizeList& prize);
    void BuildCards(const UserFractionalPrizeList& prize);

    std::vector<base::Ref<TavraUIQuestCard>> _cards;
};

}  // namespace TavraSDK::UI
