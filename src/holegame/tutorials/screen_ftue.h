#pragma once

#include "framework/ui/base_screen.h"

/// The overlay of the very first launch. It starts shown, and one button dismisses it for good.
class ScreenFTUE : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<ScreenFTUE>& type);

    static bool hasCompletedFTUE();
    static void setHasCompletedFTUE(bool completed);

    void OnClickFTUEButton();

private:
    void OnCreate() override;
};
