#pragma once

#include "gameplay/purchase/ui_purchaseable_button.h"
#include "gameplay/purchase/upgrade.h"

namespace engine {
class Animator;
class UiParticles;
}  // namespace engine

namespace QAL {

/// The card of an upgrade. Everything but its buy button may be absent.
class UIUpgrade : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIUpgrade>& type);

    virtual void SetUpgrade(base::Shared<Upgrade> shown);
    virtual void Refresh();
    virtual void CompletePurchase();

    bool setUpgrade = false;  ///< Shows `presetUpgrade` from the first frame on.
    base::Shared<Upgrade> presetUpgrade;
    bool useAnimations = false;  ///< Sets the animator's trigger "Buy" on a purchase.
    base::Ref<UIPurchaseableButton> buyButton;
    base::Ref<engine::Label> upgradeName;
    base::Ref<engine::Label> upgradeAffect;
    std::string nextLevelAffectPrefix = "(+";
    std::string nextLevelAffectSuffix = ")";
    base::Ref<engine::Label> upgradeAffectNextLevel;
    std::string levelPrefix = "Level ";
    std::string levelSuffix;
    base::Ref<engine::Label> level;
    base::Ref<engine::UiImage> icon;
    base::Ref<engine::UiParticles> particle;
    base::Ref<engine::Animator> animator;

protected:
    void OnFirstFrame() override;
    void OnActivate() override { Refresh(); }

    base::Shared<Upgrade> upgrade;
};

}  // namespace QAL
