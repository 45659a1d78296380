#pragma once

#include <string>
#include <vector>

#include "rewards/data/data_listener.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards_ui/screens/base_ui_screen.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace TavraSDK::UI {

/// The rewards entry on the game's screen: the profile box, the dashboard button and the Discord button, with coins
/// that fly to the balance when it grows.
class TavraUIHUD : public API::ServerDataListener<User> {
public:
    static void Describe(base::TypeBuilder<TavraUIHUD>& type);

    void RefreshUI();
    void RefreshDiscordUI();
    void GetReviewMode();
    void AddCoinsFX(base::Vec3 worldPos, int amountDisplayed);
    base::Routine AnimateCoin(base::Ref<engine::SceneObject> coin, float time, base::Ref<engine::SceneObject> target,
                              float height);

    static constexpr std::string_view LAST_BALANCE_KEY = "TavraSDK.lastBalance";
    static constexpr int MAX_COINS = 15;

    base::Ref<engine::SceneObject> panel;
    base::Ref<engine::Animator> profileBox;
    base::Ref<engine::Button> dashboardViewButton;
    base::Ref<engine::Button> discordButton;
    base::Ref<engine::SceneObject> gemUI;
    base::Ref<engine::SceneObject> gemTarget;

protected:
    void OnCreate() override;
    void OnRefresh(const base::Shared<User>& user) override;

private:
    void OpenDashboard();
    void OnPlayerLoggedIn();
    void OnPlayerLoginFailed();
};

/// The rewards dashboard: a screen with a tab bar. It opens only for a signed-in player outside review mode.
class TavraUIDashboard : public AnimatedUIScreen {
public:
    static void Describe(base::TypeBuilder<TavraUIDashboard>& type);

    void Show(bool instant) override;

    static inline base::Ref<TavraUIDashboard> instance;

protected:
    void OnCreate() override;
};

/// The dashboard's tab bar.
class TavraUITabs : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraUITabs>& type);

    enum class DashboardPages { QUESTS, EARN, PLAYER, RANK, SHOP };

    struct TavraTab {
        static void Describe(base::TypeBuilder<TavraTab>& type);

        DashboardPages type = DashboardPages::QUESTS;
        base::Ref<engine::SceneObject> selected;
        base::Ref<engine::Button> button;
        base::Ref<engine::SceneObject> panel;
        std::string remoteParam;
    };

    void SetTab(DashboardPages page);
    void SetQuestTab() { SetTab(DashboardPages::QUESTS); }
    void SetEarnTab() { SetTab(DashboardPages::EARN); }

    static constexpr std::string_view LAST_TAB_KEY = "TavraUI.lastTab";

    std::vector<TavraTab> tabs;
    int lastSelected = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override { SetTab(static_cast<DashboardPages>(lastSelected)); }

private:
    void Gate(int index);
};

/// Opens the rewards platform's web dashboard in the browser.
class TavraDashboardButton : public engine::Component {
public:
    static void Describe(base::TypeBuilder<TavraDashboardButton>& type);

    base::Ref<engine::Button> button;
    std::string url;

protected:
    void OnFirstFrame() override;
};

}  // namespace TavraSDK::UI
