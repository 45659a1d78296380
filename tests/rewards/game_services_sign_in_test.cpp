/*
 * Checks how the automatic sign-in at start and the one on request work together, and which
 * failure reason each reports to analytics. A test starts the services with a configured outcome
 * for each sign-in, lets time run so that the answers arrive, and then reads the logged events
 * from the device journal. The fixture writes the settings first, since they name the handler that
 * the events go through.
 */
#include "device/journal.h"
#include "rewards/bridge/host_handlers.h"
#include "support/services_test.h"

namespace TavraSDK {
namespace {

/// The reason of each analytics event of that name, in order.
std::vector<std::string> Reasons(std::string_view event) {
    std::vector<std::string> reasons;
    for (const base::Json& args : device::Journal::Calls("analytics", "logEvent")) {
        // An event without a reason still adds an empty entry, so the length of the list is the
        // number of events.
        if (args.at("name") == event) reasons.push_back(args.at("parameters").value("reason", ""));
    }
    return reasons;
}

class GameServicesSignInTest : public test::ServicesTest {
protected:
    GameServicesSignInTest() {
        WriteAsset("TavraSDK/TavraSettings.yaml",
                   "TavraSettings: {gameID: g1, firebaseManager: {lastSelectedScriptName: QZRemoteConfigsHandler}}");
    }

    /// Signs in as the rewards client does, and gives the answer.
    std::optional<bool> LogIn() {
        // Stays empty if no answer comes within the second, which differs from a refusal, and a
        // comparison with false then fails.
        std::optional<bool> answer;
        PlayGamesManager().LoginGooglePlayGames([&](bool success) { answer = success; });
        RunFor(1);
        return answer;
    }
};

/// What the stand-in's two sign-ins fail with, and the reasons that the two events must give.
struct Failures {
    std::string automatic, manual;
};

class GameServicesFailureTest : public GameServicesSignInTest, public testing::WithParamInterface<Failures> {};

TEST_P(GameServicesFailureTest, EachFailureReportsTheStatusThatItFailedWith) {
    // The configuration spells the statuses differently from the events: Canceled becomes
    // canceled, and anything else internalError.
    const auto yaml = [](const std::string& status) { return status == "Canceled" ? "canceled" : "internalError"; };
    StartServices(
        fmt::format("consent: accept\ngameServices: {{automaticSignIn: {{outcome: fail}}, "
                    "manualSignIn: {{outcome: fail}}, automaticFailure: {}, manualFailure: {}}}",
                    yaml(GetParam().automatic), yaml(GetParam().manual)));
    // The automatic sign-in fails by itself in this time, before the player's request.
    RunFor(1);
    EXPECT_EQ(LogIn(), false);
    // Comparing whole lists also proves that each sign-in reported once.
    EXPECT_EQ(Reasons("Play_Games_Auto_Client_Failed"), std::vector<std::string>{GetParam().automatic});
    EXPECT_EQ(Reasons("Play_Games_Manual_Client_Failed"), std::vector<std::string>{GetParam().manual});
}

// The two mixed pairs would show one sign-in reporting the other's status, which the equal pair
// cannot.
INSTANTIATE_TEST_SUITE_P(Statuses, GameServicesFailureTest,
                         testing::Values(Failures{"InternalError", "InternalError"},
                                         Failures{"Canceled", "InternalError"}, Failures{"InternalError", "Canceled"}));

TEST_F(GameServicesSignInTest, ASignInAskedForBeforeTheStartsAnswerWaitsForIt) {
    StartServices("consent: accept\ngameServices: {automaticSignIn: {outcome: fail, delay: 3}}");
    std::optional<bool> answer;
    // Asked while the automatic attempt still has three seconds to go, so the answer has to be
    // held back until that one ends.
    PlayGamesManager().LoginGooglePlayGames([&](bool success) { answer = success; });
    EXPECT_TRUE(Reasons("Play_Games_Auto_Client_Failed").empty()) << "no answer yet";
    RunFor(4);
    // Only the automatic sign-in is set to fail, so the one on request follows it and succeeds.
    EXPECT_EQ(answer, true) << "the player signs in when asked";
    EXPECT_EQ(Reasons("Play_Games_Auto_Client_Failed"), std::vector<std::string>{"InternalError"});
    EXPECT_TRUE(Reasons("Play_Games_Manual_Client_Failed").empty());
    // A repeated request is answered from the existing sign-in and starts no new automatic attempt
    // that could log a failure.
    EXPECT_EQ(LogIn(), true);
    EXPECT_EQ(Reasons("Play_Games_Auto_Client_Failed").size(), 1) << "signed in already";
}

}  // namespace
}  // namespace TavraSDK
