/*
 * Follows the game's state through the events of `HostGame`: a reset shows the screen and entering
 * gameplay hides it. A click only asks the game to start and leaves the hiding to that event. Both
 * events and the start function are tested before use, so the screen also works where they are not
 * set.
 */
#include "framework/ui/base_start_screen.h"

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "framework/core/host_game.h"
#include "framework/timing/invoker.h"

namespace QAL::UI {

void BaseUIStartScreen::Describe(base::TypeBuilder<BaseUIStartScreen>& type) {
    type.Base<UIBaseScreen>();
    type.Field("handPointer", &BaseUIStartScreen::handPointer);
    type.Method("OnClickStart", &BaseUIStartScreen::OnClickStart);
    type.Method("SetHelpAnim", &BaseUIStartScreen::SetHelpAnim);
}

void BaseUIStartScreen::OnCreate() {
    UIBaseScreen::OnCreate();
    if (HostGame::onReset) HostGame::onReset->Add(this, [this] { Show(); });
    if (HostGame::onEnterGameplay) HostGame::onEnterGameplay->Add(this, [this] { Hide(); });
    SetHelpAnim(false);
}

void BaseUIStartScreen::Show() {
    UIBaseScreen::Show();
    SetHelpAnim(false);
}

void BaseUIStartScreen::OnShowAnimationFinished() {
    constexpr float HINT_DELAY = 5;
    UIBaseScreen::OnShowAnimationFinished();
    // The wait begins when the show animation ends, and does nothing if the screen is destroyed
    // before it is over.
    if (handPointer) CInvoker::InvokeDelayed(base::WhileAlive(this, [this] { SetHelpAnim(true); }), HINT_DELAY);
}

void BaseUIStartScreen::OnClickStart() {
    base::LogInfo("on click start");
    if (HostGame::enterGameplay) HostGame::enterGameplay();
}

void BaseUIStartScreen::SetHelpAnim(bool on) {
    if (handPointer) handPointer->SetActive(on);
}

}  // namespace QAL::UI
