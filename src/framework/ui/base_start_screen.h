#pragma once

#include "framework/ui/base_screen.h"

namespace QAL::UI {

/// "Tap to start": shows whenever the game resets, and hides when play starts.
class BaseUIStartScreen : public UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<BaseUIStartScreen>& type);

    using UIBaseScreen::Show;
    void Show() override;
    void OnShowAnimationFinished() override;
    virtual void OnClickStart();
    virtual void SetHelpAnim(bool on);

    base::Ref<engine::SceneObject> handPointer;  ///< Invites the tap after a while. May be absent.

protected:
    BaseUIStartScreen() = default;

    void OnCreate() override;
};

}  // namespace QAL::UI
