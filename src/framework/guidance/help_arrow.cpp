/*
 * Keeps a list of hint arrows, copied from a template and parented to this object. `Show` queues
 * an entry, and `LateTick` takes in the queue, removes what is finished and aims the rest. The
 * queue lets a callback that runs during the loop call `Show` without upsetting the list being
 * walked. `OnCreate` must have run before the first `Show`, which goes through `instance`.
 */
#include "framework/guidance/help_arrow.h"

#include "base/reflection/type_builder.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "framework/core/host_game.h"
#include "framework/util/game_util.h"

namespace QAL {

using base::Ref;
using engine::SceneObject;

void HelpArrow::Describe(base::TypeBuilder<HelpArrow>& type) {
    type.Field("helperArrow", &HelpArrow::helperArrow).Field("disappearRadius", &HelpArrow::disappearRadius);
}

void HelpArrow::OnCreate() {
    instance = this;
    helperArrow->SetActive(false);
}

void HelpArrow::Show(std::string id, Ref<SceneObject> target, std::function<bool()> complete,
                     std::optional<base::Color> color, base::Action<> callback) {
    if (std::ranges::count(instance->targets, id, &ArrowTarget::id) > 0) return;
    if (!complete) {
        // Gives false without a player or target, so a lost target ends the entry through
        // `Finish`, without its callback.
        complete = [target] {
            constexpr float REACH = 1;
            const Ref<SceneObject> player = HostGame::localPlayer;
            return target && player && glm::distance(target->position(), player->position()) < REACH;
        };
    }

    const Ref<SceneObject> arrow = Instantiate(instance->helperArrow, &instance->object());
    arrow->SetActive(true);
    if (color) arrow->GetComponentInChildren<engine::Renderer>()->material()->color = *color;
    instance->toAdd.push_back({std::move(id), target, std::move(complete), std::move(callback), arrow});
}

void HelpArrow::LateTick() {
    std::ranges::move(toAdd, std::back_inserter(targets));
    toAdd.clear();

    for (ArrowTarget& entry : targets) {
        // The emptied `arrow` marks the entry for removal after the loop; erasing here would
        // invalidate the iteration.
        if (Finish(entry)) GameUtil::SafeDestroy(std::exchange(entry.arrow, nullptr));
    }
    std::erase_if(targets, [](const ArrowTarget& entry) { return !entry.arrow; });

    for (const ArrowTarget& entry : targets) {
        if (!entry.target) continue;
        const bool isFar = glm::distance(object().position(), entry.target->position()) >= disappearRadius;
        entry.arrow->SetActive(isFar);
        if (isFar) entry.arrow->LookAt(entry.target->position());
    }
}

bool HelpArrow::Finish(ArrowTarget& entry) {
    // Turns false in one case: the check ran and said no, and the target still exists. Leaving the
    // block early by an exception keeps it true.
    bool isDone = true;
    base::Guarded("a hint arrow", this, [&] {
        if (entry.isComplete()) return base::RunOnce(entry.onComplete);
        isDone = !entry.target;
    });
    return isDone;
}

}  // namespace QAL
