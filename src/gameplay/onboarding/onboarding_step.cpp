/*
 * Runs the tutorial as a chain of steps, saves how far it has come, and shows the current message.
 * Begin and Complete set a step's flags first and raise its events afterwards; the database
 * listens to those events and writes all steps each time. On the next run Load restores the flags
 * before the first frame, and OnFirstFrame begins the unfinished steps again. The steps reach the
 * message screen through its static instance, so that screen must have been created before a step
 * with a message shows or hides it.
 */
#include "gameplay/onboarding/onboarding_step.h"

#include "base/reflection/type_builder.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "framework/timing/invoker.h"

namespace QAL {

using base::Json;
using base::Ref;
using engine::SceneObject;

namespace {

constexpr std::string_view STORE = "onboarding";
constexpr std::string_view KEY = "steps";

std::string_view Word(bool value) { return value ? "True" : "False"; }

}  // namespace

void OnboardingStep::Describe(base::TypeBuilder<OnboardingStep>& type) {
    type.Base<BaseBehaviourType>();
    type.Field("uiMessage", &OnboardingStep::uiMessage).Field("automaticNextStep", &OnboardingStep::automaticNextStep);
    type.Field("nextStep", &OnboardingStep::nextStep).Field("debug", &OnboardingStep::debug);
    type.Method("Complete", &OnboardingStep::Complete);
}

// May be called again on a step that has started but not completed: that is how a saved step
// resumes. Its listeners are then told once more and its message is shown again.
void OnboardingStep::Begin(Ref<SceneObject> location) {
    constexpr float MESSAGE_DELAY = 1;
    if (debug) base::LogInfo("OnBoarding {0} BEGIN ({1})", type, Word(isCompleted));
    if (isCompleted) return;
    // Set before the event, because the database saves from a listener and would otherwise write
    // the old value.
    isStarted = true;
    onStarted.Raise(location);
    if (uiMessage.empty()) return;

    const auto show = [this] {
        // Nothing would hide the message of a step that is over already.
        if (!isCompleted) UIOnboardingMessage::instance->Show(uiMessage, false);
    };
    // The step may be completed or gone when the second is over, hence both the guard and the
    // check inside.
    CInvoker::InvokeDelayed(base::WhileAlive(this, show), MESSAGE_DELAY);
}

void OnboardingStep::Complete() {
    if (debug) base::LogInfo("OnBoarding {0} COMPLETE ({1}) ({2})", type, Word(isStarted), Word(isCompleted));
    // The order of the two tests matters: for a step that has not started, the exchange is not
    // reached and isCompleted stays false. Otherwise the flag is set before the event, so that the
    // save includes it and a second call ends here.
    if (!isStarted || std::exchange(isCompleted, true)) return;
    onCompleted.Raise();
    if (!uiMessage.empty()) UIOnboardingMessage::instance->Hide();
    // Comes after Hide, so that hiding this step's message cannot take away the next one's.
    if (automaticNextStep) nextStep.data()->Begin();
}

// An empty text keeps the message that is on the screen.
void OnboardingStep::SetMessage(const std::string& text) {
    if (!text.empty()) UIOnboardingMessage::instance->SetMessage(text);
}

void OnboardingStep::DeserializeJSON(const Json& data) {
    // A missing key leaves the flag as it is.
    isStarted = data.value("isStarted", isStarted);
    isCompleted = data.value("isCompleted", isCompleted);
}

void OnboardingDatabase::Describe(base::TypeBuilder<OnboardingDatabase>& type) {
    type.Base<BaseDatabase>();
    type.Field("automaticallyBeginOnboarding", &OnboardingDatabase::automaticallyBeginOnboarding);
    type.Field("firstStep", &OnboardingDatabase::firstStep);
}

bool OnboardingDatabase::isAllOnboardingCompleted() {
    // Also true when the list is empty.
    return std::ranges::all_of(instance()->list, &OnboardingStep::isCompleted);
}

void OnboardingDatabase::OnCreate() {
    BaseTypeDatabase::OnCreate();
    Load();
    for (const Ref<OnboardingStep>& step : list) {
        step->onStarted.Add(this, [this] { Save(); });
        step->onCompleted.Add(this, [this] { Save(); });
    }
}

void OnboardingDatabase::OnFirstFrame() {
    for (const Ref<OnboardingStep>& step : list) {
        if (step->isStarted && !step->isCompleted) step->Begin();
    }
    if (automaticallyBeginOnboarding && !firstStep.data()->isCompleted) firstStep.data()->Begin();
}

Json OnboardingDatabase::SerializeJSON() {
    Json steps = Json::array();
    for (const Ref<OnboardingStep>& step : list) steps.push_back(step->SerializeJSON());
    return steps;
}

void OnboardingDatabase::DeserializeJSON(const Json& data) {
    for (const Json& saved : data) {
        // Entries are matched by type and not by position, so steps can be reordered between
        // saves. An entry without a type, or with one that the database does not find, is skipped.
        if (const auto step = saved.contains("type") ? Get(saved["type"].get<std::string>()) : nullptr)
            step->DeserializeJSON(saved);
    }
}

void OnboardingDatabase::Save() { Database::Write(STORE, KEY, SerializeJSON()); }

// The default holds no steps, so without a save each step keeps its flags.
void OnboardingDatabase::Load() { DeserializeJSON(Database::Read<Json>(STORE, KEY, "{}")); }

void UIOnboardingMessage::Describe(base::TypeBuilder<UIOnboardingMessage>& type) {
    using Self = UIOnboardingMessage;
    type.Base<UIBaseScreen>();
    type.Field("message", &Self::message).Field("progressBar", &Self::progressBar);
    type.Field("progressBarBacking", &Self::progressBarBacking);
}

void UIOnboardingMessage::OnCreate() {
    UIBaseScreen::OnCreate();
    instance = this;
}

void UIOnboardingMessage::Show(std::string text, bool showProgressbar) {
    Show();
    SetMessage(std::move(text));
    // With true the bar is left as it was; SetProgress is what turns it on.
    if (!showProgressbar) ShowBar(false);
}

const std::string& UIOnboardingMessage::Message() const { return message->text; }

void UIOnboardingMessage::SetMessage(std::string text) { message->text = std::move(text); }

void UIOnboardingMessage::SetProgress(float fraction) {
    // Comparing floats exactly works here, since the constant is passed through without
    // arithmetic.
    if (fraction == NO_PROGRESS || !progressBar) return;
    ShowBar(true);
    progressBar->fillAmount = fraction;
}

void UIOnboardingMessage::ShowBar(bool shown) {
    if (progressBar) progressBar->setEnabled(shown);
    if (progressBarBacking) progressBarBacking->setEnabled(shown);
}

}  // namespace QAL
