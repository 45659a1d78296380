#pragma once

#include "device/haptics.h"
#include "framework/services/ad_variant.h"
#include "gameplay/purchase/purchasable.h"

namespace engine {
class Button;
class Label;
class UiImage;
}  // namespace engine

namespace QAL {

/// Sells the next level of a purchasable for its price or, when the player lacks that, for a rewarded video.
class UIPurchaseableButton : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIPurchaseableButton>& type);

    /// Who decides whether a video is offered.
    enum class RVMode { PURCHASEABLE_CONTROLLED, PURCHASEABLE_CAN_VETO, BUTTON_CONTROLLED };
    /// The button's own say in that.
    enum class RVBehaviour { NO_RV, RV_WHEN_UNAFFORDABLE, RV_WHEN_UNAFFORDABLE_FOR_TIME };

    /// One look of the button. Each of its parts may be absent.
    class Setup {
    public:
        static void Describe(base::TypeBuilder<Setup>& type);

        virtual ~Setup() = default;

        virtual void OnCreate();
        virtual void Show(bool on);
        virtual void Refresh(const IPurchasable& item);

        device::HapticType hapticType = device::HapticType::MediumImpact;
        base::Ref<engine::SceneObject> baseObject;
        base::Ref<engine::Button> button;
        base::Ref<engine::UiImage> curencyIcon;
        base::Ref<engine::Label> cost;
        base::Ref<engine::Label> level;
        std::string levelPrefix = "Level ";
        std::string levelSuffix;
        bool appendMaxLevel = true;
        /// Their images and shadows turn grey while the price cannot be paid.
        std::vector<base::Ref<engine::SceneObject>> changeColorWhenUnaffordable;
        bool isVisible = false;

    private:
        struct TintElement {
            base::Ref<engine::SceneObject> obj;
            base::Color originalColor;
            base::Color originalShadowColor;
        };

        std::vector<TintElement> colorTints;
    };

    class NormalSetup : public Setup {
    public:
        static void Describe(base::TypeBuilder<NormalSetup>& type);

        void Refresh(const IPurchasable& item) override;

        base::Ref<engine::Label> buyText;
        base::Color affordableTextColor;
        base::Color unaffordableTextColor;
        std::string buttonTextWhenNotPurchased = "Buy";
        std::string buttonTextWhenPurchased = "Upgrade";
        std::string buttonTextWhenNotPurchasable = "MAX";
        std::string costTextWhenNotPurchasable;
        base::Color costColorWhenNotPurchasable;
    };

    class RVSetup : public Setup {
    public:
        static void Describe(base::TypeBuilder<RVSetup>& type);

        void Refresh(const IPurchasable& item) override;

        std::string costPrefix;
        std::string costSuffix;
    };

    /// Whether the local player has the price of the next level.
    static bool IsAffordable(const IPurchasable& item);

    /// From now on the button follows the item's level and the player's amount of its currency.
    void SetPurchasableItem(base::Ref<IPurchasable> item);
    base::Ref<IPurchasable> purchasable() const { return _purchasable; }
    bool isInitialized() const { return static_cast<bool>(_purchasable); }

    void Refresh();
    /// When only a video is lacking, the button refreshes once there is one.
    bool CanShowRV();
    void OnClickNormalButton();
    void OnClickRVButton();
    void CompletePurchase();

    AdVariantReference adVariant;
    RVMode rvMode = RVMode::PURCHASEABLE_CAN_VETO;
    RVBehaviour rvBehaviour = RVBehaviour::NO_RV;
    float rvRequiredUnaffordableSeconds = 0;
    bool useDifferentSetupWhenMaxed = false;
    base::Ref<engine::SceneObject> maxedSetup;  ///< Then shown in place of both looks at the highest level.
    NormalSetup normalSetup;
    RVSetup rvSetup;
    base::Event<> onPurchaseCompleted;

private:
    void OnCreate() override;
    void OnActivate() override { Refresh(); }
    void Tick() override;
    bool HasWaitedForRV() const;

    base::Ref<IPurchasable> _purchasable;
    base::Ref<CurrencyQuantity> _purse;
    float unaffordableTime = 0;
    bool previousAffordability = true;
};

}  // namespace QAL
