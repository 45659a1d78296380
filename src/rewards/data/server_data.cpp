/*
 * Carries out what records share: announcing requests, wiring buttons, echoing answers to
 * analytics and building query text and bodies. Queries and bodies come from walking the fields
 * registered in Describe, so a field missing there is never sent by these defaults.
 */
#include "rewards/data/server_data.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/text/strings.h"
#include "base/text/url.h"
#include "engine/ui/button.h"
#include "rewards/data/record_reading.h"
#include "rewards/settings/tavra_settings.h"

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 can be as plain char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void ServerDataBaseClass::Buffer(const base::TypeInfo& type) {
    if (!type.IsA(base::TypeOf<ServerDataBaseClass>())) return;
    if (!type.createObject) {
        base::LogError("Cannot Buffer Type: {0}, Create default constructor in this class", type.fullName);
        return;
    }
    // The record lives only until this function returns, so OnBuffer listeners must not keep the
    // reference.
    const std::unique_ptr<base::Object> object = type.createObject();
    if (auto* record = dynamic_cast<ServerDataBaseClass*>(object.get())) OnBuffer.Raise(*record);
}

void ServerDataBaseClass::SubscribeButtonToEvent(engine::Button& button, base::Action<> action,
                                                 bool /*removeAllOtherListeners*/) {
    button.onClick.Clear();
    button.onClick.Add(std::move(action));
}

bool ServerData::TrackServerResponseEvent(bool success, const base::Json& answer) const {
    const std::string name = GetServerResponseEventName();
    if (name.empty()) return false;
    const std::optional<sdk::EventParameters> data = GetServerResponseEventData(success, answer);
    // No parameters means no event, while an empty map passes and sends an event without any.
    if (!data) return false;

    sdk::EventParameters lowered;
    for (const auto& [key, value] : *data) {
        // Only text values are lower-cased, so "AB12" is sent as "ab12"; numbers and other kinds
        // pass unchanged.
        if (const auto* text = std::get_if<std::string>(&value)) {
            lowered.Set(Lower(key), Lower(*text));
        } else {
            lowered.Set(Lower(key), value);
        }
    }
    const auto settings = TavraSDK::Settings::TavraSettings::instance();
    const auto analytics = settings ? settings->firebaseManager.GetInstance() : nullptr;
    if (!analytics) {
        base::LogWarning("No analytics handler takes the rewards event '{}'", name);
        return false;
    }
    analytics->TrackEvent(Lower(name), lowered, false);
    return true;
}

std::string GetQuery::GetAsUrl() const {
    const base::Value value = base::ValueOf(const_cast<GetQuery&>(*this));
    std::vector<std::string> parts;
    for (const base::FieldInfo& field : value.type->fields) {
        // Fields with the values page 2 and size 10 become "page=2&size=10". Only the value is
        // escaped, so field names must already be fit for an address.
        parts.push_back(field.name + "=" + base::EncodeQueryValue(TavraSDK::API::TextForm(value.Field(field))));
    }
    return base::Join(parts, "&");
}

base::Json ServerPost::GetRequestBody() {
    const base::Value value = base::ValueOf(*this);
    base::Json body = base::Json::object();
    for (const base::FieldInfo& field : value.type->fields) {
        // Each value is sent in its text form, numbers included. Override this method for a body
        // that needs real JSON types or nesting.
        body[field.name] = TavraSDK::API::TextForm(value.Field(field));
    }
    return body;
}

base::Json ServerPost::GameId() {
    base::Json body = base::Json::object();
    body["gameId"] = TavraSDK::Settings::TavraSettings::_GameID();
    return body;
}

base::Json ServerGetSignerBase::Sign(base::Json body) const {
    body["signature"] = key ? base::Json(*key) : base::Json(nullptr);
    const auto gameId = body.find("gameId");
    // A game id already in the body is kept; one that is absent, null or an empty string is
    // replaced. The type is tested before get, which would throw on a value that is not text.
    if (gameId == body.end() || gameId->is_null() || (gameId->is_string() && gameId->get<std::string>().empty())) {
        body["gameId"] = TavraSDK::Settings::TavraSettings::_GameID();
    }
    return body;
}
