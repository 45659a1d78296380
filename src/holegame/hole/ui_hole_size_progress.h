#pragma once

#include "engine/scene/component.h"

namespace engine {
class UiImage;
}

/// Counts swallows toward the hole's next size level. Each takes a tenth of the level's objects, and one more.
class UIHoleSizeProgress : public engine::Component {
public:
    static void Describe(base::TypeBuilder<UIHoleSizeProgress>& type);

    static constexpr int maxLevel = 10;
    static constexpr float NO_FIELD_OF_VIEW = -1000;

    /// The size value that the hole's scale and speed follow: 0 at the start and 1 at ten size levels, with the size
    /// upgrade, the skin's buff and the remote multiplier worked in.
    static float sizeDelta();
    // From the fifth size on, a level may bend the growth with its curves.
    static float scaleMultipler();
    static float scaledFOV();

    void UpdateProgress();
    void OnReset();

    static inline base::Ref<UIHoleSizeProgress> Instance;
    static inline int level = 0;  ///< Size levels reached in this attempt.

    base::Ref<engine::UiImage> fill;

private:
    static bool UsesCurves();

    void OnCreate() override;

    int levelProgress = 0;
    int chunk = 1;  ///< Where the level's curves are read: one more than `level`.
};
