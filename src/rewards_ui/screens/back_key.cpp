#include "rewards_ui/screens/back_key.h"

#include "base/reflection/type_builder.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_driver.h"

namespace TavraSDK::UI {

void BackKey::Describe(base::TypeBuilder<BackKey>& type) {
    type.Base<engine::Component>().Field("rank", &BackKey::rank);
}

void BackKey::Tick() {
    // While a field takes the typing, the keys are its own: Escape there lets go of the field.
    if (!engine::Input::WasKeyPressed(engine::Key::Escape)) return;
    const int64_t frame = engine::Time::frameCount();
    if (std::exchange(handledFrame, frame) == frame) return;
    base::Ref<BackKey> chosen;
    // In drawing order: the later of two of a rank lies in front.
    for (const base::Ref<engine::Button>& button : engine::UiDriver::LiveButtons()) {
        const auto key = button->GetComponent<BackKey>();
        if (key && key->isActiveAndEnabled() && (!chosen || key->rank >= chosen->rank)) chosen = key;
    }
    if (chosen) chosen->GetComponent<engine::Button>()->Click();
}

}  // namespace TavraSDK::UI
