#pragma once

#include <string>

#include "base/future.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards_ui/screens/base_ui_screen.h"

namespace engine {
class Button;
class Label;
class Slider;
}  // namespace engine

namespace TavraSDK::UI {

/// The Discord mission: play a number of minutes today to unlock a reward code, which the screen fetches and lets
/// the player copy. Its sign-in button opens the community's invite; coming back to the game opens the screen again.
class ScreenDiscordSignIn : public AnimatedUIScreen {
public:
    static void Describe(base::TypeBuilder<ScreenDiscordSignIn>& type);

    static constexpr std::string_view LAST_RESET_KEY = "TavraSDK.discordLastResetTime";
    static constexpr std::string_view LOADING = "loading...";
    static constexpr int NEW_DAY_RATE_LIMIT = 1;
    static constexpr int CODE_RATE_LIMIT = 5;
    static constexpr float CODE_RETRY_SECONDS = 6;

    /// Always animated, whatever `instant` says; reloads the mission.
    void Show(bool instant) override;
    /// Zeroes the daily play-time counters when the server's day has turned since the last check. Always true.
    static base::Future<bool> RefreshNewDay();
    base::Routine getEventData();
    void GetCode();
    void OnClickSignIn();
    void OnClickCopy();

    static std::string lastResetTimeString();
    static void setLastResetTimeString(const std::string& text);

    static inline base::Ref<ScreenDiscordSignIn> instance;
    /// The player left for the invite link.
    static inline bool wentToDiscord = false;

    base::Ref<engine::Button> Verifybutton;
    base::Ref<engine::Button> copybutton;
    base::Ref<engine::Slider> progressSlider;
    base::Ref<engine::SceneObject> inProgressSetup;
    base::Ref<engine::SceneObject> redeemSetup;
    base::Ref<engine::SceneObject> claimedSetup;
    base::Ref<engine::SceneObject> flameSetup;
    base::Ref<engine::SceneObject> loadingSetup;
    base::Ref<engine::SceneObject> codeSetup;
    base::Ref<engine::SceneObject> codeLockedSetup;
    base::Ref<engine::SceneObject> codeUnLockedSetup;
    base::Ref<engine::Label> codeText;
    base::Ref<engine::Label> maxTimeText;
    base::Ref<engine::Label> copyText;
    base::Ref<engine::Label> descriptionText;
    /// The community's invite link.
    std::string inviteUrl;

protected:
    void OnCreate() override;
    void OnDispose() override;
    void OnFocusChanged(bool focused) override;
    void OnPauseChanged(bool paused) override;

private:
    void ShowMissions(const std::vector<EventData>& missions);
    void CameBack();

    /// A code has arrived for this opening: only then does the copy button copy.
    bool _hasCode = false;
};

/// A row of one Discord mission. No screen builds these rows.
class UIDiscordTaskItem : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIDiscordTaskItem>& type);

    void Refresh(const EventData& mission);

    base::Ref<engine::Label> description;
    std::vector<base::Ref<engine::Label>> flameReward;
    base::Ref<engine::Button> claimButton;
    base::Ref<engine::SceneObject> canClaimSetup;
    base::Ref<engine::SceneObject> cannotClaimSetup;
    base::Event<> onClickClaim;

protected:
    void OnCreate() override;
};

}  // namespace TavraSDK::UI
