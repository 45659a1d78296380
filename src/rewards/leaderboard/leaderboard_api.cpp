/*
 * Fetches rank boards in two stages: the list of events is asked for first and cut down to those
 * of this game, then the global board and one board per live event are requested without waiting
 * for each other. The global board goes to its callback as soon as it arrives, while the event
 * boards gather in one shared map that is handed over when the last of them is settled. If the
 * list cannot be had, the second stage does not start and neither callback runs. Both callbacks
 * are static fields looked up when an answer is in, so they may be set after the request.
 */
#include "rewards/leaderboard/leaderboard_api.h"

#include <memory>

#include "base/log.h"
#include "base/text/url.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards/web/request_handler.h"

namespace TavraSDK::API::Leaderboard {
namespace {

// A fraction is cut off, so 12.9 counts as 12; a missing total, or one sent as text such as "12",
// counts as 0.
int Total(const base::Json& row) {
    const auto value = row.find("total");
    if (value == row.end() || !value->is_number()) return 0;
    // The range is tested on the double because casting one that does not fit an int is undefined.
    const double total = value->get<double>();
    // Out of range or not a number, the figure is unreadable rather than wrapped round.
    return total >= -2147483648.0 && total <= 2147483647.0 ? static_cast<int>(total) : 0;
}

// An answer that is not a list, such as an error object, counts as no rows. The empty array is
// static because a reference to it is returned.
const base::Json& Rows(const base::Json& answer) {
    static const base::Json none = base::Json::array();
    return answer.is_array() ? answer : none;
}

/// The board of this game, followed by `query`.
std::string BoardPath(const std::string& query) {
    // `query` goes in as it is: it must start with "&" and have its values escaped already.
    return "leaderboards/leaderboard?gameId=" + base::EncodeQueryValue(Settings::TavraSettings::_GameID()) + query;
}

/// The board of one event, its values escaped only where they would change the address.
std::string EventBoardPath(const LeaderboardAPI::Event& event) {
    const auto value = [](const std::string& text) { return base::EncodeQueryValue(text); };
    return BoardPath("&type=" + value(event.type) + "&from=" + value(event.startDate) +
                     "&scoreType=" + value(event.scoreType) + "&to=" + value(event.endDate) +
                     "&communityId=" + value(event.communityId));
}

/// What the event boards share until the last of them is in; it outlives the call that started them.
struct Boards {
    LeaderboardAPI::Communities map;
    size_t finished = 0;
    size_t total = 0;

    // Must run exactly once per event, live or not, answered or failed. With three events of which
    // one is live, the two others bring the count to 2 and the answer makes it 3, which hands the
    // map over. An empty list never gets here, so it brings no callback.
    void Finish() {
        if (++finished == total && LeaderboardAPI::onGotAllCommunities) LeaderboardAPI::onGotAllCommunities(map);
    }
};

}  // namespace

void LeaderboardAPI::GetEventData() {
    WebRequests::RequestHandler::DoGet("leaderboards", RATE_LIMIT, false, true)
        .Then(nullptr, [](const WebRequests::WebResponse& answer) {
            if (!answer.success) return;
            std::vector<Event> events;
            for (const base::Json& element : Rows(answer.response)) {
                if (!element.is_object() || base::StringAt(element, "gameId") != Settings::TavraSettings::_GameID())
                    continue;
                // Just a JSON true makes an event live; 1 or "true" does not, and then its board
                // is not fetched.
                const auto live = element.find("isLive");
                // `top`, `goal`, `gameId` and `winners` are not filled from the answer and keep
                // their defaults.
                events.push_back({.name = base::StringAt(element, "name"),
                                  .startDate = base::StringAt(element, "startDate"),
                                  .endDate = base::StringAt(element, "endDate"),
                                  .communityId = base::StringAt(element, "communityId"),
                                  .isLive = live != element.end() && live->is_boolean() && live->get<bool>(),
                                  .type = base::StringAt(element, "type"),
                                  .scoreType = base::StringAt(element, "scoreType")});
            }
            GetLeaderboardData(std::move(events));
        });
}

void LeaderboardAPI::GetLeaderboardData(std::vector<Event> fromEvents) {
    WebRequests::RequestHandler::DoGet(BoardPath("&type=kril"), RATE_LIMIT, false, true)
        .Then(nullptr, [](const WebRequests::WebResponse& answer) {
            if (!answer.success) return;
            std::vector<GlobalPlayer> players;
            for (const base::Json& row : Rows(answer.response)) {
                if (row.is_object()) players.push_back({base::StringAt(row, "name"), Total(row)});
            }
            if (onGotGlobalCommunity) onGotGlobalCommunity(players);
        });

    const auto boards = std::make_shared<Boards>();
    // Set before the loop, as Finish can already run inside it and compares against this number.
    boards->total = fromEvents.size();
    for (const Event& event : fromEvents) {
        // Counted at once; when no event is live, the last of them hands over an empty map within
        // this call.
        if (!event.isLive) {
            boards->Finish();
            continue;
        }
        const std::string path = EventBoardPath(event);
        // A refusal answers within this call; the shared state keeps the count right either way.
        WebRequests::RequestHandler::DoGet(path, RATE_LIMIT, false, true)
            .Then(nullptr, [boards, event](const WebRequests::WebResponse& answer) {
                if (answer.success) {
                    base::LogInfo("Leaderboard of {}: {}", event.name, answer.response.dump());
                    // The end date comes first, as in EventData; both are strings, so a swap would
                    // still compile.
                    EventData data{event.endDate, event.startDate, {}};
                    for (const base::Json& row : Rows(answer.response)) {
                        if (!row.is_object()) continue;
                        data.players.push_back({event.scoreType.empty() ? "KRIL" : event.scoreType,
                                                base::StringAt(row, "name"), Total(row)});
                    }
                    boards->map[event.name] = std::move(data);
                }
                // Stands outside the success branch: a failed board has no entry in the map but
                // must be counted, or the others would never be handed over.
                boards->Finish();
            });
    }
}

}  // namespace TavraSDK::API::Leaderboard
