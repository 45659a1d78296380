/*
 * Shows the leaderboards: one button per community, the rows of the chosen board and a countdown
 * to its start or end. GetCommunityData rebuilds the buttons and requests the data; the two API
 * callbacks fill the caches, and a click then draws from those caches without a new request.
 * Clicks travel through UICommunity's onClicked event, which both the section and the buttons
 * listen to. TavraUILeaderboard turns the prepared rows into entries and knows nothing of
 * communities.
 */
#include "rewards_ui/leaderboard/rank_section.h"

#include "base/date_time.h"
#include "base/reflection/type_builder.h"
#include "base/text/format.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/timing/invoker.h"
#include "rewards_ui/screens/later.h"

namespace TavraSDK::UI {
namespace {

using API::Leaderboard::LeaderboardAPI;

std::string Validated(const std::string& name) {
    return name.empty() ? std::string(TavraUIRankSection::UNNAMED) : name;
}

/// Whole days, hours and minutes from now to `utc`, none when it has passed.
base::TimeSpan Until(base::DateTime utc) {
    // Clamped at zero, so callers need only test for a span above zero to know that the moment is
    // still ahead.
    const base::TimeSpan span = utc - base::DateTime::UtcNow();
    return span < base::TimeSpan() ? base::TimeSpan() : span;
}

/// `pattern` with the span's days, hours and minutes.
std::string Countdown(std::string_view pattern, base::TimeSpan span) {
    return base::Format(pattern, span.days(), span.hours(), span.minutes());
}

}  // namespace

void TavraUILeaderboardEntry::Describe(base::TypeBuilder<TavraUILeaderboardEntry>& type) {
    type.Field("posTXT", &TavraUILeaderboardEntry::posTXT)
        .Field("usernameTXT", &TavraUILeaderboardEntry::usernameTXT)
        .Field("satsTXT", &TavraUILeaderboardEntry::satsTXT)
        .Field("satIcon", &TavraUILeaderboardEntry::satIcon)
        .Field("scoreIcon", &TavraUILeaderboardEntry::scoreIcon);
}

void TavraUILeaderboardEntry::Setup(const std::string& name, int score, int position, const std::string& type) {
    username = name;
    sats = score;
    pos = position;
    scoreType = type;
    Refresh();
}

void TavraUILeaderboardEntry::Refresh() {
    // Other players chose their names: a tag in one is shown as it was typed.
    usernameTXT->richText = false;
    usernameTXT->text = username;
    satsTXT->text = fmt::format("{}", sats);
    posTXT->text = fmt::format("{}", pos);
    // Exactly one icon shows: an empty score type, as in the rows of the global board, picks
    // satIcon, and any other type picks scoreIcon.
    satIcon->SetActive(scoreType.empty());
    scoreIcon->SetActive(!scoreType.empty());
}

void TavraUILeaderboard::Describe(base::TypeBuilder<TavraUILeaderboard>& type) {
    type.Field("leaderboardParent", &TavraUILeaderboard::leaderboardParent)
        .Field("leaderboardEntry", &TavraUILeaderboard::leaderboardEntry)
        .Field("emptyNote", &TavraUILeaderboard::emptyNote);
}

// Rows are numbered from 1 in the order given, with no sorting and no shared places: two equal
// scores at the top get 1 and 2. An empty list clears the board and shows the note, if there is
// one.
void TavraUILeaderboard::GenerateLeaderboard(const std::vector<TavraUILeaderboardMetaData>& rows) {
    for (const auto& child : leaderboardParent->children()) child->Destroy();
    if (emptyNote) emptyNote->SetActive(rows.empty());
    int position = 0;
    for (const TavraUILeaderboardMetaData& row : rows) {
        const auto entry = engine::Instantiate(leaderboardEntry, leaderboardParent);
        entry->Setup(row.username, row.sat, ++position, row.scoreType);
    }
}

void UICommunity::Describe(base::TypeBuilder<UICommunity>& type) {
    type.Field("compName", &UICommunity::compName)
        .Field("buttonActive", &UICommunity::buttonActive)
        .Field("buttonInactive", &UICommunity::buttonInactive)
        .Field("textSelected", &UICommunity::textSelected)
        .Field("textNotSelected", &UICommunity::textNotSelected)
        .Method("OnClick", &UICommunity::OnClick);
}

// onClicked is shared by the buttons, so each one hears a click on any of them and sets its look
// by comparing keys; that is how the previously selected button loses its selected look.
void UICommunity::OnCreate() {
    onClicked.Add(this, [this](const std::string& key) { OnClicked(key); });
}

void UICommunity::OnDispose() {
    if (button) button->onClick.Clear();
}

void UICommunity::Setup(const std::string& name, bool selected) {
    for (const auto& label : compName) {
        if (label) label->text = name;
    }
    image = GetComponent<engine::UiImage>();
    button = GetComponent<engine::Button>();
    // Cleared first, so that setting the same button up again leaves one click handler and one
    // raise per click.
    button->onClick.Clear();
    button->onClick.Add(this, [this] { OnClick(); });
    _key = name;
    SetLook(selected);
}

void UICommunity::OnClick() {
    // A copy: the handlers may rebuild the buttons, this one included.
    const std::string key = _key;
    onClicked.Raise(key);
}

void UICommunity::OnClicked(const std::string& communityKey) { SetLook(communityKey == _key); }

void UICommunity::SetLook(bool selected) {
    if (image) image->sprite = selected ? buttonActive : buttonInactive;
    if (textSelected) textSelected->SetActive(selected);
    if (textNotSelected) textNotSelected->SetActive(!selected);
}

void TavraUIRankSection::Describe(base::TypeBuilder<TavraUIRankSection>& type) {
    type.Field("loadingIcon", &TavraUIRankSection::loadingIcon)
        .Field("scoreType", &TavraUIRankSection::scoreType)
        .Field("endsIn", &TavraUIRankSection::endsIn)
        .Field("endInCounter", &TavraUIRankSection::endInCounter)
        .Field("communityParent", &TavraUIRankSection::communityParent)
        .Field("communityTemplate", &TavraUIRankSection::communityTemplate)
        .Method("GetCommunityData", &TavraUIRankSection::GetCommunityData);
}

void TavraUIRankSection::OnCreate() {
    leaderboard = GetComponent<TavraUILeaderboard>();
    UICommunity::onClicked.Add(this, [this](const std::string& key) { OnCommunityClicked(key); });
    // The API's callbacks are assigned, not added, so a section created later takes them over from
    // an earlier one. OnDispose empties them.
    LeaderboardAPI::onGotGlobalCommunity =
        base::WhileAlive(this, [this](const std::vector<GlobalPlayer>& players) { OnGotGlobalCommunity(&players); });
    LeaderboardAPI::onGotAllCommunities =
        base::WhileAlive(this, [this](const Communities& events) { OnGotAllCommunities(events); });
}

void TavraUIRankSection::OnDispose() {
    LeaderboardAPI::onGotGlobalCommunity = nullptr;
    LeaderboardAPI::onGotAllCommunities = nullptr;
}

void TavraUIRankSection::GetCommunityData() {
    // A lastUpdateTime of zero means that nothing has been requested yet. After that, calls within
    // RELOAD_SECONDS of the last request return early and leave buttons and board as they are.
    if (lastUpdateTime != 0 && engine::Time::time() - lastUpdateTime <= RELOAD_SECONDS) return;
    endsIn->SetActive(false);
    loadingIcon->SetActive(true);
    for (const auto& child : communityParent->children()) child->Destroy();
    for (const auto& community : std::exchange(uICommunities, {})) {
        if (community) community->object().Destroy();
    }
    // Added before the request, so that the global button comes ahead of those that
    // OnGotAllCommunities adds from the answer.
    AddCommunity(std::string(GLOBAL));
    LeaderboardAPI::GetEventData();
    lastUpdateTime = engine::Time::time();
}

void TavraUIRankSection::AddCommunity(const std::string& name) {
    const auto community = engine::Instantiate(communityTemplate, communityParent);
    // The global board is the one shown first, so its button alone looks selected.
    community->Setup(name, name == GLOBAL);
    uICommunities.push_back(community);
}

// Null leaves the cache and the board alone. Otherwise the global board is drawn at once by
// calling OnCommunityClicked directly; onClicked is not raised, so the buttons keep their looks.
void TavraUIRankSection::OnGotGlobalCommunity(const std::vector<GlobalPlayer>* players) {
    if (!players) return;
    cachedGlobalPlayers.clear();
    for (const GlobalPlayer& player : *players)
        cachedGlobalPlayers.push_back({Validated(player.playerName), player.krilAmount});
    loadingIcon->SetActive(false);
    OnCommunityClicked(std::string(GLOBAL));
}

// Keeps the events for later clicks and adds one button per event, whose name is also the key that
// finds the event again. The board is not redrawn here.
void TavraUIRankSection::OnGotAllCommunities(const Communities& events) {
    cachedCommunities = events;
    for (const auto& [name, event] : cachedCommunities) AddCommunity(name);
    loadingIcon->SetActive(false);
}

void TavraUIRankSection::OnCommunityClicked(const std::string& communityKey) {
    std::vector<TavraUILeaderboardMetaData> rows;
    if (communityKey == GLOBAL) {
        for (const GlobalPlayer& player : cachedGlobalPlayers)
            rows.push_back({Validated(player.playerName), player.krilAmount, ""});
        scoreType->text = "Total KRIL";
        endsIn->SetActive(false);
        return leaderboard->GenerateLeaderboard(rows);
    }
    const EventData* event = cachedCommunities.Find(communityKey);
    // An unknown key leaves the current board and countdown untouched.
    if (!event) return;
    // The heading takes its score type from the first player, so it can only be set when there is
    // one.
    if (!event->players.empty()) {
        scoreType->text = "Total " + event->players.front().scoreType;
        for (const auto& player : event->players)
            rows.push_back({Validated(player.playerName), player.scoreAmount, player.scoreType});
    }
    if (!event->endDate.empty()) {
        endsIn->SetActive(true);
        // Copies: the cache may be replaced while the countdown runs.
        CalculateTimeRemaining(std::string(event->startDate), std::string(event->endDate));
    } else {
        endsIn->SetActive(false);
    }
    leaderboard->GenerateLeaderboard(rows);
}

// Cancels the pending pass, writes the label and schedules itself again a second later. All events
// share COUNTDOWN_ID, so choosing another one ends the previous countdown; without the cancel, two
// could write to the same label in turn.
void TavraUIRankSection::CalculateTimeRemaining(const std::string& startDateString, const std::string& endDateString) {
    QAL::CInvoker::CancelInvoke(COUNTDOWN_ID);
    const auto again = [this, startDateString, endDateString] {
        CalculateTimeRemaining(startDateString, endDateString);
    };
    const auto start = base::DateTime::TryParse(startDateString);
    // An unreadable start date returns before anything is scheduled, so the countdown does not
    // repeat.
    if (!start) return;
    Later(*this, again, 1, std::string(COUNTDOWN_ID));
    if (const base::TimeSpan span = Until(start->ToUtc()); span > base::TimeSpan()) {
        endInCounter->text = Countdown("Starts in: {0:D2}d {1:D2}h {2:D2}m", span);
        return;
    }
    const auto end = base::DateTime::TryParse(endDateString);
    if (!end) {
        endInCounter->text = "error";
        return;
    }
    Later(*this, again, 1, std::string(COUNTDOWN_ID));
    // In the last minute, say with 30 seconds left, the label reads "Ends in: 00d 00h 00m";
    // "Ended" appears only once the span has reached zero.
    const base::TimeSpan span = Until(end->ToUtc());
    endInCounter->text = span > base::TimeSpan() ? Countdown("Ends in: {0:D2}d {1:D2}h {2:D2}m", span) : "Ended";
}

}  // namespace TavraSDK::UI
