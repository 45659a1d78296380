#include <httplib.h>

#include "base/text/strings.h"
#include "device/files.h"
#include "device/folders.h"
#include "device/journal.h"
#include "engine/ui/label.h"
#include "sandbox/rewards/issued_codes.h"
#include "sdk/integrity.h"
#include "sdk/rewards_servers.h"
#include "support/services_test.h"

namespace sandbox {
namespace {

using sdk::IntegrityOutcome;

class RewardsStandInTest : public test::ServicesTest {
protected:
    std::optional<sdk::IntegrityAnswer> AskForToken(const std::string& nonce) {
        std::optional<sdk::IntegrityAnswer> answer;
        sdk::Get<sdk::IIntegrity>().RequestToken(nonce, 42, [&](sdk::IntegrityAnswer given) { answer = given; });
        EXPECT_FALSE(answer) << "in a later frame";
        RunUntil([&] { return answer.has_value(); });
        return answer;
    }
};

TEST_F(RewardsStandInTest, IssuesIntegrityTokensAsTheSettingsSay) {
    StartServices("consent: accept\nrewards: {integrity: {delay: 0}}");
    const std::optional<sdk::IntegrityAnswer> success = AskForToken("key-1");
    ASSERT_TRUE(success);
    EXPECT_EQ(success->outcome, IntegrityOutcome::Success);
    const std::optional<IssuedCodes::Grant> grant = IssuedCodes::Redeem(IssuedCodes::Kind::Integrity, success->token);
    ASSERT_TRUE(grant);
    EXPECT_EQ(grant->detail, "key-1");
    EXPECT_EQ(grant->subject, "test-device");

    for (const auto& [mode, outcome] :
         {std::pair("error", IntegrityOutcome::Error), std::pair("failure", IntegrityOutcome::Failure)}) {
        Relaunch(fmt::format("consent: accept\nrewards: {{integrity: {{mode: {}}}}}", mode));
        const std::optional<sdk::IntegrityAnswer> answer = AskForToken("key-2");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->outcome, outcome) << mode;
        EXPECT_EQ(answer->token, "");
        EXPECT_NE(answer->message, "");
    }
}

TEST_F(RewardsStandInTest, GivesAFreshGameServicesCodeEachTime) {
    StartServices("consent: accept\ngameServices: {automaticFailure: canceled}");
    sdk::IGameServices& services = sdk::Get<sdk::IGameServices>();
    std::optional<sdk::SignInStatus> status;
    services.Authenticate([&](sdk::SignInStatus given) { status = given; });
    RunUntil([&] { return status.has_value(); });
    std::vector<std::string> codes;
    for (int i = 0; i < 2; ++i)
        services.RequestServerSideAccess(true, [&](std::string code) { codes.push_back(code); });
    RunUntil([&] { return codes.size() == 2; });
    ASSERT_EQ(codes.size(), 2);
    EXPECT_NE(codes[0], codes[1]);
    EXPECT_TRUE(IssuedCodes::Redeem(IssuedCodes::Kind::GameServices, codes[0]));
    EXPECT_FALSE(IssuedCodes::Redeem(IssuedCodes::Kind::GameServices, codes[0]));

    Relaunch("consent: accept\ngameServices: {automaticSignIn: {outcome: fail}, automaticFailure: canceled}");
    status.reset();
    sdk::Get<sdk::IGameServices>().Authenticate([&](sdk::SignInStatus given) { status = given; });
    RunUntil([&] { return status.has_value(); });
    EXPECT_EQ(status, sdk::SignInStatus::Canceled);
}

TEST_F(RewardsStandInTest, MailsAPasscodeToTheInboxAndNamesOnlyTheInboxOnScreen) {
    StartServices();
    const std::string base = sdk::Get<sdk::IRewardsServers>().RewardsServer();
    EXPECT_TRUE(base.ends_with("/api/v1/"));
    EXPECT_TRUE(sdk::Get<sdk::IRewardsServers>().IdentityService().ends_with("/identity/"));
    httplib::Client client(base.substr(0, base.find('/', 7)));
    const auto reply =
        client.Post("/api/v1/auth/register", R"({"method":"tavraId","tavraId":"a@b.example"})", "application/json");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    ASSERT_EQ(device::Journal::Calls("rewardsServer", "passcodeSent").size(), 1);
    // The mail reaches the player's inbox in the data folder; the screen says where, without the code.
    const std::filesystem::path mailbox = device::Folders::data() / "mailbox.txt";
    ASSERT_TRUE(RunUntil([&] { return device::Files::Read(mailbox).has_value(); }));
    const std::string mail = *device::Files::Read(mailbox);
    ASSERT_TRUE(base::Contains(mail, "To: a@b.example")) << mail;
    const std::string marker = "Your passcode is ";
    const std::string passcode = mail.substr(mail.find(marker) + marker.size(), 5);
    const auto labels = [](std::string_view text) {
        return std::ranges::any_of(engine::Scene::FindComponents<engine::Label>(),
                                   [&](const auto& label) { return base::Contains(label->text, text); });
    };
    EXPECT_TRUE(RunUntil([&] { return labels("mailbox.txt"); }));
    EXPECT_FALSE(labels(passcode));
}

}  // namespace
}  // namespace sandbox
