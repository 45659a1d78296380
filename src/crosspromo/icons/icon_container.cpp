/*
 * Shows or hides a whole canvas group according to its icon slots. The slots are collected once at
 * creation; while the container is active it listens to their events, which set the group's alpha
 * and interactability together.
 */
#include "crosspromo/icons/icon_container.h"

#include <algorithm>

#include "base/reflection/type_builder.h"
#include "crosspromo/icons/interactive_icons_ui_single_display.h"
#include "engine/ui/canvas_group.h"

namespace Tessel::CrossPromo::InteractiveIconsUI {

void IconContainer::Describe(base::TypeBuilder<IconContainer>& type) {
    type.Field("canvasGroup", &IconContainer::canvasGroup);
}

void IconContainer::OnCreate() {
    // A group that is already set wins; otherwise the one on this object is used.
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) throw base::Error("An icon container needs a CanvasGroup");
    _icons = GetComponentsInChildren<InteractiveIconsUiSingleDisplay>(engine::Inactive::Include);
}

void IconContainer::OnActivate() {
    for (const auto& slot : _icons) {
        if (!slot) continue;
        slot->Shown.Add(this, [this](InteractiveIconsUiSingleDisplay& shown) { HandleIconShow(shown); });
        slot->Hidden.Add(this, [this](InteractiveIconsUiSingleDisplay& hidden) { HandleIconHide(hidden); });
    }
}

void IconContainer::OnDeactivate() {
    for (const auto& slot : _icons) {
        if (!slot) continue;
        // Removes what `OnActivate` added under the same `this`, so activating again does not
        // subscribe twice.
        slot->Shown.RemoveAll(this);
        slot->Hidden.RemoveAll(this);
    }
}

void IconContainer::HandleIconShow(InteractiveIconsUiSingleDisplay& /*slot*/) {
    canvasGroup->alpha = 1;
    canvasGroup->interactable = true;
}

void IconContainer::HandleIconHide(InteractiveIconsUiSingleDisplay& /*slot*/) {
    // Relies on a slot no longer counting as visible when it raises `Hidden`. With two visible,
    // the first to hide returns here and the second hides the group.
    if (std::ranges::any_of(_icons, [](const auto& slot) { return slot && slot->IsVisible(); })) return;
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
}

}  // namespace Tessel::CrossPromo::InteractiveIconsUI
