/*
 * Holds the permission names for a login and the records handed to callbacks when the social
 * client answers. Each record is built in one step from the client's answer and owns its data, and
 * the derived ones add fields read from the parsed body.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/json.h"
#include "sdk/social_sdk.h"

namespace engine {
// A declaration is enough for the shared pointer below; code that uses the picture needs the full
// header.
class Texture;
}

namespace Tessel::Facebook {

struct FacebookLoginPermissions {
    static constexpr const char* EMAIL = "email";
    static constexpr const char* GAMING_PROFILE = "gaming_profile";
    static constexpr const char* GAMING_USER_PICTURE = "gaming_user_picture";
    static constexpr const char* PUBLIC_PROFILE = "public_profile";
    static constexpr const char* USER_AGE_RANGE = "user_age_range";
    static constexpr const char* USER_BIRTHDAY = "user_birthday";
    static constexpr const char* USER_FRIENDS = "user_friends";
    static constexpr const char* USER_GENDER = "user_gender";
    static constexpr const char* USER_HOMETOWN = "user_hometown";
    static constexpr const char* USER_LINK = "user_link";
    static constexpr const char* USER_LOCATION = "user_location";
    static constexpr const char* USER_MESSENGER_CONTACT = "user_messenger_contact";
};

// Error and Cancelled are copied from the answer whatever the body holds, so check them before
// relying on the parsed fields.
struct Result {
    explicit Result(const sdk::SocialAnswer& answer);

    std::string Error;
    bool Cancelled = false;
    base::Json ResultDictionary;  ///< Empty unless the answer is a JSON object.
    // The body as received, kept even when it does not parse.
    std::string RawResult;
};

struct LoginResult : Result {
    explicit LoginResult(const sdk::SocialAnswer& answer);

    // True when the answer carried a non-empty access token; Error and Cancelled play no part in
    // it.
    bool IsLoggedIn = false;
    std::string AuthenticationTokenString;
    std::string UserId;
    std::string AccessTokenString;
    base::DateTime ExpirationTime;  ///< UTC.
    std::vector<std::string> Permissions;
};

// The same body is tried as an object, as a list and as a picture. For [1,2] ResultList has two
// items and ResultDictionary is empty.
struct GraphApiResult : Result {
    explicit GraphApiResult(const sdk::SocialAnswer& answer);

    base::Json ResultList;                  ///< Empty unless the answer is a JSON array.
    base::Shared<engine::Texture> Texture;  ///< Empty unless the answer is a picture.
};

struct ShareResult : Result {
    explicit ShareResult(const sdk::SocialAnswer& answer);

    std::string PostId;
};

struct InviteResult : Result {
    explicit InviteResult(const sdk::SocialAnswer& answer);

    std::string RequestId;
    std::vector<std::string> Recipients;
};

}  // namespace Tessel::Facebook
