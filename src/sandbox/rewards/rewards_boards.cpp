#include "sandbox/rewards/rewards_server.h"
#include "sandbox/rewards/rewards_wire.h"

namespace sandbox {
namespace {

using namespace rewards_wire;

constexpr size_t BOARD_ROWS = 50;
constexpr std::string_view OTHER_GAME = "noodle-run";
constexpr int REGULAR_DAYS = 35;  ///< Days back that the regulars have played.

/// Players of the platform who are not on this machine, so that a board is never empty.
struct Regular {
    std::string_view name;
    double kril;        ///< Earned in all.
    double dailyKril;   ///< Earned on each day.
    double dailyScore;  ///< Scored on each day.
};

constexpr std::array REGULARS{
    Regular{"Mochi", 4200, 120, 900}, Regular{"Captain Crumb", 2600, 80, 1400}, Regular{"Pip", 900, 30, 300},
    Regular{"", 300, 10, 100},  // Some players have no name.
};

/// An event runs for whole weeks from a Monday; `week` counts from this one.
struct Event {
    std::string_view name;
    std::string_view game;  ///< "" for this game.
    int week;
    std::string_view type;
    std::string_view scoreType;  ///< "" counts KRIL.
};

constexpr std::array EVENTS{
    Event{"Weekly Feast", "", 0, "score", "Points"},
    Event{"KRIL Rush", "", 1, "kril", ""},
    Event{"Spring Cup", "", -1, "score", "Points"},
    Event{"Noodle Masters", OTHER_GAME, 0, "score", "Points"},
};

struct Window {
    std::string from;  ///< ISO time.
    std::string to;
};

Window WindowOf(const Event& event, double now) {
    const double start = WeekStart(now) + event.week * WEEK_DAYS * DAY;
    return {IsoTime(start), IsoTime(start + WEEK_DAYS * DAY - 1)};
}

std::string CommunityId(const Event& event) {
    std::string id = base::ToLower(event.name);
    std::ranges::replace(id, ' ', '-');
    return id;
}

/// The days from `from` to `to`, both whole days included, that `days` holds; a missing end leaves that side open.
double Sum(const Json& days, const std::string& from, const std::string& to, const char* what) {
    double total = 0;
    for (const auto& [day, record] : days.items()) {
        const bool isIn = (from.empty() || day >= from.substr(0, 10)) && (to.empty() || day <= to.substr(0, 10));
        if (isIn) total += Number(record, what);
    }
    return total;
}

}  // namespace

Answer RewardsServer::LeaderboardEvents(Call& call) {
    Json list = Json::array();
    for (const Event& event : EVENTS) {
        const Window window = WindowOf(event, Now());
        list.push_back({{"gameId", event.game.empty() ? call.settings.gameId : std::string(event.game)},
                        {"name", event.name},
                        {"startDate", window.from},
                        {"endDate", window.to},
                        {"communityId", CommunityId(event)},
                        {"isLive", event.week >= 0},
                        {"type", event.type},
                        {"scoreType", event.scoreType}});
    }
    return Json200(list);
}

Answer RewardsServer::Leaderboard(Call& call) {
    const Query query = Form(call.request.query);
    const std::string type = base::ToLower(Value(query, "type"));
    const std::string community = Value(query, "communityId");
    if (Value(query, "gameId") != call.settings.gameId) return Json200(Json::array());  // Nobody plays it here.

    struct Row {
        std::string name;
        double total;
    };
    std::vector<Row> rows;
    if (community.empty()) {
        if (type != "kril") return Refusal(400, "Expected the type kril, or an event's communityId");
        for (const auto& [id, user] : _users) {
            rows.push_back({user.value("name", ""), Number(user.value("state", Json::object()), "earned")});
        }
        for (const Regular& regular : REGULARS) rows.push_back({std::string(regular.name), regular.kril});
    } else {
        const auto event = std::ranges::find_if(EVENTS, [&](const Event& e) { return CommunityId(e) == community; });
        if (event == EVENTS.end() || !event->game.empty()) return Refusal(404, "There is no such event");
        const Window window = WindowOf(*event, Now());
        // The query's window counts, as it was sent; without one, the event's own.
        const std::string from = query.contains("from") ? Value(query, "from") : window.from;
        const std::string to = query.contains("to") ? Value(query, "to") : window.to;
        const std::string scoreType = Value(query, "scoreType");
        const bool isKril = scoreType.empty() || base::EqualsIgnoreCase(scoreType, "kril") || type == "kril";
        for (const auto& [id, user] : _users) {
            const Json days = user.value("state", Json::object()).value("days", Json::object());
            const double total = Sum(days, from, to, isKril ? "kril" : "score");
            if (total > 0) rows.push_back({user.value("name", ""), total});
        }
        // The regulars play every day, but not ahead of today.
        Json regularDays = Json::object();
        for (int back = 0; back < REGULAR_DAYS; ++back) regularDays[DayKey(Now() - back * DAY)] = {{"day", 1}};
        const double played = Sum(regularDays, from, to, "day");
        for (const Regular& regular : REGULARS) {
            const double total = played * (isKril ? regular.dailyKril : regular.dailyScore);
            if (total > 0) rows.push_back({std::string(regular.name), total});
        }
    }
    std::ranges::stable_sort(rows, std::greater{}, &Row::total);
    Json list = Json::array();
    for (const Row& row : rows) {
        if (list.size() == BOARD_ROWS) break;
        list.push_back({{"name", row.name}, {"total", std::floor(row.total)}});
    }
    return Json200(list);
}

}  // namespace sandbox
