#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "rewards/leaderboard/leaderboard_api.h"

namespace engine {
class Button;
class Label;
class Sprite;
class UiImage;
}  // namespace engine

namespace TavraSDK::UI {

/// One row of the leaderboard's table.
struct TavraUILeaderboardMetaData {
    std::string username;
    int sat = 0;
    /// Empty for the platform currency.
    std::string scoreType;
};

/// A row of the table: position, name and score, with the currency's icon or the other score's.
class TavraUILeaderboardEntry : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUILeaderboardEntry>& type);

    void Setup(const std::string& username, int score, int position, const std::string& scoreType);
    void Refresh();

    base::Ref<engine::Label> posTXT;
    base::Ref<engine::Label> usernameTXT;
    base::Ref<engine::Label> satsTXT;
    base::Ref<engine::SceneObject> satIcon;
    base::Ref<engine::SceneObject> scoreIcon;

    std::string username;
    std::string scoreType;
    int sats = 0;
    int pos = 0;
};

/// The table of one board: rows copied from a template that lies outside the row parent.
class TavraUILeaderboard : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUILeaderboard>& type);

    /// Replaces every row by one per value, in order, numbered from 1.
    void GenerateLeaderboard(const std::vector<TavraUILeaderboardMetaData>& rows);

    base::Ref<engine::SceneObject> leaderboardParent;
    base::Ref<TavraUILeaderboardEntry> leaderboardEntry;
    /// Shown in place of rows while a board has none, as an event's before it starts.
    base::Ref<engine::SceneObject> emptyNote;
};

/// A button of the community row, which picks the board that the table shows.
class UICommunity : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UICommunity>& type);

    /// Raised by a press, with the community's name.
    static inline base::Event<const std::string&> onClicked;

    void Setup(const std::string& name, bool selected);
    void OnClick();
    /// Takes the selected look when `communityKey` is this button's.
    void OnClicked(const std::string& communityKey);
    const std::string& Key() const { return _key; }

    std::vector<base::Ref<engine::Label>> compName;
    base::Shared<engine::Sprite> buttonActive;
    base::Shared<engine::Sprite> buttonInactive;
    base::Ref<engine::SceneObject> textSelected;
    base::Ref<engine::SceneObject> textNotSelected;
    base::Ref<engine::UiImage> image;
    base::Ref<engine::Button> button;

protected:
    void OnCreate() override;
    void OnDispose() override;

private:
    void SetLook(bool selected);

    std::string _key;
};

/// The RANK page of the dashboard: the global board of KRIL earned and one board for each live event of this game,
/// picked by a row of community buttons, with an event's countdown. It loads at most once in 70 s of game time.
class TavraUIRankSection : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUIRankSection>& type);

    using GlobalPlayer = API::Leaderboard::LeaderboardAPI::GlobalPlayer;
    using EventData = API::Leaderboard::LeaderboardAPI::EventData;
    using Communities = API::Leaderboard::LeaderboardAPI::Communities;

    static constexpr std::string_view GLOBAL = "Global";
    static constexpr std::string_view UNNAMED = "Unnamed User";
    static constexpr std::string_view COUNTDOWN_ID = "timeRemaining";
    static constexpr float RELOAD_SECONDS = 70;

    void GetCommunityData();
    void OnCommunityClicked(const std::string& communityKey);
    /// Shows the time to the start or to the end, and runs again every second.
    void CalculateTimeRemaining(const std::string& startDateString, const std::string& endDateString);
    void OnGotGlobalCommunity(const std::vector<GlobalPlayer>* players);
    void OnGotAllCommunities(const Communities& events);

    base::Ref<TavraUILeaderboard> leaderboard;
    base::Ref<engine::SceneObject> loadingIcon;
    base::Ref<engine::Label> scoreType;
    base::Ref<engine::SceneObject> endsIn;
    base::Ref<engine::Label> endInCounter;
    base::Ref<engine::SceneObject> communityParent;
    base::Ref<UICommunity> communityTemplate;

    std::vector<base::Ref<UICommunity>> uICommunities;
    std::vector<GlobalPlayer> cachedGlobalPlayers;
    Communities cachedCommunities;
    float lastUpdateTime = 0;  ///< Game time of the last load; 0 for never.

protected:
    void OnCreate() override;
    void OnActivate() override { GetCommunityData(); }
    void OnDispose() override;

private:
    void AddCommunity(const std::string& name);
};

}  // namespace TavraSDK::UI
