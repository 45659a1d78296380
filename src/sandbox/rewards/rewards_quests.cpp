/*
 * Leads an account through a fixed list of prizes, each with quests made of tasks. The progress in
 * the account's "state" holds the index of the prize, the index of the active quest, the
 * completion times of tasks and a start time. CompleteTask fills in the times, UnlockNextQuest
 * moves to the next quest, and ClaimFractionalPrize moves to the next prize and starts afresh. The
 * last two decide from the answer of FractionalPrize, so its fields are also their input.
 */
#include "sandbox/rewards/rewards_server.h"
#include "sandbox/rewards/rewards_wire.h"

namespace sandbox {
namespace {

using namespace rewards_wire;

struct Task {
    // Serves as the key under which the completion time is stored, as the name of the pictures and
    // as what CompleteTask matches. Ids must therefore differ within a prize, and a changed id
    // loses the completions stored under the old one.
    std::string_view id;
    std::string_view name;
    std::string_view description;
    std::string_view action;
};

struct Quest {
    std::vector<Task> tasks;
};

/// A real-world prize earned in quests, one quest unlocked at a time.
struct FractionalPrize {
    std::string_view id;
    double order;  ///< 0 for the onboarding prize.
    double productId;
    std::string_view name;
    std::vector<Quest> quests;
};

// Accounts store their prize as an index into this list, so inserting, removing or reordering
// entries would move players to another prize.
const std::vector<FractionalPrize>& Prizes() {
    static const std::vector<FractionalPrize> prizes{
        {"welcome-pack",
         0,
         1,
         "Welcome Pack",
         {{{{"first-level", "First bite", "Finish a level", "Play"},
            {"open-shop", "Window shopping", "Open the shop", "Open"}}}}},
        {"game-console",
         1,
         2,
         "Game Console",
         {{{{"play-30", "Hungry", "Play for 30 minutes", "Play"},
            {"streak-3", "Regular", "Claim 3 streak days", "Claim"}}},
          {{{"spin-5", "Lucky", "Spin the wheel 5 times", "Spin"}, {"raffle-1", "Hopeful", "Enter a raffle", "Enter"}}},
          {{{"level-20", "Glutton", "Reach level 20", "Play"}, {"invite", "Friendly", "Invite a friend", "Invite"}}}}},
    };
    return prizes;
}

// Quests are counted from 0 in the code and from 1 in ids: quest 0 of "game-console" is
// "game-console-1".
std::string QuestId(const FractionalPrize& prize, size_t quest) { return fmt::format("{}-{}", prize.id, quest + 1); }

}  // namespace

Answer RewardsServer::FractionalPrize(Call& call) {
    // Reads a copy, with an empty object for an account that has no progress yet; asking for the
    // prize does not create any.
    const Json& progress = HolderOf(call)["state"].value("quest", Json::object());
    const auto index = static_cast<size_t>(Number(progress, "prize"));
    if (index >= Prizes().size()) {
        // Every prize is done: the server answers with an empty one.
        return Json200(
            {{"id", ""}, {"product", Json::object()}, {"order", 0}, {"quests", Json::array()}, {"canClaim", false}});
    }
    // Inside the server's methods the name FractionalPrize means the method and hides the struct,
    // hence `auto`.
    const auto& prize = Prizes()[index];
    const Json done = progress.value("done", Json::object());
    const auto active = static_cast<size_t>(Number(progress, "active"));
    const double started = Number(progress, "started");
    const std::string created = IsoTime(started > 0 ? started : Now());
    const std::string picture(prize.id);
    Json quests = Json::array();
    bool isEveryQuestDone = true;
    for (size_t q = 0; q < prize.quests.size(); ++q) {
        Json tasks = Json::array();
        std::string completedAt;
        for (const Task& task : prize.quests[q].tasks) {
            // An empty time means that the task is not done; the text is the only mark of
            // completion.
            const std::string when = Text(done, std::string(task.id).c_str());
            // ISO times of one format sort as text in order of time, so the greatest is when the
            // quest's last task was done. It is sent only if all the tasks are done.
            completedAt = std::max(completedAt, when);
            tasks.push_back({{"id", task.id},
                             {"questId", QuestId(prize, q)},
                             {"name", task.name},
                             {"imageUrl", PictureAddress(std::string(task.id) + ".png")},
                             {"description", task.description},
                             {"thumbnailUrl", PictureAddress(std::string(task.id) + "-thumbnail.png")},
                             {"taskUrl", ""},
                             {"actionName", task.action},
                             {"gameName", "Yumora"},
                             {"createdAt", created},
                             {"updatedAt", when.empty() ? created : when},
                             {"completed", !when.empty()}});
        }
        const bool isDone = std::ranges::all_of(tasks, [](const Json& task) { return task["completed"] == true; });
        isEveryQuestDone = isEveryQuestDone && isDone;
        quests.push_back({{"id", QuestId(prize, q)},
                          {"order", q + 1},
                          {"fractionalPrizeId", prize.id},
                          {"createdAt", created},
                          {"updatedAt", isDone ? completedAt : created},
                          {"completed", isDone},
                          {"active", q == active},
                          {"completedAt", isDone ? completedAt : ""},
                          {"tasks", tasks}});
    }
    // "canClaim" needs every quest of the prize, not just the active one; ClaimFractionalPrize
    // relies on it.
    return Json200({{"id", prize.id},
                    {"product",
                     {{"id", prize.id},
                      {"name", prize.name},
                      {"description", prize.name},
                      {"shortDescription", prize.name},
                      {"price", 0},
                      {"imageUrl", PictureAddress(picture + ".png")},
                      {"secondaryImageUrl", PictureAddress(picture + "-card.png")},
                      {"questImageUrl", PictureAddress(picture + "-quest.gif")},
                      {"vouchers", Json::array()}}},
                    {"order", prize.order},
                    {"quests", quests},
                    {"canClaim", isEveryQuestDone}});
}

// The whole list without any player's progress, so the answer is the same for every caller.
Answer RewardsServer::FractionalPrizes(Call&) {
    Json list = Json::array();
    for (const auto& prize : Prizes()) {
        Json quests = Json::array();
        for (size_t q = 0; q < prize.quests.size(); ++q) {
            Json tasks = Json::array();
            for (const Task& task : prize.quests[q].tasks) {
                tasks.push_back({{"id", task.id},
                                 {"name", task.name},
                                 {"description", task.description},
                                 {"imageUrl", PictureAddress(std::string(task.id) + ".png")}});
            }
            quests.push_back({{"id", QuestId(prize, q)}, {"order", q + 1}, {"tasks", tasks}});
        }
        list.push_back({{"id", prize.id},
                        {"cardId", prize.productId},
                        {"order", prize.order},
                        {"card",
                         {{"productId", prize.productId},
                          {"imageUrl", PictureAddress(std::string(prize.id) + ".png")},
                          {"name", prize.name}}},
                        {"quests", quests}});
    }
    return Json200(list);
}

namespace {

/// The account's progress; `started` counts from its first look at the quests.
Json& Progress(Json& user, double now) {
    Json& progress = user["state"]["quest"];
    // Anything but an object, such as the null that a first access creates, is replaced by a fresh
    // start at the first prize and quest.
    if (!progress.is_object()) progress = {{"prize", 0}, {"active", 0}, {"done", Json::object()}, {"started", now}};
    // The reference points into `user`, so a change made through it lasts when that user is saved.
    return progress;
}

}  // namespace

Answer RewardsServer::CompleteTask(Call& call) {
    Json& user = HolderOf(call);
    Json& progress = Progress(user, Now());
    const auto index = static_cast<size_t>(Number(progress, "prize"));
    if (index >= Prizes().size()) return Refusal(404, "There is no such task");
    const auto& quests = Prizes()[index].quests;
    for (size_t q = 0; q < quests.size(); ++q) {
        for (const Task& task : quests[q].tasks) {
            // The search covers all quests of the current prize, so that a task of a quest that is
            // not active gets 400 while an unknown one gets 404. With the first quest of
            // "game-console" active, "spin-5" is refused as locked.
            if (!base::EqualsIgnoreCase(task.id, call.segment)) continue;
            if (q != static_cast<size_t>(Number(progress, "active"))) return Refusal(400, "The quest is locked");
            const std::string id(task.id);
            if (progress["done"].contains(id)) return Refusal(400, "The task is already completed");
            progress["done"][id] = IsoTime(Now());
            Save(user);
            return Json200({{"id", id}, {"completed", true}});
        }
    }
    return Refusal(404, "There is no such task");
}

Answer RewardsServer::UnlockNextQuest(Call& call) {
    // Parsing the method's own answer keeps a single rule for what is active and completed. Both
    // forms of that answer must keep the keys read here, because a const Json must not be asked
    // for a missing one.
    const Json current = base::ParseJson(FractionalPrize(call).body);
    const Json& quests = current["quests"];
    const auto active = std::ranges::find_if(quests, [](const Json& quest) { return quest["active"] == true; });
    // After the last prize the quests are empty and no active one is found; that test has to come
    // before the dereference.
    if (active == quests.end() || (*active)["completed"] != true) return Refusal(400, "The quest is not completed");
    // A finished last quest has no successor; ClaimFractionalPrize is the way on from there.
    if (std::next(active) == quests.end()) return Refusal(400, "There is no quest left to unlock");
    Json& user = HolderOf(call);
    Json& progress = Progress(user, Now());
    // The completion times stay, because "canClaim" later looks at the tasks of every quest,
    // earlier ones included.
    progress["active"] = Number(progress, "active") + 1;
    Save(user);
    // Built anew after the change, so the answer shows the next quest as active.
    return FractionalPrize(call);
}

Answer RewardsServer::ClaimFractionalPrize(Call& call) {
    const Json current = base::ParseJson(FractionalPrize(call).body);
    // The empty id stands for "every prize is done" and is ruled out first, so it cannot match an
    // empty segment.
    if (current["id"] == "" || !base::EqualsIgnoreCase(current["id"].get<std::string>(), call.segment)) {
        return Refusal(404, "There is no such prize to claim");
    }
    if (current["canClaim"] != true) return Refusal(400, "Not every quest is completed");
    Json& user = HolderOf(call);
    Json& progress = Progress(user, Now());
    user["state"]["claimedPrizes"].push_back({{"id", current["id"]}, {"at", IsoTime(Now())}});
    // The right side is built before it replaces the old progress, so the old index can still be
    // read: 0 becomes 1. After the last prize the index equals the size of the list, which
    // FractionalPrize answers with the empty prize.
    progress = {{"prize", Number(progress, "prize") + 1}, {"active", 0}, {"done", Json::object()}, {"started", Now()}};
    Save(user);
    // `current` is a separate parsed copy, so it still holds the claimed prize's id after the
    // progress has moved on.
    return Json200({{"fractionalPrizeID", current["id"]}, {"message", "The prize is claimed"}});
}

}  // namespace sandbox
