/*
 * Drives the rewards display in the game: the HUD with its coin effect, the dashboard screen, its
 * tabs and its link buttons. Remote values decide whether the HUD panel, the Discord button and
 * the gated tabs are visible; a value that has not arrived is asked for again after a delay.
 * Sign-in events switch the HUD button between the dashboard and the login screen. A new user
 * record makes the HUD compare the balance with the stored one and send coins flying for the gain.
 */
#include "rewards_ui/dashboard/dashboard.h"

#include <cmath>
#include <numbers>

#include "base/platform.h"
#include "base/random.h"
#include "base/reflection/type_builder.h"
#include "base/text/number_text.h"
#include "device/links.h"
#include "device/preferences.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "rewards/settings/tavra_settings.h"
#include "rewards_ui/dashboard/remote_gate.h"
#include "rewards_ui/player/player_widgets.h"
#include "rewards_ui/screens/later.h"
#include "rewards_ui/sign_in.h"
#include "rewards_ui/sign_in/tavra_ui_login.h"

namespace TavraSDK::UI {
void TavraUIHUD::Describe(base::TypeBuilder<TavraUIHUD>& type) {
    type.Base<API::ServerDataListener<User>>()
        .Field("panel", &TavraUIHUD::panel)
        .Field("profileBox", &TavraUIHUD::profileBox)
        .Field("dashboardViewButton", &TavraUIHUD::dashboardViewButton)
        .Field("discordButton", &TavraUIHUD::discordButton)
        .Field("gemUI", &TavraUIHUD::gemUI)
        .Field("gemTarget", &TavraUIHUD::gemTarget);
}

void TavraUIHUD::OnCreate() {
    // Both calls start their own retries, so the panel and the Discord button appear
    // independently, each when its value has arrived.
    RefreshUI();
    RefreshDiscordUI();
    SignIn::onFailedLogin.Add(this, [this] { OnPlayerLoginFailed(); });
    SignIn::onLoggedIn.Add(this, [this] { OnPlayerLoggedIn(); });
    TavraUIDashboardAvatarController::onPlayingIncentive.Add(this, [this] {
        if (profileBox) profileBox->Play("ShowIncentive");
    });
    dashboardViewButton->onClick.Add(this, [this] { OpenDashboard(); });
    ServerDataListener<User>::OnCreate();
}

void TavraUIHUD::OpenDashboard() {
    if (TavraUIDashboard::instance) TavraUIDashboard::instance->Show(true);
}

void TavraUIHUD::OnPlayerLoggedIn() {
    // Clears first, because adding alone would leave the login screen's handler in place and one
    // click would open both. Handlers that other code put on this button are lost as well.
    dashboardViewButton->onClick.Clear();
    dashboardViewButton->onClick.Add(this, [this] { OpenDashboard(); });
}

void TavraUIHUD::OnPlayerLoginFailed() {
    dashboardViewButton->onClick.Clear();
    dashboardViewButton->onClick.Add(this, [] {
        if (TavraUILogin::instance) TavraUILogin::instance->Show(false);
    });
}

void TavraUIHUD::RefreshUI() {
    // Hidden until the remote value is known. In the editor the panel is left as the scene has it,
    // whatever the value.
    if (!base::Platform::isEditor()) panel->SetActive(false);
    const auto [found, value] = RemoteGate::Read("SHOW_TAVRA_UI");
    if (!found)
        return Later(
            *this, [this] { RefreshUI(); }, 3);
    if (!base::Platform::isEditor()) panel->SetActive(RemoteGate::ReadsTrue(value));
    // Runs after the panel may have been shown, as the line above could undo what an earlier
    // review check has hidden. RefreshDiscordUI ends the same way for its button.
    GetReviewMode();
}

void TavraUIHUD::RefreshDiscordUI() {
    if (!discordButton) return;
    if (!base::Platform::isEditor()) discordButton->object().SetActive(false);
    const auto [found, value] = RemoteGate::Read("SHOW_DISCORD_UI");
    if (!found)
        return Later(
            *this, [this] { RefreshDiscordUI(); }, 3);
    if (!base::Platform::isEditor()) discordButton->object().SetActive(RemoteGate::ReadsTrue(value));
    GetReviewMode();
}

// Can hide but never shows, so it may run repeatedly and in any order with other checks. It keeps
// asking until the remote values are ready and REVIEW_MODE is among them.
void TavraUIHUD::GetReviewMode() {
    const auto [found, value] = RemoteGate::Read("REVIEW_MODE");
    if (!RemoteGate::IsReady() || !found)
        return Later(
            *this, [this] { GetReviewMode(); }, 1);
    if (RemoteGate::IsUnderReview(value) && !base::Platform::isEditor()) {
        panel->SetActive(false);
        if (discordButton) discordButton->object().SetActive(false);
    }
}

// Plays coins for the balance gained since the last stored one. From 100 to 103.5 the difference
// is 3, so up to three coins fly and 103.5 is stored. A gain below 1 returns before storing, so
// small gains add up: 0.4 shows nothing, and 0.7 more makes 1.1 and one coin.
void TavraUIHUD::OnRefresh(const base::Shared<User>& user) {
    // Within what a player can hold, so that neither the difference nor the balance kept for the next one is infinite.
    const auto balance = static_cast<float>(base::ShownAmount(user->balance));
    const auto lastBalance = static_cast<float>(base::ShownAmount(device::Preferences::GetFloat(LAST_BALANCE_KEY, 0)));
    const float difference = std::floor(balance - lastBalance);
    if (difference < 1) return;
    const auto camera = engine::Camera::main();
    // A point ten units in front of the camera, or the origin when there is no camera.
    const base::Vec3 point = camera ? camera->object().position() + camera->object().forward() * 10.0f : base::Vec3(0);
    // The cap is applied before the cast, since converting a float too large for an int is
    // undefined.
    AddCoinsFX(point, static_cast<int>(std::min(difference, static_cast<float>(MAX_COINS))));
    device::Preferences::SetFloat(LAST_BALANCE_KEY, balance);
}

// Spawns the coins one after another, 0.1 apart: three coins start at 0, 0.1 and 0.2. Nothing is
// spawned while the panel is hidden.
void TavraUIHUD::AddCoinsFX(base::Vec3 worldPos, int amountDisplayed) {
    if (!panel->activeInHierarchy()) return;
    for (int i = 0; i < amountDisplayed; ++i) {
        Later(
            *this,
            [this, worldPos] {
                const auto coin = engine::Instantiate(gemUI, base::Ref<engine::SceneObject>(&object()));
                coin->GetOrAddComponent<engine::RectTransform>();
                // Looked up anew, as this runs later than the call and the camera may have changed
                // or gone.
                const auto camera = engine::Camera::main();
                const base::Vec3 at =
                    camera ? camera->WorldToScreenPoint(worldPos + base::Random::InsideUnitSphere() * 0.3f)
                           : base::Vec3(0);
                coin->setPosition({at.x, at.y, 0});
                coin->setLocalScale(base::Vec3(base::Random::Range(0.7f, 1.0f)));
                coin->setLocalEulerAngles({0, 0, static_cast<float>(base::Random::Range(-60, 59))});
                coin->SetActive(true);
                // Random flight time and arc height keep the coins from moving as one.
                Start(AnimateCoin(coin, base::Random::Range(0.7f, 1.4f), gemTarget, base::Random::Range(0.0f, 150.0f)));
            },
            static_cast<float>(i) * 0.1f);
    }
}

// Moves the coin in an arc to the target and then destroys it. `time` must be above zero because
// it divides the elapsed time. The coin must exist at the start, where its position is read.
base::Routine TavraUIHUD::AnimateCoin(base::Ref<engine::SceneObject> coin, float time,
                                      base::Ref<engine::SceneObject> target, float height) {
    const base::Vec3 start = coin->position();
    float elapsed = 0;
    float t = 0;
    while (t < 1) {
        // Checked in each round, since either object may have been destroyed during the wait for
        // the next frame.
        if (!coin || !target) co_return;
        const float along = std::clamp(t, 0.0f, 1.0f);
        // A straight line plus a sine bump: halfway, sin(pi / 2) is 1 and the coin is lifted by
        // the full `height`, while at both ends the lift is zero. The target's position is read
        // each frame, so the coin follows a target that moves.
        coin->setPosition(glm::mix(start, target->position(), along) +
                          base::UP * (std::sin(along * std::numbers::pi_v<float>) * height));
        elapsed += engine::Time::deltaTime();
        t = elapsed / time;
        co_await engine::EndOfFrame();
    }
    // The loop can end right after a wait without reaching its own check, so the coin is tested
    // once more.
    if (!coin) co_return;
    if (target) coin->setPosition(target->position());
    coin->Destroy();
}

void TavraUIDashboard::Describe(base::TypeBuilder<TavraUIDashboard>& type) { type.Base<AnimatedUIScreen>(); }

void TavraUIDashboard::OnCreate() {
    instance = this;
    AnimatedUIScreen::OnCreate();
}

void TavraUIDashboard::Show(bool instant) {
    // The request to show is dropped, not kept for later: after signing in, the player has to open
    // the dashboard again.
    if (!SignIn::isLoggedIn() || Settings::TavraSettings::reviewMode) return;
    AnimatedUIScreen::Show(instant);
}

void TavraUITabs::TavraTab::Describe(base::TypeBuilder<TavraTab>& type) {
    type.Field("type", &TavraTab::type)
        .Field("selected", &TavraTab::selected)
        .Field("button", &TavraTab::button)
        .Field("panel", &TavraTab::panel)
        .Field("remoteParam", &TavraTab::remoteParam);
}

void TavraUITabs::Describe(base::TypeBuilder<TavraUITabs>& type) {
    // The scene passes the page as a plain number, which is cast without a range check.
    type.Field("tabs", &TavraUITabs::tabs)
        .Method("SetTab", [](TavraUITabs& tabs, int page) { tabs.SetTab(static_cast<DashboardPages>(page)); })
        .Method("SetQuestTab", &TavraUITabs::SetQuestTab)
        .Method("SetEarnTab", &TavraUITabs::SetEarnTab);
}

void TavraUITabs::OnCreate() {
    lastSelected = device::Preferences::GetInt(LAST_TAB_KEY, 0);
    for (int index = 0; index < static_cast<int>(tabs.size()); ++index) {
        // The page is copied for the click handler, so the handler does not depend on the loop or
        // on the tab's place in the vector.
        const DashboardPages page = tabs[index].type;
        tabs[index].button->onClick.Add(this, [this, page] { SetTab(page); });
        Gate(index);
    }
}

// Shows the parts of the matching tab and hides those of the others; either part may be missing. A
// page that no tab has hides them all.
void TavraUITabs::SetTab(DashboardPages page) {
    for (const TavraTab& tab : tabs) {
        if (tab.selected) tab.selected->SetActive(tab.type == page);
        if (tab.panel) tab.panel->SetActive(tab.type == page);
    }
}

// Keeps a tab's button hidden until its remote value arrives. It takes an index and not a
// reference, because the retry runs later and looks the tab up again. A tab without a
// `remoteParam` is not gated and keeps its button as it is.
void TavraUITabs::Gate(int index) {
    const TavraTab& tab = tabs[index];
    if (tab.remoteParam.empty()) return;
    tab.button->object().SetActive(false);
    const auto [found, value] = RemoteGate::Read(tab.remoteParam);
    if (!found)
        return Later(
            *this, [this, index] { Gate(index); }, 3);
    // The text must be exactly "true"; "True" leaves the button hidden. Developer mode shows the
    // button for any value, but still after the value has been found.
    tab.button->object().SetActive(value == "true" || Settings::TavraSettings::_DevMode());
}

void TavraDashboardButton::Describe(base::TypeBuilder<TavraDashboardButton>& type) {
    type.Field("button", &TavraDashboardButton::button).Field("url", &TavraDashboardButton::url);
}

void TavraDashboardButton::OnFirstFrame() {
    // `url` is read at the click, so a later change to it takes effect.
    button->onClick.Add(this, [this] { device::Links::Open(url); });
}

}  // namespace TavraSDK::UI
