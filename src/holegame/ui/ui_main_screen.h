#pragma once

#include "framework/ui/base_screen.h"

namespace QAL {
class UIPurchaseableButton;
}

/// The menu over a fresh level, with the three upgrades. A press on the play field starts the round.
class UIMainScreen : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIMainScreen>& type);

    using UIBaseScreen::Hide;
    using UIBaseScreen::Show;
    void Show() override;
    void Hide() override;
    void RefreshUpgradeTip();
    /// Sets a bool of the screen's animator.
    void SetAnimLayer(std::string_view name, bool on);

    /// Takes the menu, the HUD and the boosters away at once, for a screen that needs the whole view, or brings them
    /// back.
    static void SetMenuShown(bool shown);

    static inline base::Ref<UIMainScreen> instance;

    base::Ref<QAL::UIPurchaseableButton> speedUpgrade;
    base::Ref<QAL::UIPurchaseableButton> timeUpgrade;
    base::Ref<QAL::UIPurchaseableButton> sizeUpgrade;
    // From the fourth level on, these four give way to the prompt until an attempt has failed.
    base::Ref<engine::SceneObject> speed;
    base::Ref<engine::SceneObject> time;
    base::Ref<engine::SceneObject> size;
    base::Ref<engine::SceneObject> upgradeButtonsBufferZone;  ///< Keeps near misses off the play field.
    base::Ref<engine::SceneObject> tapToStartText;
    base::Ref<engine::SceneObject> buyUpgradesTip;  ///< Shown while some upgrade is affordable.

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Tick() override;
    void ShowUpgrades(bool shown);
    void SetOffers(bool on);
};
