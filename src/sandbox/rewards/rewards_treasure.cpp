#include <random>

#include "sandbox/rewards/issued_codes.h"
#include "sandbox/rewards/rewards_server.h"
#include "sandbox/rewards/rewards_wire.h"

namespace sandbox {
namespace {

using namespace rewards_wire;

constexpr std::string_view NO_PRIZES = "No prizes won";
constexpr double ROLL_SLACK = 0.9;  ///< A roll may come this share of the roll time after the last: clocks differ.
constexpr double MINUTE = 60;

struct TreasurePrize {
    std::string_view id;
    std::string_view name;
    std::string_view displayName;
    double amount;  ///< KRIL, or the value of a gift card.
    bool hasCode;   ///< A gift card, which comes as a prize code.
};

constexpr std::array TREASURE_PRIZES{
    TreasurePrize{"treasure-kril-small", "kril", "20 KRIL", 20, false},
    TreasurePrize{"treasure-kril-large", "kril", "100 KRIL", 100, false},
    TreasurePrize{"treasure-gift-card", "giftCard", "$5 Gift Card", 5, true},
};

}  // namespace

Answer RewardsServer::RollTreasure(Call& call) {
    if (!IssuedCodes::Redeem(IssuedCodes::Kind::Integrity, Text(call.body, "integrityToken"))) {
        return Refusal(403, "The integrity token is not valid");
    }
    Json& user = HolderOf(call);
    Json& state = user["state"];
    bool isWaiting = state["treasure"].is_object() && Number(state["treasure"], "expires") > Now();
    bool isClaimed = isWaiting && state["treasure"].value("claimed", false);
    // An opened chest stands in the game that opened it, and goes with it.
    if (isClaimed && Number(state["treasure"], "offered") < _startedAt) isWaiting = isClaimed = false;
    // A game that ended before it placed the chest it rolled never saw it: the first roll of the next session gets it
    // again, as it was. That is no new roll, so the roll time does not hold it back.
    if (isWaiting && !isClaimed && Number(state["treasure"], "offered") < _startedAt) {
        state["treasure"]["offered"] = Now();
        Save(user);
        return Json200({{"msg", state["treasure"]["prizes"].empty() ? NO_PRIZES : "A treasure appeared"}});
    }
    const double rollTime = call.settings.treasureRollTime * MINUTE;
    if (Now() - Number(state, "lastTreasureRoll") < rollTime * ROLL_SLACK)
        return Refusal(429, "It is too soon to roll: keep playing for the next chest");
    // An opened chest stands in the game until its pending time ends; a new one would appear on top of it.
    if (isClaimed) return Refusal(409, "The last treasure has not gone yet");
    if (isWaiting) return Refusal(409, "A treasure is waiting already");

    std::random_device source;
    std::uniform_real_distribution<double> chance(0, 1);
    Json prizes = Json::array();
    if (chance(source) < call.settings.treasureChance) {
        prizes.push_back(TREASURE_PRIZES[source() % 2].id);
        if (chance(source) < call.settings.treasureChance / 2) prizes.push_back(TREASURE_PRIZES[2].id);
    }
    state["lastTreasureRoll"] = Now();
    state["treasure"] = {
        {"expires", Now() + call.settings.treasurePendingTime * MINUTE}, {"prizes", prizes}, {"offered", Now()}};
    Save(user);
    return Json200({{"msg", prizes.empty() ? NO_PRIZES : "A treasure appeared"}});
}

Answer RewardsServer::ClaimTreasure(Call& call) {
    Json& user = HolderOf(call);
    Json& state = user["state"];
    const Json chest = state["treasure"];
    if (!chest.is_object() || chest.value("claimed", false)) return Refusal(404, "There is no treasure to claim");
    if (Number(chest, "expires") <= Now()) {
        state.erase("treasure");
        Save(user);
        return Refusal(410, "The treasure has expired: keep playing for the next chest");
    }
    // Kept, emptied, until it expires: the opened chest still stands in the game till then.
    state["treasure"] = {{"expires", chest["expires"]}, {"offered", chest["offered"]}, {"claimed", true}};
    Save(user);

    Json prizes = Json::array();
    double kril = 0;
    for (const Json& id : chest["prizes"]) {
        const auto prize = std::ranges::find(TREASURE_PRIZES, id.get<std::string>(), &TreasurePrize::id);
        if (prize == TREASURE_PRIZES.end()) continue;
        const std::string picture = std::string(prize->id) + (prize->hasCode ? ".gif" : ".png");
        const std::string code = prize->hasCode ? IssuePrizeCode(user, "treasure", prize->id) : "";
        if (prize->hasCode) MailPrize(user, prize->displayName, code);
        prizes.push_back({{"id", prize->id},
                          {"name", prize->name},
                          {"displayName", prize->displayName},
                          {"amount", prize->amount},
                          {"prizeUrl", ""},
                          {"prizeCode", code},
                          {"imageUrl", PictureAddress(picture)}});
        if (!prize->hasCode) kril += prize->amount;
    }
    return Credit(call, kril, {{"msg", prizes.empty() ? NO_PRIZES : "Prizes won"}, {"prizes", prizes}});
}

}  // namespace sandbox
