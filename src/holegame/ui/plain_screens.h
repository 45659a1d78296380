#pragma once

#include "framework/ui/base_settings_screen.h"
#include "framework/ui/base_start_screen.h"

// The screens for which the framework's behaviour is enough.

class UIStartScreen : public QAL::UI::BaseUIStartScreen {};

class UISettingsScreen : public QAL::UI::BaseUISettingsScreen {};

/// A hint before a round, which only wired events show.
class UIPreGameTip : public QAL::UIBaseScreen {
public:
    static inline base::Ref<UIPreGameTip> instance;

private:
    void OnCreate() override {
        instance = this;
        UIBaseScreen::OnCreate();
    }
};
