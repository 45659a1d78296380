#pragma once

#include <string>

#include "rewards/data/server_data.h"

// The sign-in and account-linking exchanges. Their answers carry tokens, which are never logged.

/// The game-services login, or with `isIntegrityLogin` the move of an attested player to a game-services account.
class OV_Login_Post : public ServerPost {
public:
    static void Describe(base::TypeBuilder<OV_Login_Post>& type);

    OV_Login_Post() = default;
    OV_Login_Post(std::string googleToken, std::string integrityToken, bool isIntegrityLogin);

    std::string GetRequestURL() const override;

    std::string code;  ///< The game-services server auth code.
    std::string gameId;
    std::string integrityToken;

private:
    bool isIntegrityLogin = false;
};

class OV_Login_Response : public ServerDataBaseClass {
public:
    static void Describe(base::TypeBuilder<OV_Login_Response>& type);

    bool HasUrl() const { return !url.empty(); }

    std::string accessToken;
    std::string refreshToken;
    std::string url;
};

class UserTokens_Response : public ServerDataBaseClass {
public:
    static void Describe(base::TypeBuilder<UserTokens_Response>& type);

    std::string accessToken;
    std::string refreshToken;
};

class RefreshAccessToken_Post : public ServerPost {
public:
    std::string GetRequestURL() const override { return "users/refreshToken"; }
    /// {"refreshToken": the stored refresh token}, read as the body is built.
    base::Json GetRequestBody() override;
};

/// A GET whose answer is a pair of tokens.
class TokensGet : public ServerGet {
public:
    static void Describe(base::TypeBuilder<TokensGet>& type);

    std::string accessToken;
    std::string refreshToken;
};

class GooglePlayGet : public TokensGet {
public:
    std::string GetRequestURL() const override { return "auth/googlePlay"; }
};

class GooglePlayTestGet : public TokensGet {
public:
    std::string GetRequestURL() const override { return "auth/googlePlay/test"; }
};

/// A GET whose answer is a page to open for linking an account.
class LinkAccountGet : public ServerGet {
public:
    static void Describe(base::TypeBuilder<LinkAccountGet>& type);

    std::string link_url;
};

class LinkAccountFacebook : public LinkAccountGet {
public:
    std::string GetRequestURL() const override { return "auth/facebook"; }
};

class LinkAccountGmail : public LinkAccountGet {
public:
    std::string GetRequestURL() const override { return "auth/google"; }
};

/// A post whose body is one text under one key, held privately.
class SingleValuePost : public ServerPost {
public:
    SingleValuePost(std::string_view key, std::string value) : _key(key), _value(std::move(value)) {}
    base::Json GetRequestBody() override;

private:
    std::string_view _key;
    std::string _value;
};

class FirebaseAuth_Post : public SingleValuePost {
public:
    FirebaseAuth_Post() : FirebaseAuth_Post("", false) {}
    FirebaseAuth_Post(std::string token, bool isLogin) : SingleValuePost("token", std::move(token)), isLogin(isLogin) {}
    std::string GetRequestURL() const override { return isLogin ? "auth/login" : "auth/link"; }

private:
    bool isLogin;
};

class LinkEmail_Post : public ServerPost {
public:
    static void Describe(base::TypeBuilder<LinkEmail_Post>& type);

    LinkEmail_Post() = default;
    explicit LinkEmail_Post(std::string email) : email(std::move(email)) {}
    std::string GetRequestURL() const override { return "linking/email"; }
    base::Json GetRequestBody() override;

    std::string email;
};

class RequestWalletLink_Post : public SingleValuePost {
public:
    RequestWalletLink_Post() : RequestWalletLink_Post("") {}
    explicit RequestWalletLink_Post(std::string email) : SingleValuePost("email", std::move(email)) {}
    std::string GetRequestURL() const override { return "requestWalletLink"; }
};

class RedeemCode_Post : public SingleValuePost {
public:
    RedeemCode_Post() : RedeemCode_Post("") {}
    explicit RedeemCode_Post(std::string code) : SingleValuePost("code", std::move(code)) {}
    std::string GetRequestURL() const override { return "redeem/verify"; }
};

/// The query of a game-services code; no record uses it by default.
class GooglePlayQuery : public GetQuery {
public:
    static void Describe(base::TypeBuilder<GooglePlayQuery>& type);

    std::string code;
    std::string gameId;
};

class RedirectLinkQuery : public GetQuery {
public:
    static void Describe(base::TypeBuilder<RedirectLinkQuery>& type);

    std::string redirect_link;
    std::string userId;
};
