#pragma once

#include "base/math/curve.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Slider;
class UiImage;
}  // namespace engine

/// The bar that counts the customers who were served.
class LevelCompleteTallly : public engine::Component {
public:
    static void Describe(base::TypeBuilder<LevelCompleteTallly>& type);

    /// `t` runs from 0 to 1.
    void SetProgressBarValue(float t);
    void OnReset();

    static inline base::Ref<LevelCompleteTallly> instance;

    base::Ref<engine::Slider> progressSlider;
    base::Ref<engine::UiImage> fill;
    base::Gradient gradient;  ///< The fill's colour.
    base::Ref<engine::Label> percentTXT;

private:
    void OnCreate() override;
};
