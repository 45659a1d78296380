/*
 * Announces the stall of the next level and then hands over to the result screen. Claiming calls
 * Hide, and the end of the hide animation opens UILevelCompleteScreen as a win.
 */
#include "holegame/serving/ui_screen_new_stall.h"

#include "base/text/strings.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "holegame/flow/game_manager.h"
#include "holegame/levels/level.h"
#include "holegame/serving/ui_level_complete_screen.h"

void UIScreenNewStall::Describe(base::TypeBuilder<UIScreenNewStall>& type) {
    type.Base<UIBaseScreen>();
    type.Field("stallImage", &UIScreenNewStall::stallImage).Field("unlockedText", &UIScreenNewStall::unlockedText);
    type.Method("OnClickClaim", &UIScreenNewStall::OnClickClaim);
}

void UIScreenNewStall::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
}

void UIScreenNewStall::Show() {
    UIBaseScreen::Show();
    // On this path the result screen advances the current level only later, in its Finish, so the
    // next level is still the one to announce.
    const base::Ref<Level> next = GameManager::nextLevel();
    for (const auto& subject : std::initializer_list<base::Ref<Object>>{next->stall, next, GameManager::currentLevel(),
                                                                        GameManager::instance()}) {
        base::Log(base::LogLevel::Info, subject ? subject->DebugName() : "null");
    }
    stallImage->sprite = next->stall;
    if (unlockedText)
        unlockedText->text = base::ToUpper(FoodTypeExtensions::ToCustomString(next->foodType)) + " STALL UNLOCKED";
}

void UIScreenNewStall::OnHideAnimationFinished() {
    UIBaseScreen::OnHideAnimationFinished();
    // The result screen must exist by now, as its OnCreate sets `instance`.
    UILevelCompleteScreen::instance->Show(GameEvents::FinishState::WIN);
}
