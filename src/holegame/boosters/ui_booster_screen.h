#pragma once

#include "framework/services/ad_variant.h"
#include "framework/ui/base_screen.h"

/// The boosters beside the play field. Each offer is shown by the animator's bool of its name.
class UIBoosterScreen : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIBoosterScreen>& type);

    struct Boost {
        static void Describe(base::TypeBuilder<Boost>& type);

        std::string name;
        base::Ref<engine::SceneObject> rvIcon;  ///< Shown once the free use is spent.
        QAL::AdVariantReference adType;
    };

    using UIBaseScreen::Show;
    void Show() override;
    void ShowOffers();
    void HideOffers() { SetOffers(false); }
    void SetAnimLayer(std::string_view name, bool on);

    // Both throw for an id that has no record.
    void OnClickGet(const std::string& boostId);
    void ApplyBoost(const std::string& boostId);

    static inline base::Ref<UIBoosterScreen> instance;
    /// The round's clock stands still meanwhile.
    static inline bool watchingRVforBoosters = false;
    static inline base::Event<const Boost&> onBoostActivated;

    std::vector<Boost> boosts;

private:
    void OnCreate() override;
    void SetOffers(bool on);
    const Boost& Find(const std::string& boostId) const;
};
