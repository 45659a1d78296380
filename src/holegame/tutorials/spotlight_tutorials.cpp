/*
 * Leads a new player through the menu by spotlighting one element at a time. The base class shows
 * a numbered step and hides it while another screen is in the way. A reset event asks each
 * tutorial whether it is due, and purchases or activated boosters then move it from step to step.
 * A saved flag per tutorial ends it for good, and the booster tutorial waits for the flag of the
 * upgrade one.
 */
#include "holegame/tutorials/spotlight_tutorials.h"

#include "engine/ui/cut_out.h"
#include "framework/ui/base_screen.h"
#include "gameplay/purchase/upgrade.h"
#include "holegame/boosters/boost.h"
#include "holegame/boosters/ui_booster_screen.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/saved_values.h"
#include "holegame/levels/level.h"

namespace {

constexpr std::string_view STORE = "ftue";
constexpr int UPGRADE_TUTORIAL_LEVEL = 1;
constexpr int BOOSTER_TUTORIAL_LEVEL = 2;
// The position in this list is also the index into `ftues`, so both must keep the same order.
constexpr std::array<std::string_view, 3> BOOSTER_STEPS{"magnet", "income", "timer"};

}  // namespace

void SpotlightTutorial::Describe(base::TypeBuilder<SpotlightTutorial>& type) {
    type.Field("panel", &SpotlightTutorial::panel).Field("ftues", &SpotlightTutorial::ftues);
    type.Field("shownWith", &SpotlightTutorial::shownWith);
}

void SpotlightTutorial::FTUE::Describe(base::TypeBuilder<FTUE>& type) {
    type.Field("area", &FTUE::area).Field("hand", &FTUE::hand).Field("revealElement", &FTUE::revealElement);
}

void SpotlightTutorial::OnCreate() {
    // Inactive children are included, since the mask may sit under a panel that is off.
    unmaskRaycast = GetComponentInChildren<engine::CutOutMask>(engine::Inactive::Include);
    HideFTUE();
    GameEvents::onReset.Add(this, &SpotlightTutorial::CheckFirstTimeInMenu);
}

void SpotlightTutorial::LateTick() {
    // Covering hides only the panel; `showingFTUE` and the step stay, so the tutorial is back once
    // the other screen closes.
    if (showingFTUE) panel->SetActive(!isCovered());
}

// Any visible screen covers the tutorial unless its object is listed in `shownWith`. Empty entries
// are skipped.
bool SpotlightTutorial::isCovered() const {
    return std::ranges::any_of(QAL::UIBaseScreen::objects, [this](const base::Ref<QAL::UIBaseScreen>& screen) {
        return screen && screen->isVisible() &&
               std::ranges::none_of(shownWith, [&](const auto& beside) { return beside.get() == &screen->object(); });
    });
}

void SpotlightTutorial::ShowFTUE(int index) {
    unmaskRaycast->target = ftues.at(index).area->GetComponent<engine::CutOut>();
    SetStep(index);
}

void SpotlightTutorial::HideFTUE() { SetStep(std::nullopt); }

void SpotlightTutorial::SetStep(std::optional<int> current) {
    showingFTUE = current.has_value();
    panel->SetActive(showingFTUE);
    for (int index = 0; const FTUE& step : ftues) {
        // An empty `current` equals no index, so hiding switches every step off in this same loop.
        const bool isCurrent = index++ == current;
        step.area->SetActive(isCurrent);
        step.hand->SetActive(isCurrent);
        // Unlike the area and the hand, this element may stay on after its step, once isDone()
        // holds.
        if (step.revealElement) step.revealElement->SetActive(isCurrent || isDone());
    }
}

void UIUpgradeFTUE::Describe(base::TypeBuilder<UIUpgradeFTUE>& type) {
    type.Base<SpotlightTutorial>();
    type.Field("upgradePanel", &UIUpgradeFTUE::upgradePanel);
}

bool UIUpgradeFTUE::hasBeenShown() { return ReadSaved<int>(STORE, "upgrades") == 1; }

void UIUpgradeFTUE::setHasBeenShown(bool shown) { QAL::Database::Write(STORE, "upgrades", shown ? 1 : 0); }

void UIUpgradeFTUE::OnCreate() {
    upgradePanel->SetActive(hasBeenShown());
    instance = this;
    SpotlightTutorial::OnCreate();
}

void UIUpgradeFTUE::OnFirstFrame() {
    const auto upgrades = GameManager::instance()->upgrades();
    for (size_t step = 0; step < upgrades.size(); ++step) {
        // Each upgrade knows the step after its own. With three upgrades, the first leads to step
        // 1, the second to step 2, and the third ends the tutorial. `ftues` therefore needs an
        // entry for each upgrade, in the same order.
        upgrades[step]->onLevelChanged.Add(this, [this, next = step + 1, count = upgrades.size()] {
            // Levels also change outside the tutorial, and then nothing may be shown or saved.
            if (!showingFTUE) return;
            if (next < count) return ShowFTUE(static_cast<int>(next));
            HideFTUE();
            setHasBeenShown(true);
        });
    }
}

void UIUpgradeFTUE::CheckFirstTimeInMenu() {
    if (GameManager::currentLevel()->levelIndex() != UPGRADE_TUTORIAL_LEVEL || hasBeenShown()) return;
    double needed = 0;
    for (const auto& upgrade : GameManager::instance()->upgrades()) needed += upgrade->GetCost();
    // Tops the money up to the sum, not by it, so that one of each can be bought. With costs of
    // 100, 150 and 200, a player with 300 gets 450, and one with 500 keeps 500.
    if (const auto money = QAL::Currency::playerMoney(); !money->CanAfford(needed)) money->Set(needed);
    upgradePanel->SetActive(true);
    ShowFTUE(0);
}

bool UIBoosterFTUE::hasBeenShown() { return ReadSaved<int>(STORE, "boosters") == 1; }

void UIBoosterFTUE::setHasBeenShown(bool shown) { QAL::Database::Write(STORE, "boosters", shown ? 1 : 0); }

void UIBoosterFTUE::OnFirstFrame() {
    UIBoosterScreen::onBoostActivated.Add(this, [this](const UIBoosterScreen::Boost& boost) {
        const auto* const step = std::ranges::find(BOOSTER_STEPS, boost.name);
        // Continues after the booster just used: "magnet" has index 0, so the search goes on from
        // 1. Names outside the list are ignored.
        if (showingFTUE && step != BOOSTER_STEPS.end()) ContinueFrom(step - BOOSTER_STEPS.begin() + 1);
    });
}

void UIBoosterFTUE::CheckFirstTimeInMenu() {
    const bool isItsLevel = GameManager::currentLevel()->levelIndex() == BOOSTER_TUTORIAL_LEVEL;
    if (isItsLevel && UIUpgradeFTUE::hasBeenShown() && !hasBeenShown()) ContinueFrom(0);
}

void UIBoosterFTUE::ContinueFrom(size_t index) {
    // A booster that was taken before a quit now needs a video, and without one nothing would let the player on.
    while (index < BOOSTER_STEPS.size() && HasReceivedFreeBoost(BOOSTER_STEPS[index])) ++index;
    // Past the end, no step is left. This also holds when all three were received before the first
    // step, and the tutorial is then marked as shown without appearing.
    if (index < BOOSTER_STEPS.size()) return ShowFTUE(static_cast<int>(index));
    setHasBeenShown(true);
    HideFTUE();
}
