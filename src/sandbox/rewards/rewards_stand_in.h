#pragma once

#include <memory>

#include "sandbox/rewards/rewards_server.h"
#include "sandbox/sandbox_settings.h"
#include "sdk/integrity.h"
#include "sdk/rewards_servers.h"

namespace sandbox {

/// The rewards platform: its server and the identity service on a local server that starts when it is first needed,
/// with its state in rewards_server.db in the data folder, and device integrity.
class RewardsStandIn : public StandIn, public sdk::IRewardsServers, public sdk::IIntegrity {
public:
    static constexpr const char* STATE_FILE = "rewards_server.db";

    explicit RewardsStandIn(const SandboxSettings& settings);
    ~RewardsStandIn() override;

    std::string RewardsServer() override { return Server().rewardsAddress(); }
    std::string IdentityService() override { return Server().identityAddress(); }
    void RequestToken(const std::string& nonce, int64_t cloudProjectNumber,
                      base::Action<sdk::IntegrityAnswer> answered) override;

private:
    sandbox::RewardsServer& Server();
    void ShowPasscode(const std::string& email, const std::string& passcode);
    void VisitProviderPage(const std::string& url);
    /// Adds a mail to mailbox.txt in the data folder, the player's inbox.
    void Mail(const std::string& to, const std::string& subject, const std::string& text);

    const RewardsSettings& _settings;
    base::Ref<RewardsStandIn> _self;
    std::unique_ptr<sandbox::RewardsServer> _server;
};

}  // namespace sandbox
