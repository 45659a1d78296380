#pragma once

#include "framework/ui/base_screen.h"

namespace engine {
class Canvas;
}

/// Opens and closes the street of stalls.
class ScreenLevelProgress : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<ScreenLevelProgress>& type);

    void OnClickShowLevels();
    void Close();
    bool IsProgressionScreenActive() const { return levelSelectScene->activeSelf(); }

    /// Saved: whether the menu's button has its badge, as it does after every win.
    static bool newNotifcationActive();
    void setNewNotifcationActive(bool on);

    static inline base::Ref<ScreenLevelProgress> instance;

    base::Ref<engine::SceneObject> levelSelectScene;
    base::Ref<engine::Canvas> timerHUD;  ///< The round's clock, which would float in the street.
    base::Ref<engine::SceneObject> newNotifcation;

private:
    void OnCreate() override;
    void ShowStreet(bool shown);
};
