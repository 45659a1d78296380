/*
 * Ties the in-game display to the game's events: a reset shows it, and a win or a loss hides it.
 * The home button is an animator bool that is on only during play, since entering a pause or a
 * reset turns it off.
 */
#include "holegame/ui/ui_hud_screen.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui_image.h"
#include "holegame/flow/game_events.h"
#include "holegame/levels/level_database.h"

void UIHudScreen::Describe(base::TypeBuilder<UIHudScreen>& type) {
    type.Base<UIBaseScreen>();
    type.Field("silhouetteFoodIcon", &UIHudScreen::silhouetteFoodIcon);
    type.Field("silhouetteFoodIconFill", &UIHudScreen::silhouetteFoodIconFill);
    type.Method("OnClickReset", &UIHudScreen::OnClickReset);
}

void UIHudScreen::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
    GameEvents::onReset.Add(this, [this] { Show(); });
    GameEvents::onLevelFail.Add(this, [this] { Hide(); });
    GameEvents::onLevelWin.Add(this, [this] { Hide(); });
    GameEvents::onEnterGameplay.Add(this, &UIHudScreen::ShowHomeButton);
    GameEvents::onEnterPaused.Add(this, &UIHudScreen::HideHomeButton);
    GameEvents::onReset.Add(this, &UIHudScreen::HideHomeButton);
}

void UIHudScreen::Show() {
    UIBaseScreen::Show();
    EnableButtons(true);
    // Set at each showing, because the level may have changed since the last one.
    silhouetteFoodIcon->sprite = silhouetteFoodIconFill->sprite = LevelDatabase::currentLevel()->foodItemIcon;
}

void UIHudScreen::ShowHomeButton() { anim->SetBool("HomeButton", true); }

void UIHudScreen::HideHomeButton() { anim->SetBool("HomeButton", false); }

void UIHudScreen::OnClickReset() {
    if (GameEvents::state != GameEvents::State::PLAYING) return;
    // Keeps a second tap from asking for another reset. The buttons come back when the reset event
    // calls Show.
    EnableButtons(false);
    GameEvents::EnterReset(true);
}
