#pragma once

#include "framework/core/catalogues.h"
#include "framework/ui/base_screen.h"

namespace engine {
class Label;
class UiImage;
}  // namespace engine

namespace QAL {

class OnboardingStep;

using OnboardingStepReference = BaseBehaviourTypeReference<OnboardingStep>;

/// One step of a tutorial. A helper beside it completes it; that is final.
class OnboardingStep : public BaseBehaviourType {
public:
    static void Describe(base::TypeBuilder<OnboardingStep>& type);

    virtual void Begin(base::Ref<engine::SceneObject> location = nullptr);
    /// Does nothing unless it has begun.
    virtual void Complete();
    static void SetMessage(const std::string& text);

    base::Json SerializeJSON() override {
        return {{"type", type}, {"isStarted", isStarted}, {"isCompleted", isCompleted}};
    }
    void DeserializeJSON(const base::Json& data) override;

    std::string uiMessage;  ///< Shown from a second after it begins. May be empty.
    bool automaticNextStep = false;
    OnboardingStepReference nextStep;
    bool debug = false;
    base::Event<base::Ref<engine::SceneObject>> onStarted;
    base::Event<> onCompleted;
    bool isStarted = false;
    bool isCompleted = false;
};

/// All steps. It saves them, and resumes the one that a quit interrupted.
class OnboardingDatabase : public BaseBehaviourTypeDatabase<OnboardingStep> {
public:
    static void Describe(base::TypeBuilder<OnboardingDatabase>& type);

    static bool isAllOnboardingCompleted();

    base::Json SerializeJSON() override;
    void DeserializeJSON(const base::Json& data) override;
    void Save() override;
    void Load() override;

    bool automaticallyBeginOnboarding = false;
    OnboardingStepReference firstStep;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
};

class UIOnboardingMessage : public UIBaseScreen {
public:
    static void Describe(base::TypeBuilder<UIOnboardingMessage>& type);

    static constexpr float NO_PROGRESS = -1;

    using UIBaseScreen::Show;
    virtual void Show(std::string text, bool showProgressbar);
    const std::string& Message() const;
    void SetMessage(std::string text);
    /// Also shows the bar, unless it is `NO_PROGRESS`.
    void SetProgress(float fraction);

    static inline base::Ref<UIOnboardingMessage> instance;

    base::Ref<engine::Label> message;
    // Both may be absent.
    base::Ref<engine::UiImage> progressBar;
    base::Ref<engine::UiImage> progressBarBacking;

private:
    void OnCreate() override;
    void ShowBar(bool shown);
};

}  // namespace QAL
