/*
 * Holds nested data without behaviour. The component refers to an animator and owns a base layer
 * and a list of further layers; each layer owns its elements and a block of default timings. An
 * element pairs a scene object with a kind of animation and a delay. The initial values here are
 * what a newly made component, layer or element starts with.
 */
#pragma once

#include "engine/animation/animator.h"

namespace QAL {

/// Describes show and hide animations for a tool that generates them. It does nothing while the game runs.
class AutomaticAnimation : public engine::Component {
public:
    static void Describe(base::TypeBuilder<AutomaticAnimation>& type);

    enum class EventType { SHOW, HIDE, IDLE_STATIC, IDLE_ANIMATED };
    enum class AnimType { SCALE, SLIDE, ROT_SCALE, ROTATE };
    enum class LayerType { BOOL_TOGGLE_DEFAULT_HIDE, BOOL_TOGGLE_DEFAULT_SHOW, IDLE_ANIMATION, RESERVED };

    struct Element {
        static void Describe(base::TypeBuilder<Element>& type);

        base::Ref<engine::SceneObject> element;
        AnimType animType = AnimType::SCALE;
        // Equal to `defaultShowDelay` at first, but a separate value: nothing here carries a later
        // change of the layer's default over to its elements.
        float delay = 0.25f;
        bool foldedOut = false;
    };

    struct LayerSettings {
        static void Describe(base::TypeBuilder<LayerSettings>& type);

        float defaultShowDelay = 0.25f;
        float defaultHideDelay = 0.1f;
        float defaultShowDuration = 0.5f;
        float defaultHideDuration = 0.25f;
        float defaultRotationAmount = -180;
        float defaultOverscaleAmount = 1.25f;
    };

    struct Layer {
        static void Describe(base::TypeBuilder<Layer>& type);

        std::string name;
        LayerType layerType = LayerType::BOOL_TOGGLE_DEFAULT_HIDE;
        std::string parameterName;
        std::vector<Element> elements;
        LayerSettings settings;
        bool foldedOut = false;
    };

    base::Ref<engine::Animator> animator;
    // Sets only the name. The other members keep their own defaults, so this layer starts as
    // `BOOL_TOGGLE_DEFAULT_HIDE` without elements.
    Layer baseLayer{.name = "Base Layer"};
    std::vector<Layer> layers;
    bool showBaseLayer = true;
    bool showCustomLayers = false;
};

}  // namespace QAL
