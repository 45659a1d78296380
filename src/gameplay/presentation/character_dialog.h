#pragma once

#include "gameplay/entity/entity.h"

namespace engine {
class Animator;
class Label;
class Typewriter;
}  // namespace engine

namespace QAL {

enum class DialogType { SPEECH, THOUGHT };

/// The last arguments of everything that shows a line.
struct DialogOptions {
    bool force = false;  ///< Replaces a line that is showing, instead of giving way to it.
    float time = 3;      ///< Real seconds for each line.
    DialogType dialogType = DialogType::SPEECH;
};

/// A character's bubble for speech and thought.
class CharacterDialog : public EntityModule {
public:
    static void Describe(base::TypeBuilder<CharacterDialog>& type);

    /// False when a visible bubble refused the line.
    bool Show(std::string line, DialogOptions options = {});
    void Say(std::string line, bool force, float time) { Show(std::move(line), {force, time, DialogType::SPEECH}); }
    void Think(std::string line, bool force, float time) { Show(std::move(line), {force, time, DialogType::THOUGHT}); }
    /// One line after another, a second apart. A series cannot be cancelled.
    void ShowSeries(const std::vector<std::string>& dialogs, base::Action<> callback, DialogOptions options = {});
    // Once for each installation. True when it was shown.
    bool ShowIfNotSeen(std::string_view id, std::string line, DialogOptions options = {});
    bool ShowSeriesIfNotSeen(std::string_view id, const std::vector<std::string>& dialogs, base::Action<> callback,
                             DialogOptions options = {});
    void Hide();

    static bool HasShownThought(std::string_view id);
    static void SetThoughtShown(std::string_view id);
    bool hasCurrentThought() const { return visible; }

    // The events at the ends of the animations.
    void OnShowAnimationFinished();
    void OnHideAnimationFinished() { visible = false; }

    base::Ref<engine::Animator> anim;  ///< With the states "Show" and "Hide".
    base::Ref<engine::Label> dialogText;
    base::Ref<engine::Typewriter> player;
    base::Ref<engine::SceneObject> speechQuip;
    std::vector<base::Ref<engine::SceneObject>> dialogDots;  ///< Shown for a thought.
    bool visible = false;
    std::string dialog;
};

}  // namespace QAL
