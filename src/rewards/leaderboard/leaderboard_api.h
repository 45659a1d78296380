#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/ordered_map.h"

// The rank boards of the dashboard: the platform currency earned in this game, and one board per live event.

namespace TavraSDK::API::Leaderboard {

class LeaderboardAPI {
public:
    struct GlobalPlayer {
        std::string playerName;
        int krilAmount = 0;
    };

    struct CommunityPlayer {
        std::string scoreType;
        std::string playerName;
        int scoreAmount = 0;
    };

    struct Event {
        std::string name, startDate, endDate;
        double top = 0, goal = 0;
        std::string gameId, communityId;
        bool isLive = false;
        std::string type, scoreType;
        std::vector<GlobalPlayer> winners;
    };

    struct EventData {
        std::string endDate, startDate;
        std::vector<CommunityPlayer> players;
    };

    /// Boards by event name, in the order in which they arrived.
    using Communities = base::OrderedMap<std::string, EventData>;

    static constexpr int RATE_LIMIT = 60;

    static inline std::function<void(const std::vector<GlobalPlayer>&)> onGotGlobalCommunity;
    /// Every live event's board by its name; two events of one name keep the board that arrived last.
    static inline std::function<void(const Communities&)> onGotAllCommunities;

    /// Fetches the events of this game, then the global board and every live event's board.
    static void GetEventData();
    static void GetLeaderboardData(std::vector<Event> fromEvents);
};

}  // namespace TavraSDK::API::Leaderboard

namespace TavraSDK::API::Rewards {

/// A holder of the daily reward's data; nothing reads or writes it.
class DailyRewardAPI {
public:
    struct ServerData {
        int user = 0;
        std::string rvId;
        double rvReward = 0;
        bool claimed = false;
    };
    ServerData data;
};

}  // namespace TavraSDK::API::Rewards
