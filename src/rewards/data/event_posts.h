#pragma once

#include <string>

#include "base/log.h"
#include "rewards/data/records/game_records.h"
#include "rewards/data/server_data.h"
#include "sdk/event_parameters.h"

// What the player does, reported to the rewards server.

/// The echo of a rewards analytics event to "userEvents". The event's name is not sent, and "category" is always
/// "discord".
class FireEvent_Post : public ServerPost {
public:
    enum class EventType { JOIN_TWITTER = 0, PLAY_NATIVE_GAME = 1 };

    /// One parameter while the body is built.
    struct StringData {
        std::string key;
        sdk::EventValue value;
    };

    FireEvent_Post() = default;
    FireEvent_Post(EventType eventType, sdk::EventParameters data, bool isDiscord);

    std::string GetRequestURL() const override { return "userEvents"; }
    /// {"type", "parameters": {"gameId", the data...}, "category": "discord"}, without a top-level "gameId".
    base::Json GetRequestBody() override;

    EventType eventType = EventType::PLAY_NATIVE_GAME;
    sdk::EventParameters parameters;

protected:
    /// A 32-bit whole number as a number, anything else as its text.
    static base::Json ParameterValue(const sdk::EventValue& value);
    /// The body with the event's data, or without it.
    base::Json BuildBody(bool withData);
};

/// The same post, with "parameters" holding the JSON text of a value.
template <class T>
class FireEventPost : public FireEvent_Post {
public:
    FireEventPost() = default;
    FireEventPost(EventType eventType, T data) : FireEvent_Post(eventType, {}, false), data(std::move(data)) {}

    base::Json GetRequestBody() override {
        base::Json body = BuildBody(false);
        body["parameters"] = base::ToText(base::ToJson(data));
        base::LogInfo("Checking Parametered JSON:{}", body.dump(4));
        return body;
    }

    T data;
};

/// The play-time report with the pending score.
class UpdateGameTime_Post : public ServerPost {
public:
    std::string GetRequestURL() const override { return "updatePlayTime"; }
    /// {"gameId", "score": the pending score}.
    base::Json GetRequestBody() override;
    std::string GetServerResponseEventName() const override { return "updatePlayTime"; }
    std::optional<sdk::EventParameters> GetServerResponseEventData(bool success,
                                                                   const base::Json& answer) const override;
};

class UserSessionStart_Response : public ServerDataBaseClass {
public:
    static void Describe(base::TypeBuilder<UserSessionStart_Response>& type);

    std::string message;
};

/// A session of another platform game begins or ends.
class UserSession_Post : public ServerPost {
public:
    enum class UserSessionState { Start = 0, End = 1 };

    UserSession_Post() = default;
    UserSession_Post(TavraSDK::GameData game, UserSessionState state) : game(std::move(game)), state(state) {}

    /// "userSession/" and the state's name in lower case.
    std::string GetRequestURL() const override;
    /// {"gameId": the played game's id}, in place of the settings' game id.
    base::Json GetRequestBody() override;

private:
    TavraSDK::GameData game;
    UserSessionState state = UserSessionState::Start;
};

/// What a session earned.
class UserSessionEnd_Response : public ServerDataBaseClass {
public:
    static void Describe(base::TypeBuilder<UserSessionEnd_Response>& type);

    /// The game's name; "Instant Game" when the answer names no game.
    std::string Get_GameNameString() const;
    /// "0.##" and " minutes".
    std::string Get_PlayTimeString() const;
    /// "0.##".
    std::string Get_PointEarnedString() const;
    /// Shows the game's icon on the raw image; nothing when the answer names no game.
    void AssignGameIcon(engine::RawImage& rawImage) const;

    float playTime = 0;  ///< Minutes.
    float pointsEarned = 0;
    float newBalance = 0;
    std::optional<TavraSDK::GameData> game;
};

/// The guarded earn of platform currency: signed by a key from "earn/request".
class EarnCoins_Post : public ServerPostSigned {
public:
    std::string GetRequestURL() const override { return "earn"; }
    base::Json GetRequestBody() override { return GameId(); }
    std::string GetServerResponseEventName() const override { return "Earn"; }
    std::optional<sdk::EventParameters> GetServerResponseEventData(bool success,
                                                                   const base::Json& answer) const override;
};

class OfferwallReward_Post : public ServerPost {
public:
    OfferwallReward_Post() = default;
    explicit OfferwallReward_Post(TavraSDK::GameData game) : Game(std::move(game)) {}

    std::string GetRequestURL() const override { return "getOfferwallReward"; }
    /// {"gameId": the rewarding game's id}, which the sender keeps.
    base::Json GetRequestBody() override { return {{"gameId", Game.GetID()}}; }

private:
    TavraSDK::GameData Game;
};

/// A test of the default body.
class ServerPostPublicFieldsTests : public ServerPost {
public:
    static void Describe(base::TypeBuilder<ServerPostPublicFieldsTests>& type);

    std::string GetRequestURL() const override { return "TestPost"; }

    int intValue = 0;
    std::string StringValue;
    float floatValue = 0;
};
