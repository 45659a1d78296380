/*
 * Turns the social client's raw answers into typed records. Each constructor first builds Result,
 * which parses the body into ResultDictionary, and then picks its own fields from there through
 * TextAt and TextsAt. A missing field or one of another kind becomes an empty value and not an
 * error.
 */
#include "service_layer/services/social/facebook_results.h"

#include "engine/render/texture.h"

namespace Tessel::Facebook {
namespace {

using base::Json;

/// The body when it is JSON of the same kind as `empty`, else that.
Json ParseAs(const std::string& body, Json empty) {
    Json json = base::TryParseJson(body);
    return json.type() == empty.type() ? std::move(json) : std::move(empty);
}

// A value that is not a string counts as missing: {"id": 42} gives "" for "id", not "42".
std::string TextAt(const Json& object, const char* key) {
    const Json value = object.value(key, Json());
    return value.is_string() ? value.get<std::string>() : "";
}

std::vector<std::string> TextsAt(const Json& object, const char* key) {
    std::vector<std::string> texts;
    for (const Json& item : object.value(key, Json::array())) {
        if (item.is_string()) texts.push_back(item);
    }
    return texts;
}

}  // namespace

Result::Result(const sdk::SocialAnswer& answer)
    : Error(answer.error),
      Cancelled(answer.cancelled),
      ResultDictionary(ParseAs(answer.body, Json::object())),
      RawResult(answer.body) {}

LoginResult::LoginResult(const sdk::SocialAnswer& answer)
    : Result(answer),
      AuthenticationTokenString(TextAt(ResultDictionary, "auth_token_string")),
      UserId(TextAt(ResultDictionary, "user_id")),
      AccessTokenString(TextAt(ResultDictionary, "access_token")),
      Permissions(TextsAt(ResultDictionary, "permissions")) {
    // Set in the body because IsLoggedIn is declared before AccessTokenString, which is not yet
    // built when the initializers reach it.
    IsLoggedIn = !AccessTokenString.empty();
    const Json expiry = ResultDictionary.value("expiration_timestamp", Json());
    // Seconds since 1970: 1700000000 becomes 2023-11-14 22:13:20. Without a number the time keeps
    // its default.
    if (expiry.is_number()) ExpirationTime = base::DateTime::FromUnixSeconds(expiry.get<double>());
}

GraphApiResult::GraphApiResult(const sdk::SocialAnswer& answer)
    : Result(answer), ResultList(ParseAs(answer.body, Json::array())), Texture(engine::Texture::Decode(answer.body)) {}

ShareResult::ShareResult(const sdk::SocialAnswer& answer) : Result(answer), PostId(TextAt(ResultDictionary, "id")) {}

InviteResult::InviteResult(const sdk::SocialAnswer& answer)
    : Result(answer), RequestId(TextAt(ResultDictionary, "request")), Recipients(TextsAt(ResultDictionary, "to")) {}

}  // namespace Tessel::Facebook
