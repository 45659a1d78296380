#pragma once

#include "gameplay/purchase/stat_upgrade.h"
#include "gameplay/purchase/ui_purchaseable_button.h"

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

/// Beside a buy button: names the next level, and shows arrows while a tap would get it.
class DisableOnInActive : public engine::Component {
public:
    static void Describe(base::TypeBuilder<DisableOnInActive>& type);

    bool ShouldHideArrow() const;

    base::Ref<engine::Label> upgradeButtonText;
    std::vector<base::Ref<engine::UiImage>> arrows;
    std::string upgradeButtonPrefix;

private:
    void OnCreate() override { self = GetComponent<UIPurchaseableButton>(); }
    void LateTick() override;

    base::Ref<UIPurchaseableButton> self;
};

/// Lists the effects of a stat upgrade.
class UIStatUpgradeDisplay : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIStatUpgradeDisplay>& type);

    /// Its levels are followed from the next activation on.
    void SetUpgrade(base::Shared<StatUpgradeScriptable> shown);
    void Refresh();

    base::Shared<StatUpgradeScriptable> upgrade;
    base::Ref<engine::Label> affect;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace QAL
