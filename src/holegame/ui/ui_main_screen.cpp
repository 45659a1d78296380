/*
 * Runs the menu between a reset, which shows it, and the start of play, which hides it. While the
 * game is in its menu state, each tick chooses between the upgrade buttons and the start prompt,
 * then looks for a press on the joystick that begins the round. The tip about buying follows the
 * player's money. Other screens can clear the whole menu away through one static call that also
 * covers the HUD and the boosters.
 */
#include "holegame/ui/ui_main_screen.h"

#include "engine/animation/animator.h"
#include "framework/input/simple_ui_joystick.h"
#include "framework/timing/simple_timer.h"
#include "gameplay/character/base_player_character.h"
#include "gameplay/purchase/ui_purchaseable_button.h"
#include "gameplay/purchase/upgrade.h"
#include "holegame/boosters/ui_booster_screen.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/levels/level.h"
#include "holegame/services/tilvane_analytics_manager.h"
#include "holegame/ui/ui_hud_screen.h"

void UIMainScreen::Describe(base::TypeBuilder<UIMainScreen>& type) {
    type.Base<UIBaseScreen>();
    type.Field("speedUpgrade", &UIMainScreen::speedUpgrade).Field("timeUpgrade", &UIMainScreen::timeUpgrade);
    type.Field("sizeUpgrade", &UIMainScreen::sizeUpgrade).Field("speed", &UIMainScreen::speed);
    type.Field("time", &UIMainScreen::time).Field("size", &UIMainScreen::size);
    type.Field("upgradeButtonsBufferZone", &UIMainScreen::upgradeButtonsBufferZone);
    type.Field("tapToStartText", &UIMainScreen::tapToStartText).Field("buyUpgradesTip", &UIMainScreen::buyUpgradesTip);
}

void UIMainScreen::OnCreate() {
    instance = this;
    UIBaseScreen::OnCreate();
    GameEvents::onReset.Add(this, [this] { Show(); });
    GameEvents::onEnterGameplay.Add(this, [this] { Hide(); });
}

void UIMainScreen::OnFirstFrame() {
    QAL::Currency::playerMoney()->onChanged.Add(this, &UIMainScreen::RefreshUpgradeTip);
    const base::Ref<GameManager> manager = GameManager::instance();
    speedUpgrade->SetPurchasableItem(manager->speedUpgrade);
    timeUpgrade->SetPurchasableItem(manager->timeUpgrade);
    sizeUpgrade->SetPurchasableItem(manager->sizeUpgrade);
    // The listener above fires only on a change of money, so the tip needs this first check.
    RefreshUpgradeTip();
    ShowUpgrades(true);
}

void UIMainScreen::Show() {
    UIBaseScreen::Show();
    SetOffers(true);
    RefreshUpgradeTip();
    EnableButtons(true);
    // Enabling all buttons has also enabled those whose price is out of reach.
    for (const auto& button : {speedUpgrade, timeUpgrade, sizeUpgrade}) button->Refresh();
}

void UIMainScreen::Hide() {
    UIBaseScreen::Hide();
    SetOffers(false);
    EnableButtons(false);
}

// The check is put off with a timer of zero length so that it sees the new price. With 250 coins,
// a price of 100 and a next price of 200, an immediate check would find 150 against 100 and keep
// the tip; the later one finds 150 against 200. The timer's callback does nothing if the screen
// has gone by then.
void UIMainScreen::RefreshUpgradeTip() {
    // A purchase takes the money first and raises the price after.
    QAL::SimpleTimer::Create(0, base::WhileAlive(this, [this] {
                                 buyUpgradesTip->SetActive(std::ranges::any_of(
                                     GameManager::instance()->upgrades(), &QAL::Upgrade::canAffordPurchasebleItem));
                             }));
}

void UIMainScreen::SetAnimLayer(std::string_view name, bool on) { anim->SetBool(name, on); }

void UIMainScreen::SetMenuShown(bool shown) {
    for (const auto& screen :
         std::initializer_list<base::Ref<UIBaseScreen>>{UIHudScreen::instance, instance, UIBoosterScreen::instance}) {
        // A screen that has not been created yet is skipped. Showing goes through each screen's
        // own Show, so the menu's tip and buttons are brought up to date as well.
        if (screen) shown ? screen->Show() : screen->HideInstant();
    }
}

void UIMainScreen::Tick() {
    constexpr int FIRST_LEVEL_TO_TRY_UNAIDED = 3;
    // Outside the menu a press belongs to the round, and must not start another.
    if (GameEvents::state != GameEvents::State::MENU) return;
    const base::Ref<Level> level = GameManager::currentLevel();
    // Indices 0 to 2 show the upgrades whatever the attempts. Index 3 with no attempts gets the
    // prompt, and with one attempt the upgrades.
    ShowUpgrades(level->numAttempts() > 0 || level->levelIndex() < FIRST_LEVEL_TO_TRY_UNAIDED);

    if (!QAL::SimpleUIJoystick::instance()->mouseDown) return;
    GameEvents::EnterGameplay();
    // Entering gameplay can be refused, so the state is read again and only a round that has
    // really begun is reported.
    if (GameEvents::state == GameEvents::State::PLAYING) TilvaneAnalyticsManager::OnLevelStart();
}

void UIMainScreen::ShowUpgrades(bool shown) {
    // The buttons and the prompt are opposites: exactly one of the two is switched on.
    for (const auto& part : {speed, time, size, upgradeButtonsBufferZone}) part->SetActive(shown);
    tapToStartText->SetActive(!shown);
}

void UIMainScreen::SetOffers(bool on) {
    // These strings must match the names of the bools in the screen's animator.
    for (const char* booster : {"magnet", "hole", "income"}) SetAnimLayer(booster, on);
}
