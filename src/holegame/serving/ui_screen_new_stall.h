#pragma once

#include "framework/ui/base_screen.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

/// Announces the next food world. The result screen follows at the end of its hide animation.
class UIScreenNewStall : public QAL::UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIScreenNewStall>& type);

    using UIBaseScreen::Show;
    void Show() override;
    void OnClickClaim() { Hide(); }
    void OnHideAnimationFinished() override;

    static inline base::Ref<UIScreenNewStall> instance;

    base::Ref<engine::UiImage> stallImage;
    base::Ref<engine::Label> unlockedText;  ///< May be absent.

private:
    void OnCreate() override;
};
