#pragma once

#include "framework/ui/base_screen.h"

namespace engine {
class UiImage;
}

/// What stays on the screen from the menu to the end of the round.
class UIHudScreen : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIHudScreen>& type);

    using UIBaseScreen::Show;
    void Show() override;
    void ShowHomeButton();
    void HideHomeButton();
    /// Abandons the round: it has no result, and does not count as an attempt.
    void OnClickReset();

    static inline base::Ref<UIHudScreen> instance;

    base::Ref<engine::UiImage> silhouetteFoodIcon;
    base::Ref<engine::UiImage> silhouetteFoodIconFill;

private:
    void OnCreate() override;
};
