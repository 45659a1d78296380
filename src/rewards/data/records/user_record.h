/*
 * Holds the signed-in player's account as last fetched, with display getters for bound screens.
 */
#pragma once

#include <string>

#include "rewards/data/server_data.h"

namespace TavraSDK {

/// The signed-in player, as "Users/Me" answers.
class User : public ServerGet {
public:
    static void Describe(base::TypeBuilder<User>& type);

    std::string GetRequestURL() const override { return "Users/Me"; }
    /// Two seconds while signed in, else none.
    int GetRateLimit() const override;

    // Meant for display: a float cannot hold every whole number above 16,777,216, so price checks
    // should compare `balance` itself.
    float Get_Balance() const { return static_cast<float>(balance); }
    // The active address is primaryEmail; a filled `email` alone does not count.
    const std::string& Get_ActiveEmail() const { return primaryEmail; }
    bool Get_HasActiveEmail() const { return !Get_ActiveEmail().empty(); }

    std::string id;
    double balance = 0;
    int timeZone = 0;
    bool claimedFirstLoot = false;
    std::string email;
    std::string primaryEmail;
    std::string name;
    std::string surname;
    std::string gmail;
    std::string facebook;
    std::string role;
};

}  // namespace TavraSDK
