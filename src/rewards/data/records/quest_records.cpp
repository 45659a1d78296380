/*
 * Drives fractional prizes: it describes the records, works out progress and state from their
 * flags, and sends the requests that complete a task, unlock a quest or claim a prize. A
 * UserFractionalPrizeList owns its quests and each quest owns its tasks, all by value, so bound
 * lists receive pointers into those vectors. State is recomputed from the stored fields on each
 * call and not cached. Requests go through UserDataManager, and their callbacks here only log the
 * answer; they do not change the records.
 */
#include "rewards/data/records/quest_records.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "base/text/number_text.h"
#include "base/text/url.h"
#include "engine/ui/raw_image.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/user_data_manager.h"

namespace {

/// Logs a quest action's outcome, "True" or "False" in place of {0}, then its answer indented.
auto LogAnswer(std::string_view successText, std::string_view responseText) {
    // The capture copies the views, not the characters, so both texts must outlive the callback.
    // The callers pass string literals, which last for the whole program; a temporary string would
    // leave the views dangling.
    return [successText, responseText](bool success, const base::Json& answer) {
        // The format text is a parameter and not a compile-time constant, so fmt needs it marked
        // as runtime.
        base::LogInfo(fmt::runtime(successText), base::BoolText(success));
        // The answer is passed as an argument and never as the format, because the braces of its
        // JSON would otherwise be read as placeholders.
        base::LogInfo("{}{}", responseText, answer.dump(4));
    };
}

// Builds the base-class pointers that GetObjectList returns. They point into the caller's vector
// and own nothing, so they hold only while that vector lives and does not reallocate or move its
// elements. An empty vector gives an empty result.
template <class Items>
std::vector<ServerDataBaseClass*> Objects(Items& items) {
    std::vector<ServerDataBaseClass*> objects;
    // The reference matters: with a plain copy, each stored address would belong to a loop
    // variable that is already gone.
    for (auto& item : items) objects.push_back(&item);
    return objects;
}

}  // namespace

// The lambdas around the three actions drop their Void result, so a call by name returns nothing.
void UserTask::Describe(base::TypeBuilder<UserTask>& type) {
    type.Base<ServerGetListItem>()
        .Field("questId", &UserTask::questId)
        .Field("name", &UserTask::name)
        .Field("imageUrl", &UserTask::imageUrl)
        .Field("description", &UserTask::description)
        .Field("thumbnailUrl", &UserTask::thumbnailUrl)
        .Field("taskUrl", &UserTask::taskUrl)
        .Field("actionName", &UserTask::actionName)
        .Field("gameName", &UserTask::gameName)
        .Field("createdAt", &UserTask::createdAt)
        .Field("updatedAt", &UserTask::updatedAt)
        .Field("completed", &UserTask::completed)
        .Method("CompleteTask", [](UserTask& task) { task.CompleteTask(); })
        .Method("CallViewTasksEvent", [](UserTask& task) { task.CallViewTasksEvent(); })
        .Method("OpenTaskUrl", [](UserTask& task) { task.OpenTaskUrl(); })
        .Method("Get_Name", &UserTask::Get_Name)
        .Method("Get_NameString", &UserTask::Get_NameString)
        .Method("Get_Description", &UserTask::Get_Description)
        .Method("Get_ActionString", &UserTask::Get_ActionString)
        .Method("Get_IsComplete", &UserTask::Get_IsComplete)
        .Method("Get_IsNotComple", &UserTask::Get_IsNotComple)
        .Method("Assign_TaskImage", &UserTask::Assign_TaskImage)
        .Method("Assign_TaskThumbnail", &UserTask::Assign_TaskThumbnail);
}

void UserTask::Assign_TaskImage(engine::RawImage& image) const { AssignTextureToRawImage(imageUrl, image); }

void UserTask::Assign_TaskThumbnail(engine::RawImage& image) const { AssignTextureToRawImage(thumbnailUrl, image); }

// The post holds its own copy of the task, so it does not depend on this record staying alive. The
// local completed flag is left unchanged, and the returned Void says nothing about the outcome,
// which goes to the logging callback.
ServerDataBaseClass::Void UserTask::CompleteTask() {
    TavraSDK::API::UserDataManager::Post<CompleteFractionalTask_Post>(
        base::MakeShared<CompleteFractionalTask_Post>(*this),
        LogAnswer("Complete Task Success: {0}", "Complete Task Response: "), true);
    return Void::ReturnValue();
}

// The task is a described field of the post, while the path built below is what carries its id.
void CompleteFractionalTask_Post::Describe(base::TypeBuilder<CompleteFractionalTask_Post>& type) {
    type.Base<ServerPost>().Field("task", &CompleteFractionalTask_Post::task);
}

// A task with id "42" gives "userFractionalPrizes/completeTask/42". The id is encoded as one path
// segment, so that special characters in it are not taken for part of the path's structure.
std::string CompleteFractionalTask_Post::GetRequestURL() const {
    return "userFractionalPrizes/completeTask/" + base::EncodePathSegment(task.id);
}

void ClaimFractionalPrize_Post::Describe(base::TypeBuilder<ClaimFractionalPrize_Post>& type) {
    type.Base<ServerPost>().Field("fractionalPrizeID", &ClaimFractionalPrize_Post::fractionalPrizeID);
}

// The prize id is read from the first quest's fractionalPrizeId, not from the list's own id and
// not from the active quest. The empty test guards front(), which is undefined on an empty vector.
ClaimFractionalPrize_Post::ClaimFractionalPrize_Post(const TavraSDK::UserFractionalPrizeList& fractionalPrize)
    : fractionalPrizeID(fractionalPrize.quests.empty() ? "" : fractionalPrize.quests.front().fractionalPrizeId) {}

// Uses the id captured by the constructor, so a later change to the prize list does not alter the
// path.
std::string ClaimFractionalPrize_Post::GetRequestURL() const {
    return "userFractionalPrizes/claim/" + base::EncodePathSegment(fractionalPrizeID);
}

namespace TavraSDK {

// The pointers refer to this list's own tasks. Get_UserTaskList returns such a list by value, so
// the caller has to keep that value alive while the pointers are in use.
std::vector<ServerDataBaseClass*> UserTaskList::GetObjectList() { return Objects(quests); }

// ViewTasksEvent is described so that it can be found by name, but marked as not serialized
// because it holds wiring and not quest data. Get_State and GetID are not listed; they are reached
// as virtual functions.
void UserQuest::Describe(base::TypeBuilder<UserQuest>& type) {
    type.Base<ServerGetListItem>()
        .Field("order", &UserQuest::order)
        .Field("fractionalPrizeId", &UserQuest::fractionalPrizeId)
        .Field("createdAt", &UserQuest::createdAt)
        .Field("updatedAt", &UserQuest::updatedAt)
        .Field("completed", &UserQuest::completed)
        .Field("active", &UserQuest::active)
        .Field("completedAt", &UserQuest::completedAt)
        .Field("tasks", &UserQuest::tasks)
        .Field("ViewTasksEvent", &UserQuest::ViewTasksEvent, base::NotSerialized{})
        .Method("CallViewTasksEvent", [](UserQuest& quest) { quest.CallViewTasksEvent(); })
        .Method("Get_IsActive", &UserQuest::Get_IsActive)
        .Method("Get_IsComplete", &UserQuest::Get_IsComplete)
        .Method("Get_IsLocked", &UserQuest::Get_IsLocked)
        .Method("Get_TaskCompletionProgressString", &UserQuest::Get_TaskCompletionProgressString)
        .Method("Get_TaskProgressPercentage", &UserQuest::Get_TaskProgressPercentage)
        .Method("Get_CompletedDateString", &UserQuest::Get_CompletedDateString)
        .Method("Get_MissionInProgressString", &UserQuest::Get_MissionInProgressString)
        .Method("Get_MissionNameString", &UserQuest::Get_MissionNameString)
        .Method("Get_TempString", &UserQuest::Get_TempString);
}

// Turns the quest's order, counted from 1, into an id counted from 0, so the first quest answers
// to 0. This replaces the inherited id.
std::string UserQuest::GetID() const { return base::GeneralText(order - 1); }

// Active is tested before completed, so a quest with both flags reports 1. That combination does
// occur in the logic: Get_CurrentMissionComplete looks for exactly such a quest.
int UserQuest::Get_State() const { return active ? 1 : completed ? 2 : 0; }

int UserQuest::CompletedTasks() const {
    return static_cast<int>(std::ranges::count_if(tasks, [](const UserTask& task) { return task.completed; }));
}

// With 2 of 5 tasks done this gives "2/5 tasks"; without tasks it gives "0/0 tasks".
std::string UserQuest::Get_TaskCompletionProgressString() const {
    return fmt::format("{0}/{1} tasks", CompletedTasks(), tasks.size());
}

// The result is a fraction from 0 to 1: 2 of 5 tasks give 0.4. Both sides are cast first, since
// integer division would give 0 until the last task is done.
float UserQuest::Get_TaskProgressPercentage() const {
    return static_cast<float>(CompletedTasks()) / static_cast<float>(tasks.size());
}

// A missing and an unreadable completedAt both end in the default DateTime, so callers cannot tell
// them apart by the result.
base::DateTime UserQuest::CompletedDate() const {
    if (completedAt.empty()) return {};
    // The match is exact: the pattern requires the fraction of a second and the closing Z, and a
    // text without them takes the fallback value.
    return base::DateTime::TryParseExact(completedAt, COMPLETED_AT_PATTERN).value_or(base::DateTime());
}

std::string UserQuest::Get_CompletedDateString() const { return CompletedDate().ToString(); }

// Shows order unchanged, counted from 1, while GetID subtracts 1: the quest with order 3 reads
// "Mission 3 is in progress" and has the id 2.
std::string UserQuest::Get_MissionInProgressString() const {
    return fmt::format("Mission {0} is in progress", base::GeneralText(order));
}

std::string UserQuest::Get_MissionNameString() const { return fmt::format("Mission {0}", base::GeneralText(order)); }

// Exposes the tasks in place, so changes made through the pointers reach this quest, unlike
// changes to the list from Get_UserTaskList.
std::vector<ServerDataBaseClass*> UserQuest::GetObjectList() { return Objects(tasks); }

// Copies the tasks into a separate record whose quests field, despite its name, holds tasks. The
// copy does not follow later changes to this quest.
UserTaskList UserQuest::Get_UserTaskList() const {
    UserTaskList list;
    list.quests = tasks;
    return list;
}

// Buffer is called before the event is raised, so it has already run when the first handler
// starts.
ServerDataBaseClass::Void UserQuest::CallViewTasksEvent() {
    Buffer<UserFractionalPrizeList>();
    ViewTasksEvent.Raise();
    return Void::ReturnValue();
}

// The static text getters are wrapped in lambdas that take a list and ignore it, as a static
// function has no object to bind to. The two requests are wrapped to drop their Void result.
// bufferingData is not described.
void UserFractionalPrizeList::Describe(base::TypeBuilder<UserFractionalPrizeList>& type) {
    type.Base<ServerGetListBase>()
        .Field("id", &UserFractionalPrizeList::id)
        .Field("product", &UserFractionalPrizeList::product)
        .Field("order", &UserFractionalPrizeList::order)
        .Field("quests", &UserFractionalPrizeList::quests)
        .Field("canClaim", &UserFractionalPrizeList::canClaim)
        .Method("UnlockNextQuest", [](UserFractionalPrizeList& list) { list.UnlockNextQuest(); })
        .Method("ClaimFractionalPrize", [](UserFractionalPrizeList& list) { list.ClaimFractionalPrize(); })
        .Method("Get_ShowTopSection", &UserFractionalPrizeList::Get_ShowTopSection)
        .Method("ShouldPlayParticles", &UserFractionalPrizeList::ShouldPlayParticles)
        .Method("Get_OnboardingNotComplete", &UserFractionalPrizeList::Get_OnboardingNotComplete)
        .Method("Get_OnboaringComplete", &UserFractionalPrizeList::Get_OnboaringComplete)
        .Method("Get_PrizeQuestComplete", &UserFractionalPrizeList::Get_PrizeQuestComplete)
        .Method("Get_CurrentMissionComplete", &UserFractionalPrizeList::Get_CurrentMissionComplete)
        .Method("Get_CanClaim", &UserFractionalPrizeList::Get_CanClaim)
        .Method("Get_MissionCompleteString", &UserFractionalPrizeList::Get_MissionCompleteString)
        .Method("Get_UnlockNextMissionButtonString", &UserFractionalPrizeList::Get_UnlockNextMissionButtonString)
        .Method("Get_QuestsCompleteNumber", &UserFractionalPrizeList::Get_QuestsCompleteNumber)
        .Method("Get_QuestProgressString", &UserFractionalPrizeList::Get_QuestProgressString)
        .Method("Get_QuestProgressPercentage", &UserFractionalPrizeList::Get_QuestProgressPercentage)
        .Method("Get_QuestRewardName", &UserFractionalPrizeList::Get_QuestRewardName)
        .Method("Get_UserEmail", [](UserFractionalPrizeList&) { return UserFractionalPrizeList::Get_UserEmail(); })
        .Method("Get_AlreadySentCompleteText",
                [](UserFractionalPrizeList&) { return UserFractionalPrizeList::Get_AlreadySentCompleteText(); })
        .Method("Get_PrizeQuestCompleteText",
                [](UserFractionalPrizeList&) { return UserFractionalPrizeList::Get_PrizeQuestCompleteText(); })
        .Method("AssignCardImage", &UserFractionalPrizeList::AssignCardImage)
        .Method("Assign_QuestImage", &UserFractionalPrizeList::Assign_QuestImage);
}

// The pointers lead into quests and become invalid once that vector is replaced or resized.
std::vector<ServerDataBaseClass*> UserFractionalPrizeList::GetObjectList() { return Objects(quests); }

// The current quest is the first one in list order with the active flag; completed plays no part,
// so a finished quest can still be current. The pointer leads into quests, so use it before the
// vector changes, and test it for null when no quest is active.
const UserQuest* UserFractionalPrizeList::currentQuest() const {
    const auto found = std::ranges::find_if(quests, [](const UserQuest& quest) { return quest.active; });
    return found == quests.end() ? nullptr : &*found;
}

int UserFractionalPrizeList::currentQuestIndex() const {
    const UserQuest* quest = currentQuest();
    // Subtracting the vector's start from the pointer gives the position, which works because a
    // vector's elements are contiguous. The third quest is at offset 2 and yields 3. The number
    // comes from the position in the list, not from the quest's order field.
    return quest ? static_cast<int>(quest - quests.data()) + 1 : -1;
}

// The first matching test decides, so their order sets the priority. The first two cannot both
// hold, since one needs an empty quest list and the other a filled one. A claimable prize outranks
// a finished mission: with canClaim set and the active quest completed, the result is 3 and not 2.
// Get_ShowTopSection and ShouldPlayParticles depend on these numbers.
int UserFractionalPrizeList::Get_State() const {
    if (Get_PrizeQuestComplete()) return 4;
    if (Get_OnboardingNotComplete()) return 0;
    if (canClaim) return 3;
    if (Get_CurrentMissionComplete()) return 2;
    return 1;
}

bool UserFractionalPrizeList::Get_OnboardingNotComplete() const {
    // The empty test comes first because front() needs an element. Onboarding is the first quest
    // while it is active and not completed, in a prize whose order is 0; once that quest is
    // completed, this turns false.
    return !quests.empty() && order == 0 && !quests.front().completed && quests.front().active;
}

// True when the quest is completed but still marked active, the stage in which the next one can be
// unlocked. Without a current quest it is false.
bool UserFractionalPrizeList::Get_CurrentMissionComplete() const {
    const UserQuest* quest = currentQuest();
    return quest && quest->completed;
}

// Meant for the state where a current quest exists, as in state 2; without one the text would
// contain -1.
std::string UserFractionalPrizeList::Get_MissionCompleteString() const {
    return fmt::format("Mission {0} Completed", currentQuestIndex());
}

// Names the quest after the current one: with the second quest active it reads "Unlock Quest 3".
// Like the text above, it relies on there being a current quest.
std::string UserFractionalPrizeList::Get_UnlockNextMissionButtonString() const {
    return fmt::format("Unlock Quest {0}", currentQuestIndex() + 1);
}

// Counts completed quests whether or not they are active, so a finished quest counts before the
// next one is unlocked.
int UserFractionalPrizeList::Get_QuestsCompleteNumber() const {
    return static_cast<int>(std::ranges::count_if(quests, [](const UserQuest& quest) { return quest.completed; }));
}

// One finished quest out of four gives "1/4 missions complete".
std::string UserFractionalPrizeList::Get_QuestProgressString() const {
    return fmt::format("{0}/{1} missions complete", Get_QuestsCompleteNumber(), quests.size());
}

// A fraction from 0 to 1, as for tasks: 1 of 4 quests gives 0.25. The casts keep the division from
// being done in integers.
float UserFractionalPrizeList::Get_QuestProgressPercentage() const {
    return static_cast<float>(Get_QuestsCompleteNumber()) / static_cast<float>(quests.size());
}

// Gives an empty text while no user is stored; the test keeps the call from going through a null
// pointer.
std::string UserFractionalPrizeList::Get_UserEmail() {
    const auto user = API::UserDataManager::GetCurrentData<User>();
    return user ? user->Get_ActiveEmail() : "";
}

namespace {

/// `opening` names what happens to the instructions and ends before the player's address.
std::string CompleteText(std::string_view opening) {
    // The view is turned into a string first so that the + operators have a string to append to.
    // The address follows the opening directly, so the opening must bring its own trailing space.
    return std::string(opening) + UserFractionalPrizeList::Get_UserEmail() +
           ", to inform you on how to redeem your reward. \r\n\r\nStay tuned and play regularly to know when we "
           "publish a new quest.";
}

}  // namespace

std::string UserFractionalPrizeList::Get_AlreadySentCompleteText() {
    return CompleteText("You've completed all tasks!\r\n\r\nWe will send instructions to your email, ");
}

std::string UserFractionalPrizeList::Get_PrizeQuestCompleteText() {
    return CompleteText("You've completed all tasks!\r\n\r\nWe have sent instructions to your email, ");
}

// Differs from Assign_QuestImage only in logging the link before it hands the image on.
void UserFractionalPrizeList::AssignCardImage(engine::RawImage& image) const {
    base::LogInfo("Assigning Raw Image from {}", product.questImageUrl);
    Assign_QuestImage(image);
}

void UserFractionalPrizeList::Assign_QuestImage(engine::RawImage& image) const {
    AssignTextureToRawImage(product.questImageUrl, image);
}

// Sends no quest id: the request path is fixed, so which quest gets unlocked is not chosen here.
// The active flags in quests stay as they are, and the callback only logs the answer.
ServerDataBaseClass::Void UserFractionalPrizeList::UnlockNextQuest() {
    Buffer();
    API::UserDataManager::Put<UnlockNextQuest_Put>(
        LogAnswer("Unlock Next Quest Success: {0}", "Unlock Next Quest Response: "), true);
    return Void::ReturnValue();
}

// Both ways out report through the same callback, so a claim that cannot be sent is logged in the
// same form as an answered one.
ServerDataBaseClass::Void UserFractionalPrizeList::ClaimFractionalPrize() {
    Buffer();
    const auto answer = LogAnswer("Cliam Fractional Prize Success: {0}", "Cliam Fractional Prize Response: ");
    // The post takes its prize id from the first quest, so without quests its path would name no
    // prize. This check returns before such a request is made.
    if (quests.empty()) {
        // No quest names the prize: there is nothing to claim.
        answer(false, base::Json::object());
        return Void::ReturnValue();
    }
    // The post copies the prize id out of this list while being built and keeps no reference to
    // it.
    API::UserDataManager::Post<ClaimFractionalPrize_Post>(base::MakeShared<ClaimFractionalPrize_Post>(*this), answer,
                                                          true);
    return Void::ReturnValue();
}

void FractionaPrizeCard::Describe(base::TypeBuilder<FractionaPrizeCard>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("productId", &FractionaPrizeCard::productId)
        .Field("imageUrl", &FractionaPrizeCard::imageUrl)
        .Field("name", &FractionaPrizeCard::name);
}

// Holds only what the task is; completion belongs to UserTask, the player's form of a task.
void FractionalPrizeTask::Describe(base::TypeBuilder<FractionalPrizeTask>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("id", &FractionalPrizeTask::id)
        .Field("name", &FractionalPrizeTask::name)
        .Field("description", &FractionalPrizeTask::description)
        .Field("imageUrl", &FractionalPrizeTask::imageUrl);
}

// Has order and tasks like UserQuest, but no active or completed flag, so no progress can be
// worked out from it.
void FractionalPrizeQuest::Describe(base::TypeBuilder<FractionalPrizeQuest>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("id", &FractionalPrizeQuest::id)
        .Field("order", &FractionalPrizeQuest::order)
        .Field("tasks", &FractionalPrizeQuest::tasks);
}

// The card and the quests are held by value, and the quests hold their tasks the same way, so
// copying one prize copies the whole tree beneath it.
void FractionalPrizeData::Describe(base::TypeBuilder<FractionalPrizeData>& type) {
    type.Base<ServerGetListItem>()
        .Field("cardId", &FractionalPrizeData::cardId)
        .Field("order", &FractionalPrizeData::order)
        .Field("card", &FractionalPrizeData::card)
        .Field("quests", &FractionalPrizeData::quests);
}

}  // namespace TavraSDK
