#pragma once

#include "framework/ui/base_screen.h"

namespace QAL::UI {

/// The switches for sound and haptics, and the legal links.
class BaseUISettingsScreen : public UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<BaseUISettingsScreen>& type);

    // Both are saved, and on until the player says otherwise.
    static bool soundEnabled();
    static void setSoundEnabled(bool on);
    static bool hapticsEnabled();
    static void setHapticsEnabled(bool on);

    virtual void ToggleSound();
    virtual void SetSoundIcon();
    virtual void ToggleHaptics();
    virtual void SetHapticsIcon();
    virtual void OnPrivacyPolicyClicked();
    virtual void OnTermsOfUseClicked();

    static inline base::Event<bool> onSoundChanged;
    static inline base::Event<bool> onHapticsChanged;

    std::string privacyPolicy = "https://example.com/privacy";
    std::string termsOfUse = "https://example.com/terms";
    base::Ref<engine::SceneObject> hapticsOn;
    base::Ref<engine::SceneObject> hapticsOff;
    base::Ref<engine::SceneObject> soundOn;
    base::Ref<engine::SceneObject> soundOff;

protected:
    BaseUISettingsScreen() = default;

    void OnFirstFrame() override;
};

}  // namespace QAL::UI
