#pragma once

#include <string>

namespace TavraSDK::Auth {

/// The player's sign-in state, as the request layer reads it at each request. Sign-in fills it; the tokens are
/// secrets, kept in memory here and never logged.
class PlayerAPI {
public:
    static bool isLoggedIn() { return _isLoggedIn; }
    static void setLoggedIn(bool loggedIn) { _isLoggedIn = loggedIn; }

    /// The bearer of every request; empty before sign-in.
    static const std::string& accessToken() { return _accessToken; }
    static void setAccessToken(std::string token) { _accessToken = std::move(token); }
    static const std::string& refreshToken() { return _refreshToken; }
    static void setRefreshToken(std::string token) { _refreshToken = std::move(token); }

private:
    static inline bool _isLoggedIn = false;
    static inline std::string _accessToken;
    static inline std::string _refreshToken;
};

}  // namespace TavraSDK::Auth
