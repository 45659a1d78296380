/*
 * Builds the request bodies for the rewards server's event, play-time and session posts, and turns
 * some of the answers into analytics parameters. A post's body is made when GetRequestBody is
 * called, so game id and score are read from the settings and preferences at that moment. The
 * session answer also supplies display texts and an icon, with fallbacks for a session that names
 * no game. The Describe functions register members under text names for reflection.
 */
#include "rewards/data/event_posts.h"

#include "base/log.h"
#include "base/text/number_text.h"
#include "device/preferences.h"
#include "engine/ui/raw_image.h"
#include "rewards/settings/tavra_settings.h"

namespace {

std::string EventTypeName(FireEvent_Post::EventType type) {
    // Every type other than JOIN_TWITTER is sent as PLAY_NATIVE_GAME, so a new enumerator needs
    // its own case here.
    return type == FireEvent_Post::EventType::JOIN_TWITTER ? "JOIN_TWITTER" : "PLAY_NATIVE_GAME";
}

}  // namespace

FireEvent_Post::FireEvent_Post(EventType eventType, sdk::EventParameters data, bool /*isDiscord*/)
    : eventType(eventType), parameters(std::move(data)) {}

// Only 32-bit integers and strings keep their JSON type; the other kinds are sent as text. An
// int32_t 5 becomes the number 5, while a 64-bit 5 becomes the string "5".
base::Json FireEvent_Post::ParameterValue(const sdk::EventValue& value) {
    return std::visit(
        [](const auto& v) -> base::Json {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<V, bool>) {
                return base::BoolText(v);
            } else if constexpr (std::is_floating_point_v<V>) {
                // Floating-point values are caught here so that they don't reach std::to_string
                // below, which would write 0.5 as "0.500000".
                return base::GeneralText(v);
            } else {
                return std::to_string(v);
            }
        },
        value);
}

base::Json FireEvent_Post::BuildBody(bool withData) {
    DontUseGameID();
    base::Json body = {{"type", EventTypeName(eventType)}};
    // The game id goes in first and later entries overwrite earlier ones with the same key, so an
    // event parameter named "gameId" replaces the one from the settings. Without data, the game id
    // is the only parameter.
    std::vector<StringData> list = {{.key = "gameId", .value = TavraSDK::Settings::TavraSettings::_GameID()}};
    if (withData) {
        for (const auto& [key, value] : parameters) list.push_back({.key = key, .value = value});
    }
    base::Json values = base::Json::object();
    for (const StringData& entry : list) values[entry.key] = ParameterValue(entry.value);
    body["parameters"] = std::move(values);
    body["category"] = "discord";
    return body;
}

// The body is built once, so the logged text and the returned request hold the same values.
base::Json FireEvent_Post::GetRequestBody() {
    base::Json body = BuildBody(true);
    // The parameters carry only event data, which holds no tokens.
    base::LogInfo("SENDING EVENT: {0} params: {1}", EventTypeName(eventType), base::ToText(body));
    return body;
}

base::Json UpdateGameTime_Post::GetRequestBody() {
    return {{"gameId", TavraSDK::Settings::TavraSettings::_GameID()},
            {"score", device::Preferences::GetInt("TavraSDK.leaderboardScore")}};
}

// Produces parameters whether or not the post succeeded. If the answer is not an object or lacks
// the total, the text of a null JSON value is used in its place.
std::optional<sdk::EventParameters> UpdateGameTime_Post::GetServerResponseEventData(bool /*success*/,
                                                                                    const base::Json& answer) const {
    const auto total = answer.is_object() ? answer.find("totalPlayTime") : answer.end();
    return sdk::EventParameters{
        {"gameId", TavraSDK::Settings::TavraSettings::_GameID()},
        {"totalPlayTime", base::ToText(answer.is_object() && total != answer.end() ? *total : base::Json())}};
}

void UserSessionStart_Response::Describe(base::TypeBuilder<UserSessionStart_Response>& type) {
    type.Base<ServerDataBaseClass>().Field("message", &UserSessionStart_Response::message);
}

std::string UserSession_Post::GetRequestURL() const {
    // Start and end share one post class; any state but End goes to the start address.
    return state == UserSessionState::End ? "userSession/end" : "userSession/start";
}

base::Json UserSession_Post::GetRequestBody() {
    DontUseGameID();
    return {{"gameId", game.GetID()}};
}

// The quoted names are independent of the C++ ones, so renaming a member leaves its registered
// name unchanged until the text is edited too.
void UserSessionEnd_Response::Describe(base::TypeBuilder<UserSessionEnd_Response>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("playTime", &UserSessionEnd_Response::playTime)
        .Field("pointsEarned", &UserSessionEnd_Response::pointsEarned)
        .Field("newBalance", &UserSessionEnd_Response::newBalance)
        .Field("game", &UserSessionEnd_Response::game)
        .Method("Get_GameNameString", &UserSessionEnd_Response::Get_GameNameString)
        .Method("Get_PlayTimeString", &UserSessionEnd_Response::Get_PlayTimeString)
        .Method("Get_PointEarnedString", &UserSessionEnd_Response::Get_PointEarnedString)
        .Method("AssignGameIcon", &UserSessionEnd_Response::AssignGameIcon);
}

// The game may be null, in which case a general name is shown.
std::string UserSessionEnd_Response::Get_GameNameString() const { return game ? game->name : "Instant Game"; }

void UserSessionEnd_Response::AssignGameIcon(engine::RawImage& rawImage) const {
    // Without a game the image keeps whatever it was showing.
    if (game) AssignTextureToRawImage(game->iconUrl, rawImage);
}

std::string UserSessionEnd_Response::Get_PlayTimeString() const { return base::TrimmedText(playTime, 2) + " minutes"; }

std::string UserSessionEnd_Response::Get_PointEarnedString() const { return base::TrimmedText(pointsEarned, 2); }

std::optional<sdk::EventParameters> EarnCoins_Post::GetServerResponseEventData(bool success,
                                                                               const base::Json& answer) const {
    // A failed post gives an empty parameter set, not an empty optional, and its answer is not
    // read.
    if (!success) return sdk::EventParameters{};
    const auto amount = answer.find("amount");
    return sdk::EventParameters{
        {"gameId", TavraSDK::Settings::TavraSettings::_GameID()},
        {"amount", amount != answer.end() && amount->is_number() ? amount->get<double>() : 0.0}};
}

void ServerPostPublicFieldsTests::Describe(base::TypeBuilder<ServerPostPublicFieldsTests>& type) {
    type.Base<ServerPost>()
        .Field("intValue", &ServerPostPublicFieldsTests::intValue)
        .Field("StringValue", &ServerPostPublicFieldsTests::StringValue)
        .Field("floatValue", &ServerPostPublicFieldsTests::floatValue);
}
