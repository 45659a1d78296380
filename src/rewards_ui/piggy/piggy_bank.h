#pragma once

#include <string>
#include <vector>

#include "base/math/curve.h"
#include "rewards/data/data_listener.h"
#include "rewards/data/records/dashboard_records.h"
#include "rewards_ui/screens/base_ui_screen.h"

namespace engine {
class Button;
class Label;
class RawImage;
class RectTransform;
class RenderTexture;
class Slider;
class Sprite;
class UiImage;
}  // namespace engine

namespace TavraSDK::UI {

class PiggyBankBreaker;

/// The share of one filling that the bank holds: the play time done of the total, which the public settings give (60
/// minutes when they give none).
double PiggyFilledFraction(const PiggyBankGet& bank);

/// The piggy bank on the dashboard: how much play is still needed, or how long until the next break, and the button
/// that opens the piggy bank screen once the server lets the bank be broken.
class PiggyBankProgress : public API::ServerDataListener<PiggyBankGet> {
public:
    static void Describe(base::TypeBuilder<PiggyBankProgress>& type);

    void OnClickBreak();

    static constexpr double DEFAULT_TOTAL_MINUTES = 60;

    base::Ref<engine::Slider> slider;
    base::Ref<engine::Label> sliderText;
    base::Ref<engine::Button> breakButton;
    base::Ref<engine::Button> signInButton;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnRefresh(const base::Shared<PiggyBankGet>& bank) override;
};

/// A picture that fills to the bank's share over 1.5 s, from the share that it showed last, even in an earlier run.
/// It takes records from whoever delivers them: in the scene, the progress widget.
class UIPiggyFill : public API::DataListener<PiggyBankGet> {
public:
    static void Describe(base::TypeBuilder<UIPiggyFill>& type);

    static constexpr std::string_view LAST_VALUE_KEY = "TavraSDK.PiggyBank.lastValue";
    static constexpr float FILL_SECONDS = 1.5f;

    /// The share shown last.
    static float lastValue();

    base::Ref<engine::UiImage> fill;

protected:
    void OnRefresh(const base::Shared<PiggyBankGet>& bank) override;

private:
    base::Routine Fill(float target);

    base::RoutineHandle _filling;
};

/// One card of the rewards that a broken piggy bank gave.
class UIPiggyReward : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIPiggyReward>& type);

    /// The platform currency that the bank held.
    void SetupKRIL(double amount);
    /// An extra prize. An in-game currency prize is paid here, when its card is built: call it once for each.
    void Refresh(const PiggyBankRewardItem& item);

    base::Ref<engine::Label> rewardTitle;
    base::Ref<engine::RawImage> icon;
    base::Ref<engine::Label> rewardDescription;
    base::Shared<engine::Sprite> KRILGem;

private:
    void ShowPicture(const std::string& url);
};

/// The piggy bank screen: the player taps the pig until it breaks, the bank is claimed, the pig explodes and the
/// rewards come up one card at a time.
class TavraUIPiggyBank : public AnimatedUIScreen {
public:
    static void Describe(base::TypeBuilder<TavraUIPiggyBank>& type);

    void Show(bool instant) override;
    void OnClickStart();
    void OnPiggyBankReady();
    void SetupRewards(const PiggyBankReward& reward);
    void OnExploded();
    void OnClickNextReward();
    /// Shows what the pig's camera draws.
    void ShowRenderTexture(base::Shared<engine::RenderTexture> texture);

    static constexpr std::string_view INSTRUCTION =
        "<size=74>TAP THE SCREEN<size=150><color=#FFDC31>\nAS FAST\n<size=100><color=#FFFFFF>AS YOU CAN";
    /// How far the row slides for each card: one card's width.
    static constexpr float CARD_PITCH = 1193.3f;
    static constexpr float REVEAL_WAIT_SECONDS = 1;
    /// A refresh of the bank that the rate limit refused is tried once more after this long.
    static constexpr float REFRESH_RETRY_SECONDS = 30;
    static constexpr std::string_view REMINDER_ID = "Tavra_piggy";

    static inline base::Ref<TavraUIPiggyBank> instance;

    base::Ref<engine::Label> title;
    base::Ref<PiggyBankBreaker> breaker;
    base::Ref<engine::Button> startButton;
    base::Ref<engine::Button> nextRewardButton;
    base::Ref<engine::Label> nextRewardText;
    base::Ref<UIPiggyReward> rewardTemplate;
    base::Curve animCurve;
    float animTime = 0.5f;  ///< Seconds.
    base::Curve nextRewardAnimCurve;
    float nextRewardAnimTime = 0.4f;  ///< Seconds.
    base::Ref<engine::SceneObject> rewardLayout;
    base::Ref<engine::RectTransform> rewardContent;
    /// The picture of the pig.
    base::Ref<engine::RawImage> pigPicture;

    std::vector<base::Ref<UIPiggyReward>> rewardItems;
    /// Cards still to be passed, and one.
    int rewardIndex = 0;

protected:
    void OnCreate() override;
    void OnDispose() override;

private:
    void AddCard(const base::Ref<UIPiggyReward>& card);
    base::Ref<UIPiggyReward> NewCard();
    void FailClaim(const base::Json& answer);
    void QueueReminder(int attempt);
    void Unsubscribe();
    base::Routine Reveal();
    base::Routine Slide();

    base::Vec2 _firstPosition;
    base::Subscription _ready;
    base::Subscription _exploded;
};

}  // namespace TavraSDK::UI
