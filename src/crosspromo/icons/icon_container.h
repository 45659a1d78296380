#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace Tessel::CrossPromo::InteractiveIconsUI {

class InteractiveIconsUiSingleDisplay;

/// Fades a group of icon slots in with the first that shows, and out with the last that hides.
class IconContainer : public engine::Component {
public:
    static void Describe(base::TypeBuilder<IconContainer>& type);

    void HandleIconShow(InteractiveIconsUiSingleDisplay& slot);
    void HandleIconHide(InteractiveIconsUiSingleDisplay& slot);

    base::Ref<engine::CanvasGroup> canvasGroup;
    /// The slots below the container, as they were when it was created.
    const std::vector<base::Ref<InteractiveIconsUiSingleDisplay>>& Icons() const { return _icons; }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

    std::vector<base::Ref<InteractiveIconsUiSingleDisplay>> _icons;
};

}  // namespace Tessel::CrossPromo::InteractiveIconsUI
