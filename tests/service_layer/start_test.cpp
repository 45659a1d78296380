/*
 * These tests follow the start of the services across launches: the consent question, the
 * configuration patch delivered by remote config, and the delayed calls of the engine host. A
 * patch is applied when it is fetched and also stored, as a file with its checksum in the
 * preferences, so that the next launch has it before any fetch ends. Most tests therefore reach a
 * known state in a first launch, alter what is stored or served, and relaunch. Checks made
 * directly after a launch see the stored state, and those made after some time see what the fetch
 * brought.
 */
#include "device/files.h"
#include "device/journal.h"
#include "device/preferences.h"
#include "service_layer/config/config.h"
#include "service_layer/config/config_tools.h"
#include "service_layer/core/core.h"
#include "service_layer/services/consent/i_consent_service.h"
#include "service_layer/services/host/i_engine_host_service.h"
#include "support/services_test.h"

namespace Tessel {
namespace {

using device::Journal;
using device::Preferences;
using testing::ElementsAre;

// The fixture does not start the services itself, because each test chooses how consent is
// answered.
class Consent : public test::ServicesTest {
protected:
    static constexpr const char* QUESTION = "YOUR PRIVACY";

    /// What analytics has been told about collecting, oldest first.
    static std::vector<bool> Collection() {
        std::vector<bool> switches;
        for (const base::Json& args : Journal::Calls("analytics", "setConsent")) switches.push_back(args.at("enabled"));
        return switches;
    }

    // The dialog takes some frames to appear, so the button is awaited before it is tapped. The
    // question must be gone within a second of the answer, so the method can be used again for a
    // later dialog.
    void Answer(std::string_view button) {
        ASSERT_TRUE(RunUntil([&] { return ui.CanTap(button); }));
        EXPECT_TRUE(ui.Shows(QUESTION));
        ui.Tap(button);
        RunFor(1);
        EXPECT_FALSE(ui.Shows(QUESTION));
    }
};

TEST_F(Consent, IsAskedForOnTheFirstLaunchOnlyAndADenialSwitchesCollectionOff) {
    StartServices("consent: ask");
    RunFor(1);
    // Analytics hears nothing before the answer, not even that collecting is off.
    EXPECT_THAT(Collection(), ElementsAre());
    Answer("Deny");
    EXPECT_THAT(Collection(), ElementsAre(false));

    Relaunch("consent: ask");
    RunFor(1);
    // The stored denial counts as an answer, so the question does not return.
    EXPECT_FALSE(ui.Shows(QUESTION));
    EXPECT_THAT(Collection(), ElementsAre(false));
}

TEST_F(Consent, CanBeWithdrawnLater) {
    StartServices("consent: ask");
    Answer("Accept");
    // The question comes up again although it was answered, and the new answer is passed on after
    // the old one.
    Core::GetService<Privacy::IConsentService>()->OpenConsentManagementAsync();
    Answer("Deny");
    EXPECT_THAT(Collection(), ElementsAre(true, false));
}

class RemotePatch : public test::ServicesTest {
protected:
    static constexpr const char* PACKAGED_NAME = "Yumora";
    static constexpr const char* PATCH = R"({"facebook": {"displayName": "Patched"}})";

    static std::string Name() {
        return Core::Config()->GetPropertyTree("facebook")->GetProperty("displayName")->Value();
    }
    // The patch stands in single quotes, so the double quotes of its JSON need no escaping, but it
    // must not contain a single quote itself.
    static std::string Serving(std::string_view patch) {
        return fmt::format("{{consent: accept, remote: {{CORE_CONFIG_DIFF: '{}'}}}}", patch);
    }
    static std::filesystem::path PatchFile() {
        return FileUtility::GetGlobalPathToFile(ConfigTools::LAST_PATCH_FILENAME, ConfigTools::CONFIG_TARGET_DIRECTORY);
    }

    // Every test begins with the patch fetched, applied and stored. The first check shows that the
    // start itself used the packaged name, so the change can only come from the fetch.
    void SetUp() override {
        StartServices(Serving(PATCH));
        ASSERT_EQ(Name(), PACKAGED_NAME);
        ASSERT_TRUE(RunUntil([] { return Name() == "Patched"; }));
    }
};

TEST_F(RemotePatch, SurvivesARestartUntilAnEmptyObjectUndoesIt) {
    // An empty remote value means that there is no new patch, so the stored one stays, both at the
    // start and after the fetch has ended.
    Relaunch(Serving(""));
    EXPECT_EQ(Name(), "Patched");
    RunFor(1);
    EXPECT_EQ(Name(), "Patched");

    // An empty object is a patch that changes nothing. It replaces the stored one, which takes the
    // name back to the packaged value.
    Relaunch(Serving("{}"));
    RunFor(1);
    EXPECT_EQ(Name(), PACKAGED_NAME);
    // One more launch without a remote patch shows that the undoing was stored too.
    Relaunch(Serving(""));
    EXPECT_EQ(Name(), PACKAGED_NAME);
}

TEST_F(RemotePatch, IsDiscardedWhenDamagedAndTheStartGoesOn) {
    // Twenty bytes end in the middle of the JSON, as a write that broke off would leave it.
    std::filesystem::resize_file(PatchFile(), 20);
    Relaunch(Serving(""));
    EXPECT_TRUE(RunUntil(&Core::IsInitialized));
    EXPECT_EQ(Name(), PACKAGED_NAME);
    EXPECT_FALSE(std::filesystem::exists(PatchFile()));
    // The file and its stored checksum go together, so neither is left to speak for a patch that
    // is not there.
    EXPECT_EQ(Preferences::GetString(ConfigTools::LAST_PATCH_ID_KEY), "");
}

TEST_F(RemotePatch, IsDiscardedWhenThePackagedConfigurationChanges) {
    // The stored hash no longer matches the packaged file, which is how an update of the game
    // looks to the next start.
    Preferences::SetString(ConfigTools::PATCHED_CONFIG_HASH_KEY, "of an older build");
    Relaunch(Serving(""));
    EXPECT_EQ(Name(), PACKAGED_NAME);
    // The start has renewed the hash, so a patch stored from now on is not discarded again.
    EXPECT_TRUE(ConfigTools::IsConfigFileUnchanged());
}

TEST_F(RemotePatch, ThatCannotBeSavedAppliesButIsNotRememberedAsStored) {
    std::filesystem::remove(PatchFile());
    // A folder with something in it now has the name of the patch file, so the file cannot be
    // written there.
    std::filesystem::create_directories(PatchFile() / "obstacle");
    ConfigTools::ApplyPatch(R"({"facebook": {"displayName": "Unsaved"}})", true);
    EXPECT_EQ(log.TakeErrors("Could not save patch"), 1);
    EXPECT_EQ(Name(), "Unsaved");
    // The checksum is still that of the last patch that was saved, while the unsaved one applies
    // to this session only.
    EXPECT_EQ(Preferences::GetString(ConfigTools::LAST_PATCH_ID_KEY), ConfigTools::GetChecksum(PATCH));
}

TEST_F(RemotePatch, IsAwaitedByTheStartWhateverBecomesOfTheFetch) {
    // The switch is itself delivered as a stored patch, so each relaunch in the loop finds it
    // before it has to decide whether to wait.
    ConfigTools::ApplyPatch(R"({"servicesFacade": {"waitForRemoteConfig": true}})", true);
    for (const char* behaviour : {"fetch: {outcome: fail}", "unreadable: true", "fetch: {delay: 1}"}) {
        SCOPED_TRACE(behaviour);
        Relaunch(fmt::format("{{consent: accept, remoteConfig: {{{}}}}}", behaviour));
        // Each start is held up at first and must still finish, even when the fetch brings nothing
        // usable.
        EXPECT_FALSE(Core::IsInitialized());
        EXPECT_TRUE(RunUntil(&Core::IsInitialized));
    }
    // Three launches give two errors, because a fetch that is merely slow is not a failure.
    EXPECT_EQ(log.TakeErrors("Downloading Firebase Remote Config failed."), 2);
}

using Host = test::ServicesTest;

TEST_F(Host, RunsDelayedCallsOnceUnlessCancelledOrNegative) {
    StartServices();
    const auto host = Core::EngineHost();
    std::string calls;
    // A delay of zero still means a later frame: nothing may run inside InvokeAfter, as the empty
    // text below shows.
    host->InvokeAfter([&] { calls += "next "; }, 0);
    host->InvokeAfter([&] { calls += "later "; }, 0.5f);
    host->InvokeAfter([&] { calls += "negative "; }, -1);
    host->CancelInvokeAfter(host->InvokeAfter([&] { calls += "cancelled "; }, 0.1f));
    EXPECT_EQ(calls, "");
    Step(2);
    EXPECT_EQ(calls, "next ");
    // By now all the delays have passed, so the cancelled and the negative call would have shown
    // up. That "next" stands there once shows that calls do not repeat.
    RunFor(1);
    EXPECT_EQ(calls, "next later ");
}

}  // namespace
}  // namespace Tessel
