#pragma once

#include <memory>
#include <vector>

#include "base/math/curve.h"
#include "base/math/vector.h"
#include "rewards/treasure/treasure_settings.h"
#include "rewards_ui/screens/base_ui_screen.h"

namespace engine {
class Button;
class HorizontalLayout;
class Label;
class RawImage;
class RectTransform;
}  // namespace engine

namespace TavraSDK {

/// A card of the treasure carousel: one prize's name and picture.
class UITreasureReward : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UITreasureReward>& type);

    void Refresh(const TreasureReward& item);
    /// Downloads the prize's picture; one that cannot be downloaded leaves the icon empty.
    void GetRewardIcon(const TreasureReward& item);

    base::Ref<engine::Label> rewardTitle;
    base::Ref<engine::RawImage> icon;
};

namespace UI {

/// Opens when a chest is collected and claims its prizes in the background; its button leads on to the prizes, or to
/// the empty chest. It closes at once.
class TavraUITreasureFound : public AnimatedUIScreen {
public:
    static void Describe(base::TypeBuilder<TavraUITreasureFound>& type);

    static constexpr float RETRY_SECONDS = 1;
    static constexpr float POLL_SECONDS = 3;
    /// Failed claims in a row after which the screen gives up.
    static constexpr int MAX_FAILURES = 3;

    void Show(bool instant) override;
    base::Routine GetRewards();
    void OnClickGetRewards();

    static inline base::Ref<TavraUITreasureFound> instance;

    base::Ref<engine::Button> getRewardsButton;
    bool isReady = false;
    bool noRewards = false;
    base::Shared<TreasureRewardsList> lastRewards;
    int retries = 0;
    /// Every claim of this chest failed: a press closes the screen.
    bool gaveUp = false;

protected:
    void OnCreate() override;
    void OnDispose() override;
    void ShowAnim() override;

private:
    /// Leads on once the claim has answered; `pressed` is false for the checks that wait for it.
    void LeadOn(bool pressed);
};

/// The chest held no prize. It opens and closes at once.
class TavraUINoTreasure : public AnimatedUIScreen {
public:
    static void Describe(base::TypeBuilder<TavraUINoTreasure>& type);

    void OnClickGotIt() { Hide(true); }

    static inline base::Ref<TavraUINoTreasure> instance;

    base::Ref<engine::Button> gotItButton;

protected:
    void OnCreate() override;
};

/// The prizes of a chest, one card at a time, sliding from card to card.
class TavraUITreasureRewards : public BaseUIScreen {
public:
    static void Describe(base::TypeBuilder<TavraUITreasureRewards>& type);

    /// The distance from one card to the next.
    static constexpr float CARD_PITCH = 1109.1f;

    void Show(bool instant) override;
    using BaseUIScreen::Show;
    void Show(const TreasureRewardsList& rewards);
    void SetupRewards(const TreasureRewardsList& rewards);
    void OnClickNextReward();
    base::Routine ShowNextReward();

    static inline base::Ref<TavraUITreasureRewards> instance;

    base::Ref<UITreasureReward> templateReward;
    base::Ref<engine::Button> nextRewardButton;
    base::Ref<engine::Label> nextRewardText;
    base::Ref<engine::RectTransform> rewardContent;
    base::Ref<engine::HorizontalLayout> rewardLayout;  ///< Not read at run time.
    base::Curve nextRewardAnimCurve;
    float nextRewardAnimTime = 0.4f;
    std::vector<base::Ref<UITreasureReward>> rewardItems;
    int rewardIndex = 0;

protected:
    void OnCreate() override;

private:
    /// Where the first card shows, taken when the screen is made.
    base::Vec2 _firstCardPosition{0};
};

}  // namespace UI
}  // namespace TavraSDK
