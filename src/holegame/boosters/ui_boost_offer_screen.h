#pragma once

#include "framework/services/ad_variant.h"
#include "framework/ui/base_screen.h"

namespace engine {
class Label;
class Sprite;
class UiImage;
}  // namespace engine

/// A dialog that offers one booster.
class UIBoostOfferScreen : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIBoostOfferScreen>& type);

    struct Boost {
        static void Describe(base::TypeBuilder<Boost>& type);

        std::string name;
        std::string description;
        base::Shared<engine::Sprite> icon;
        QAL::AdVariantReference adType;
    };

    using UIBaseScreen::Show;
    /// Throws for an id that has no record. Data calls it `ShowBoost`.
    void Show(const std::string& boostId);
    void OnClickGet();
    void OnClickNoThanks();
    void ApplyBoost();
    /// Of the booster that is shown.
    bool hasReceivedFreeBoost() const;

    static inline base::Ref<UIBoostOfferScreen> instance;
    static inline base::Event<const Boost&> onBoostViewed;
    static inline base::Event<const Boost&> onBoostActivated;

    base::Ref<engine::Label> boostDescription;
    base::Ref<engine::UiImage> boostIcon;
    base::Ref<engine::SceneObject> rvIcon;
    std::vector<Boost> boosts;

private:
    void OnCreate() override;

    Boost boost;
};
