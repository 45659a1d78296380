#pragma once

#include "engine/scene/component.h"

/// Keeps its object active only in review mode.
class UIAndroidAdIcon : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIAndroidAdIcon>& type);

    void CheckReviewMode();

    base::Ref<engine::SceneObject> target;  ///< Switched off in the first frame.

private:
    void OnFirstFrame() override;
};
