/*
 * Runs a character's bubble through animations and timers. Show stores the line and starts the
 * opening animation, whose end event has the typewriter write the text. A timer then calls Hide,
 * and only the end of the closing animation frees the bubble for the next unforced line. Series
 * are queued as delayed calls to Show, and preferences remember which ids have been seen.
 */
#include "gameplay/presentation/character_dialog.h"

#include "base/reflection/type_builder.h"
#include "device/preferences.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/typewriter.h"
#include "framework/timing/invoker.h"

namespace QAL {

using base::Ref;
using engine::SceneObject;

namespace {

// Leaves time for the closing animation. If that took longer, the bubble would still count as
// visible and refuse the next unforced line of a series.
constexpr float PAUSE_BETWEEN_LINES = 1;

std::string SeenKey(std::string_view id) { return fmt::format("dialog-{}", id); }

}  // namespace

void CharacterDialog::Describe(base::TypeBuilder<CharacterDialog>& type) {
    using Self = CharacterDialog;
    type.Base<EntityModule>();
    type.Field("anim", &Self::anim).Field("dialogText", &Self::dialogText).Field("player", &Self::player);
    type.Field("speechQuip", &Self::speechQuip).Field("dialogDots", &Self::dialogDots);
    type.Method("OnShowAnimationFinished", &Self::OnShowAnimationFinished);
    type.Method("OnHideAnimationFinished", &Self::OnHideAnimationFinished).Method("Hide", &Self::Hide);
}

bool CharacterDialog::Show(std::string line, DialogOptions options) {
    // A bubble that is still closing counts as visible too.
    if (visible && !options.force) return false;
    visible = true;
    anim->Play("Show", 0, 0.0f);
    dialogText->text.clear();
    speechQuip->SetActive(options.dialogType == DialogType::SPEECH);
    for (const Ref<SceneObject>& dot : dialogDots) dot->SetActive(options.dialogType == DialogType::THOUGHT);
    dialog = std::move(line);

    const std::string timer = "DIALOG" + owner()->type;
    // Without this, a line forced in 2 seconds into a 3-second one would be hidden by the old
    // timer after 1 second.
    CInvoker::CancelInvoke(timer);
    CInvoker::InvokeDelayed(base::WhileAlive(this, [this] { Hide(); }), options.time, timer);
    return true;
}

void CharacterDialog::ShowSeries(const std::vector<std::string>& dialogs, base::Action<> callback,
                                 DialogOptions options) {
    if (dialogs.empty()) return base::RunOnce(callback);
    // With the default 3 seconds the interval is 4, so three lines start at 0, 4 and 8 and the
    // callback runs at 12.
    const float interval = options.time + PAUSE_BETWEEN_LINES;
    for (int index = 0; const std::string& line : dialogs) {
        // Captures copies of the line and the options, since the caller's list may be gone when
        // the timer fires.
        CInvoker::InvokeDelayed(base::WhileAlive(this, [=, this] { Show(line, options); }), interval * index++);
    }
    // Not tied to this component's life, unlike the lines, so the callback must guard whatever it
    // captures.
    if (callback) CInvoker::InvokeDelayed(std::move(callback), interval * dialogs.size());
}

bool CharacterDialog::ShowIfNotSeen(std::string_view id, std::string line, DialogOptions options) {
    // Marked as seen only once Show has accepted it, so a refused line can be tried again.
    if (HasShownThought(id) || !Show(std::move(line), options)) return false;
    SetThoughtShown(id);
    return true;
}

bool CharacterDialog::ShowSeriesIfNotSeen(std::string_view id, const std::vector<std::string>& dialogs,
                                          base::Action<> callback, DialogOptions options) {
    if (HasShownThought(id)) return false;
    // Marked up front: the series counts as seen even if a busy bubble later refuses some of its
    // lines.
    SetThoughtShown(id);
    ShowSeries(dialogs, std::move(callback), options);
    return true;
}

// Leaves visible set; OnHideAnimationFinished clears it.
void CharacterDialog::Hide() { anim->Play("Hide"); }

bool CharacterDialog::HasShownThought(std::string_view id) { return device::Preferences::GetInt(SeenKey(id)) == 1; }

void CharacterDialog::SetThoughtShown(std::string_view id) { device::Preferences::SetInt(SeenKey(id), 1); }

void CharacterDialog::OnShowAnimationFinished() { player->ShowText(dialog); }

}  // namespace QAL
