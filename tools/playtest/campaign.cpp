#include "playtest/campaign.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/window/screen.h"
#include "gameplay/purchase/ui_purchaseable_button.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/ui_hud_timer.h"
#include "holegame/levels/level_database.h"
#include "holegame/serving/ui_end_screen.h"
#include "holegame/tutorials/spotlight_tutorials.h"
#include "playtest/autoplay.h"
#include "playtest/session.h"
#include "rewards_ui/messages/tavra_ui_message.h"
#include "rewards_ui/onboarding/onboarding_canvas.h"
#include "rewards_ui/onboarding/onboarding_step.h"
#include "rewards_ui/piggy/piggy_bank.h"
#include "rewards_ui/piggy/piggy_bank_breaker.h"

namespace playtest {
namespace {

using base::Ref;
using engine::Button;
using engine::UiDriver;

constexpr double REACTION_SECONDS = 0.4;
/// This long without a round counts as being stuck.
constexpr double MAX_IDLE_SECONDS = 120;
constexpr int MAX_ATTEMPTS = 15;

/// The ways on that cost nothing, by the names of their buttons.
constexpr std::array<std::string_view, 8> WAYS_ON{"Accept",   "Play",  "Decline", "Collect",
                                                  "Continue", "Close", "Dismiss", "Back"};

/// A message box's main button closes it when the box has no dismiss button: a success, an error, a welcome.
bool ClosesItsMessage(const Button& button) {
    if (button.name() != "Main" || !button.GetComponentInParent<TavraSDK::UI::TavraUIMessage>()) return false;
    const auto dismiss = button.object().parent()->Find("Dismiss");
    return !dismiss || !dismiss->activeSelf();
}

bool IsWayOn(const Button& button) {
    return std::ranges::count(WAYS_ON, button.name()) > 0 || ClosesItsMessage(button);
}

bool IsIngredient(const Button& button) {
    const auto item = button.GetComponent<EndScreenItem>();
    return item && item->quantity() > 0;
}

/// An open piggy bank has no way back but through it: start, tap until it breaks, then each reward in turn.
bool IsPiggyBankStep(const Button& button) {
    return button.GetComponentInParent<TavraSDK::UI::TavraUIPiggyBank>() != nullptr;
}

/// Boosters are taken only when the tutorial insists.
bool IsTutorialStep(const Button& button) {
    const auto tutorial = engine::Scene::FindComponent<UIBoosterFTUE>();
    return button.name() == "Offer" && tutorial->panel->activeSelf();
}

/// The price of the upgrade that a button sells for money; without limit for any other button.
double PriceAt(const Ref<Button>& button) {
    const auto seller = button->GetComponentInParent<QAL::UIPurchaseableButton>();
    const bool isUpgrade = seller && seller->normalSetup.button == button && button->name() == "Buy";
    return isUpgrade ? seller->purchasable()->purchaseCost() : base::UNLIMITED;
}

/// The button that the step of the rewards tutorial waits for, while it waits for one. The tutorial darkens all else.
Ref<Button> TutorialButton() {
    const auto& overlay = TavraSDK::onBoardingCanvas::instance;
    if (!overlay || !overlay->isOpen()) return nullptr;
    for (const auto& step : engine::Scene::FindComponents<TavraSDK::OnBoardingStepButtonClick>()) {
        if (step->isActive && step->targetButton && UiDriver::CanTap(step->targetButton->object().path())) {
            return step->targetButton;
        }
    }
    return nullptr;
}

Ref<Button> ChooseButton() {
    const std::vector<Ref<Button>> buttons = UiDriver::LiveButtons();
    if (const Ref<Button> button = TutorialButton()) return button;
    for (const Ref<Button>& button : buttons) {
        if (IsWayOn(*button) || IsIngredient(*button) || IsTutorialStep(*button) || IsPiggyBankStep(*button)) {
            return button;
        }
    }
    const auto cheapest = std::ranges::min_element(buttons, {}, PriceAt);
    return cheapest != buttons.end() && PriceAt(*cheapest) < base::UNLIMITED ? *cheapest : nullptr;
}

bool IsFieldFree() {
    return GameEvents::state == GameEvents::State::PLAYING ||
           (GameEvents::state == GameEvents::State::MENU && UiDriver::CanTap("Menu/Panel/Settings"));
}

}  // namespace

bool CanBreakTheBank() {
    return std::ranges::any_of(engine::Scene::FindComponents<TavraSDK::UI::PiggyBankBreaker>(),
                               [](const auto& breaker) { return breaker->canBreak && !breaker->isExploding; });
}

void ClearTheWay(Session& session) {
    for (double waited = 0; waited < MAX_IDLE_SECONDS; waited += REACTION_SECONDS) {
        session.RunFor(REACTION_SECONDS);
        if (CanBreakTheBank()) {
            session.ui().TapAt(base::Vec2(engine::Screen::size()) / 2.0f);
        } else if (const Ref<Button> button = ChooseButton()) {
            session.ui().TapAt(UiDriver::Locate(button->object()));
        } else if (IsFieldFree()) {
            return;
        }
    }
    throw base::Error("the player is stuck in the state {}", base::EnumName(GameEvents::state));
}

void PlayCampaign(Session& session, int levels) {
    ClearTheWay(session);
    for (; levels > 0; --levels) {
        const int index = LevelDatabase::currentLevelIndex();
        int attempts = 0;
        float secondsLeft = 0, roundSeconds = 0;
        while (LevelDatabase::currentLevelIndex() == index) {
            if (++attempts > MAX_ATTEMPTS) throw base::Error("level {} cannot be won", index + 1);
            roundSeconds = UIHudTimer::instance->roundTime();
            const RoundScore score = Autoplay(session);
            secondsLeft = roundSeconds - score.seconds;
            base::LogInfo("Level {}, attempt {}: swallowed {} of {} in {:.1f} s", index + 1, attempts, score.swallowed,
                          score.total, score.seconds);
            ClearTheWay(session);
        }
        fmt::print("level {} attempts {} left {:.1f} of {:.0f} s\n", index + 1, attempts, secondsLeft, roundSeconds);
    }
}

}  // namespace playtest
