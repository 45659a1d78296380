#pragma once

#include <string>

#include "device/http.h"
#include "device/preferences.h"
#include "engine/assets/scene_loader.h"
#include "engine/ui/scroll_view.h"
#include "holegame/hole_game.h"
#include "rewards/auth/player_api.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards/data/user_data_manager.h"
#include "rewards/web/connection_manager.h"
#include "rewards_ui/onboarding/onboarding_manager.h"
#include "sdk/rewards_servers.h"
#include "support/services_test.h"
#include "support/test_server.h"

namespace TavraSDK::UI::test {

/// The real game at its menu, with a loopback rewards server in place of the stand-in.
class RewardsUiTest : public ::test::ServicesTest {
protected:
    /// With `tutorialDone`, the dashboard's tutorial counts as seen, so that it covers nothing that a test taps.
    explicit RewardsUiTest(bool tutorialDone = true) {
        HoleGame::ConnectToFrameworks();
        StartServices();
        if (tutorialDone) device::Preferences::SetInt(onBoardingManager::COMPLETED_KEY, 1);
        // In place of the stand-in before the game starts, whose sign-in would let the player in.
        standInServers = sdk::Find<sdk::IRewardsServers>();
        sdk::Provide<sdk::IRewardsServers>(&servers);
        engine::SceneLoader::Load("scenes/main");
        // The network keeps up with these frames, as it does on a phone: the watchdog's first probe, which this server
        // does not answer, has failed before the menu's sign-in prompt is made. Its failure arriving later would show
        // that prompt over the rewards entry.
        Await([] { return false; }, 2);
        ui.Tap("Play");
        RunFor(1);
    }

    /// Gives the stand-in back its clients before this server goes: the game's quit, still to come, sends the
    /// player's time there.
    ~RewardsUiTest() override { sdk::Provide<sdk::IRewardsServers>(standInServers); }

    /// Signs the player in with this record as theirs, and has it fetched. From then on the sign-in takes each
    /// fetched record of the player, as it does after a real sign-in.
    void SignInAs(const std::string& userJson) {
        ConnectionManager::setConnectedWifi(true);
        ConnectionManager::setConnectedApi(true);
        Auth::PlayerAPI::setLoggedIn(true);
        if (!std::exchange(_followsUser, true)) {
            API::UserDataManager::ListenForData<User>(nullptr, [](bool, const base::Shared<User>& user) {
                Auth::PlayerAPI::OnRefresh({{"id", user->id}, {"role", user->role}}, user);
            });
        }
        Serve(userJson);
    }
    /// Answers the next fetch of the player's record with this one, and has it fetched once the rate limit allows.
    void Serve(const std::string& userJson) {
        server.On("/api/v1/Users/Me", {.body = userJson});
        if (API::UserDataManager::HasData<User>()) RunFor(User().GetRateLimit() + 0.1);
        bool fetched = false;
        API::UserDataManager::RefreshData<User>(0, [&](bool success, const base::Shared<User>&) { fetched = success; });
        Await([&] { return fetched; });
        RunFor(0.05);
    }

    /// Steps frame by frame, letting the network keep up with the simulated clock, until `condition` holds.
    bool Await(const std::function<bool()>& condition, double seconds = 10) {
        for (int frames = static_cast<int>(seconds / ::test::FRAME_SECONDS); frames > 0; --frames) {
            if (condition()) return true;
            device::Http::WaitUntilIdle(10);
            Step();
        }
        return condition();
    }

    /// Runs the simulated clock for `seconds`, waiting for the network before each frame: an answer comes in the frame
    /// after its request, however slowly the machine answers.
    void RunWithNetwork(double seconds) {
        Await([] { return false; }, seconds);
    }

    /// Scrolls `target` into its list's view, as a player would, and taps it.
    void TapInView(engine::SceneObject& target) {
        if (const auto view = target.GetComponentInParent<engine::ScrollView>()) view->CenterOn(target);
        RunFor(0.1);
        ui.TapAt(engine::UiDriver::Locate(target));
    }

    struct Servers : base::Object, sdk::IRewardsServers {
        explicit Servers(::test::TestServer& server) : server(server) {}
        std::string RewardsServer() override { return server.Url("/api/v1/"); }
        std::string IdentityService() override { return server.Url("/identity/"); }
        ::test::TestServer& server;
    };

    ::test::TestServer server;
    Servers servers{server};
    base::Ref<sdk::IRewardsServers> standInServers;

private:
    bool _followsUser = false;
};

}  // namespace TavraSDK::UI::test
