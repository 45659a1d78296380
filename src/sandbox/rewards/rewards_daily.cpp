/*
 * Hands out the day's chance rewards: loot boxes and videos. LootBoxes and DailyVideos report what
 * is left from the counters "loot" and "videos" in the day's record; RollLootBox and
 * ClaimDailyVideo check the same counter against its limit, raise it, roll an amount and return
 * the answer of Credit. Nothing here calls Save, so a change to the account belongs before the
 * call to Credit.
 */
#include <random>

#include "sandbox/rewards/rewards_server.h"
#include "sandbox/rewards/rewards_wire.h"

namespace sandbox {
namespace {

using namespace rewards_wire;

constexpr std::string_view LOOT_BOX = "lootRv";  ///< The box that a rewarded video opens.
constexpr int LOOT_BOXES_A_DAY = 3;
constexpr std::array DAILY_VIDEO_REWARDS{10.0, 20.0, 30.0};  ///< The most that each of the day's videos can roll.

struct LootReward {
    std::string_view id;
    std::string_view name;
    double probability;  ///< Of all rewards together: 1.
    double amount;       ///< KRIL.
};

constexpr std::array LOOT_REWARDS{
    LootReward{"loot-small", "Handful of KRIL", 0.6, 5},
    LootReward{"loot-medium", "Bag of KRIL", 0.3, 15},
    LootReward{"loot-large", "Chest of KRIL", 0.1, 50},
};

}  // namespace

Answer RewardsServer::LootBoxes(Call& call) {
    Json& user = HolderOf(call);
    const std::string day = IsoTime(DayStart(Now()));
    const double opened = Number(Today(user), "loot");
    // One opened box leaves 2 of 3; the lower bound keeps the number from going below zero.
    return Json200(Json::array({{{"id", "loot-box-rv"},
                                 {"BoxType", LOOT_BOX},
                                 {"amountAvailable", std::max(0.0, LOOT_BOXES_A_DAY - opened)},
                                 {"OpenCost", 0},
                                 {"createdAt", day},
                                 {"updatedAt", day}}}));
}

Answer RewardsServer::RollLootBox(Call& call) {
    if (Text(call.body, "type") != LOOT_BOX) return Refusal(404, "There is no such loot box");
    Json& user = HolderOf(call);
    Json& today = Today(user);
    if (Number(today, "loot") >= LOOT_BOXES_A_DAY)
        return Refusal(400, "There is no loot box left today: come back tomorrow");

    std::random_device source;
    double roll = std::uniform_real_distribution(0.0, 1.0)(source);
    // Stands as the result if rounding in the subtractions leaves the roll at zero or above after
    // the last reward.
    const LootReward* won = &LOOT_REWARDS.back();
    for (const LootReward& reward : LOOT_REWARDS) {
        // Each reward takes a slice of the range from 0 to 1 as wide as its probability. A roll of
        // 0.75 falls to 0.15 after the small reward and to -0.15 after the medium one, which wins
        // 15 KRIL.
        roll -= reward.probability;
        if (roll >= 0) continue;
        won = &reward;
        break;
    }
    today["loot"] = Number(today, "loot") + 1;
    user["claimedFirstLoot"] = true;
    const std::string now = IsoTime(Now());
    return Credit(call, won->amount,
                  {{"id", won->id},
                   {"name", won->name},
                   {"displayedProbability", won->probability},
                   {"probability", won->probability},
                   {"rewardAmount", won->amount},
                   {"lootBoxId", "loot-box-rv"},
                   {"iconUrl", PictureAddress(std::string(won->id) + ".png")},
                   {"createdAt", now},
                   {"updatedAt", now}});
}

Answer RewardsServer::DailyVideos(Call& call) {
    Json& user = HolderOf(call);
    const Json& today = Today(user);
    const std::string day = DayKey(Now());
    const std::string dayStart = IsoTime(DayStart(Now()));
    const double claimed = Number(today, "videos");
    Json list = Json::array();
    for (size_t i = 0; i < DAILY_VIDEO_REWARDS.size(); ++i) {
        const std::string id = fmt::format("video-{}-{}", day, i + 1);
        // Videos are claimed in order, so a count of 1 marks the first as claimed and leaves the
        // other two open.
        list.push_back({{"id", id},
                        {"rvId", id},
                        {"rvReward", DAILY_VIDEO_REWARDS[i]},
                        {"claimed", static_cast<double>(i) < claimed},
                        {"type", "dailyRv"},
                        {"userId", user["id"]},
                        {"createdAt", dayStart},
                        {"updatedAt", dayStart}});
    }
    return Json200(list);
}

Answer RewardsServer::ClaimDailyVideo(Call& call) {
    // The signature is checked first, so a refused call does not use up a video.
    if (!TakeSignature(call)) return Refusal(403, "The signature is not valid");
    Json& today = Today(HolderOf(call));
    // The count is also the index of the next video: after one claim the second is due, which
    // rolls from 1 to 20, both ends included.
    const auto claimed = static_cast<size_t>(Number(today, "videos"));
    if (claimed >= DAILY_VIDEO_REWARDS.size())
        return Refusal(400, "Today's video rewards are all claimed: come back tomorrow");
    today["videos"] = static_cast<double>(claimed + 1);
    std::random_device source;
    const auto most = static_cast<int>(DAILY_VIDEO_REWARDS[claimed]);
    const double rolled = std::uniform_int_distribution(1, most)(source);
    return Credit(call, rolled, {{"rolledAmount", rolled}});
}

}  // namespace sandbox
