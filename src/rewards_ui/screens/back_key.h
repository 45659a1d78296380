#pragma once

#include "engine/scene/component.h"

namespace TavraSDK::UI {

/// Lets Escape, the desktop's back button, press the button that it sits on, as a finger could: only while the
/// button takes presses and nothing covers it. Of several such, the one of highest `rank` goes, the one in front
/// among equals.
class BackKey : public engine::Component {
public:
    static void Describe(base::TypeBuilder<BackKey>& type);

    int rank = 0;  ///< A step back within a screen ranks above the screen's close.

private:
    void Tick() override;

    /// The frame whose Escape has been dealt with: one press goes back once.
    static inline int64_t handledFrame = -1;
};

}  // namespace TavraSDK::UI
