/*
 * Ties the members of the sign-in and linking records to their JSON keys and builds the bodies
 * that are put together by hand. The texts given to Field are the keys ReadLeniently looks up, so
 * they must match the server's spelling exactly; a mismatch raises no error and leaves the member
 * at its default.
 */
#include "rewards/data/records/account_records.h"

#include "rewards/auth/player_api.h"
#include "rewards/settings/tavra_settings.h"

void OV_Login_Post::Describe(base::TypeBuilder<OV_Login_Post>& type) {
    type.Base<ServerPost>()
        .Field("code", &OV_Login_Post::code)
        .Field("gameId", &OV_Login_Post::gameId)
        .Field("integrityToken", &OV_Login_Post::integrityToken);
}

// The game id is taken from the settings at construction; a default-constructed post leaves it
// empty.
OV_Login_Post::OV_Login_Post(std::string googleToken, std::string integrityToken, bool isIntegrityLogin)
    : code(std::move(googleToken)),
      gameId(TavraSDK::Settings::TavraSettings::_GameID()),
      integrityToken(std::move(integrityToken)),
      isIntegrityLogin(isIntegrityLogin) {}

// The flag only selects the route. It is not among the described fields, and both logins describe
// the same three.
std::string OV_Login_Post::GetRequestURL() const {
    return isIntegrityLogin ? "auth/googlePlay/integrity" : "auth/googlePlay";
}

void OV_Login_Response::Describe(base::TypeBuilder<OV_Login_Response>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("accessToken", &OV_Login_Response::accessToken)
        .Field("refreshToken", &OV_Login_Response::refreshToken)
        .Field("url", &OV_Login_Response::url);
}

void UserTokens_Response::Describe(base::TypeBuilder<UserTokens_Response>& type) {
    type.Base<ServerDataBaseClass>()
        .Field("accessToken", &UserTokens_Response::accessToken)
        .Field("refreshToken", &UserTokens_Response::refreshToken);
}

base::Json RefreshAccessToken_Post::GetRequestBody() {
    base::Json body = base::Json::object();
    // Fetching the token here rather than in a constructor means a post created before the tokens
    // change still sends the current one.
    body["refreshToken"] = TavraSDK::Auth::PlayerAPI::refreshToken();
    return body;
}

void TokensGet::Describe(base::TypeBuilder<TokensGet>& type) {
    type.Base<ServerGet>()
        .Field("accessToken", &TokensGet::accessToken)
        .Field("refreshToken", &TokensGet::refreshToken);
}

void LinkAccountGet::Describe(base::TypeBuilder<LinkAccountGet>& type) {
    type.Base<ServerGet>().Field("link_url", &LinkAccountGet::link_url);
}

base::Json SingleValuePost::GetRequestBody() {
    base::Json body = base::Json::object();
    // `_key` is a view, so its text must outlive the post; the derived classes here pass literals.
    // RedeemCode_Post("AB12") yields {"code": "AB12"}.
    body[std::string(_key)] = _value;
    return body;
}

void LinkEmail_Post::Describe(base::TypeBuilder<LinkEmail_Post>& type) {
    type.Base<ServerPost>().Field("email", &LinkEmail_Post::email);
}

base::Json LinkEmail_Post::GetRequestBody() {
    base::Json body = base::Json::object();
    body["email"] = email;
    return body;
}

void GooglePlayQuery::Describe(base::TypeBuilder<GooglePlayQuery>& type) {
    type.Base<GetQuery>().Field("code", &GooglePlayQuery::code).Field("gameId", &GooglePlayQuery::gameId);
}

void RedirectLinkQuery::Describe(base::TypeBuilder<RedirectLinkQuery>& type) {
    type.Base<GetQuery>()
        .Field("redirect_link", &RedirectLinkQuery::redirect_link)
        .Field("userId", &RedirectLinkQuery::userId);
}
