#pragma once

#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/wired_event.h"
#include "rewards/data/records/shop_records.h"
#include "rewards/data/server_data.h"

namespace engine {
class RawImage;
}

// Fractional prizes: a prize earned in quests ("missions"), each quest in tasks, one quest unlocked at a time.

/// One task of a quest.
class UserTask : public ServerGetListItem {
public:
    static void Describe(base::TypeBuilder<UserTask>& type);

    std::string Get_Name() const { return name; }
    std::string Get_NameString() const { return name; }
    std::string Get_Description() const { return description; }
    std::string Get_ActionString() const { return actionName; }
    bool Get_IsComplete() const { return completed; }
    bool Get_IsNotComple() const { return !completed; }
    void Assign_TaskImage(engine::RawImage& image) const;
    void Assign_TaskThumbnail(engine::RawImage& image) const;
    /// Posts the task's completion and logs the answer.
    Void CompleteTask();
    /// Screens may bind these; they have no effect of their own.
    Void CallViewTasksEvent() { return Void::ReturnValue(); }
    Void OpenTaskUrl() { return Void::ReturnValue(); }
    void OnCreatedOrRefreshed() override {}

    std::string questId, name, imageUrl, description, thumbnailUrl, taskUrl, actionName, gameName, createdAt, updatedAt;
    bool completed = false;
};

class CompleteFractionalTask_Post : public ServerPost {
public:
    static void Describe(base::TypeBuilder<CompleteFractionalTask_Post>& type);

    CompleteFractionalTask_Post() = default;
    explicit CompleteFractionalTask_Post(UserTask task) : task(std::move(task)) {}
    std::string GetRequestURL() const override;

    UserTask task;  ///< Written as its class name; the path names the task.
};

namespace TavraSDK {

/// A task list as a record that bound lists can show.
class UserTaskList : public ServerDataBaseClass, public IGetList {
public:
    std::vector<ServerDataBaseClass*> GetObjectList() override;
    std::string GetID() const override { return ServerDataBaseClass::GetID(); }

    std::vector<UserTask> quests;
};

/// One quest of a fractional prize.
class UserQuest : public ServerGetListItem, public IGetList {
public:
    static void Describe(base::TypeBuilder<UserQuest>& type);
    static constexpr std::string_view COMPLETED_AT_PATTERN = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";

    /// `order` minus 1.
    std::string GetID() const override;
    /// 1 active, 2 completed, 0 locked.
    int Get_State() const override;
    bool Get_IsActive() const { return active; }
    bool Get_IsComplete() const { return completed; }
    bool Get_IsLocked() const { return !active && !completed; }
    int CompletedTasks() const;
    std::string Get_TaskCompletionProgressString() const;
    /// Completed over all tasks; not a number without tasks.
    float Get_TaskProgressPercentage() const;
    /// The earliest date when `completedAt` is empty or in another form.
    base::DateTime CompletedDate() const;
    std::string Get_CompletedDateString() const;
    std::string Get_MissionInProgressString() const;
    std::string Get_MissionNameString() const;
    std::string Get_TempString() const { return "Temp"; }
    std::vector<ServerDataBaseClass*> GetObjectList() override;
    UserTaskList Get_UserTaskList() const;
    Void CallViewTasksEvent();
    void OnCreatedOrRefreshed() override {}

    double order = 0;  ///< 1 for the first quest.
    std::string fractionalPrizeId, createdAt, updatedAt;
    bool completed = false;
    bool active = false;
    std::string completedAt;
    std::vector<UserTask> tasks;
    engine::WiredEvent<> ViewTasksEvent;
};

/// The player's current fractional prize with its quests.
class UserFractionalPrizeList : public ServerGetListBase {
public:
    static void Describe(base::TypeBuilder<UserFractionalPrizeList>& type);

    std::string GetRequestURL() const override { return "userFractionalPrizes"; }
    std::vector<UserQuest>& GetList() { return quests; }
    std::vector<ServerDataBaseClass*> GetObjectList() override;

    const UserQuest* currentQuest() const;
    /// From 1; -1 without a current quest.
    int currentQuestIndex() const;
    /// 4 all done, 0 onboarding, 3 claimable, 2 next quest can be unlocked, 1 in progress.
    int Get_State() const override;
    bool Get_ShowTopSection() const { return Get_State() == 1 || Get_State() == 2; }
    bool ShouldPlayParticles() const { return Get_State() == 3 || Get_State() == 4; }
    bool Get_OnboardingNotComplete() const;
    bool Get_OnboaringComplete() const { return !Get_OnboardingNotComplete(); }
    bool Get_PrizeQuestComplete() const { return order == 0 && id.empty() && quests.empty(); }
    bool Get_CurrentMissionComplete() const;
    bool Get_CanClaim() const { return canClaim; }
    std::string Get_MissionCompleteString() const;
    std::string Get_UnlockNextMissionButtonString() const;
    int Get_QuestsCompleteNumber() const;
    std::string Get_QuestProgressString() const;
    /// Completed over all quests; not a number without quests.
    float Get_QuestProgressPercentage() const;
    std::string Get_QuestRewardName() const { return product.name; }
    std::string questImageUrl() const { return product.questImageUrl; }
    static std::string Get_UserEmail();
    static std::string Get_AlreadySentCompleteText();
    static std::string Get_PrizeQuestCompleteText();
    void AssignCardImage(engine::RawImage& image) const;
    void Assign_QuestImage(engine::RawImage& image) const;
    Void UnlockNextQuest();
    Void ClaimFractionalPrize();

    std::string id;
    ProductData product;
    double order = 0;
    std::vector<UserQuest> quests;
    bool canClaim = false;
    std::vector<base::Shared<ServerDataBaseClass>> bufferingData;
};

struct FractionaPrizeCard : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<FractionaPrizeCard>& type);
    double productId = 0;
    std::string imageUrl, name;
};

struct FractionalPrizeTask : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<FractionalPrizeTask>& type);
    std::string id, name, description, imageUrl;
};

struct FractionalPrizeQuest : ServerDataBaseClass {
    static void Describe(base::TypeBuilder<FractionalPrizeQuest>& type);
    std::string id;
    double order = 0;
    std::vector<FractionalPrizeTask> tasks;
};

class FractionalPrizeData : public ServerGetListItem {
public:
    static void Describe(base::TypeBuilder<FractionalPrizeData>& type);
    void OnCreatedOrRefreshed() override {}

    double cardId = 0;
    double order = 0;
    FractionaPrizeCard card;
    std::vector<FractionalPrizeQuest> quests;
};

/// The catalogue form of the prizes.
class FractionalPrizeList : public ServerGetList<FractionalPrizeData> {
public:
    std::string GetRequestURL() const override { return "fractionalPrizes"; }
};

}  // namespace TavraSDK

class ClaimFractionalPrize_Post : public ServerPost {
public:
    static void Describe(base::TypeBuilder<ClaimFractionalPrize_Post>& type);

    ClaimFractionalPrize_Post() = default;
    /// Takes the prize id from the list's first quest; empty when it has none.
    explicit ClaimFractionalPrize_Post(const TavraSDK::UserFractionalPrizeList& fractionalPrize);
    std::string GetRequestURL() const override;

    std::string fractionalPrizeID;
};

class UnlockNextQuest_Put : public ServerPut {
public:
    std::string GetRequestURL() const override { return "userFractionalPrizes/unlockNextQuest"; }
};
