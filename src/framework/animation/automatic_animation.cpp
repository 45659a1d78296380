/*
 * Registers the fields of `AutomaticAnimation` and its nested types with the reflection system,
 * and does nothing else. Each nested type describes itself, so a new member has to be added in the
 * `Describe` of the type that holds it.
 */
#include "framework/animation/automatic_animation.h"

#include "base/reflection/type_builder.h"

namespace QAL {

// The text is the name that a field is registered under and the pointer says where its value
// lives, so the two can be changed independently.
void AutomaticAnimation::Describe(base::TypeBuilder<AutomaticAnimation>& type) {
    type.Field("animator", &AutomaticAnimation::animator).Field("baseLayer", &AutomaticAnimation::baseLayer);
    type.Field("layers", &AutomaticAnimation::layers).Field("showBaseLayer", &AutomaticAnimation::showBaseLayer);
    type.Field("showCustomLayers", &AutomaticAnimation::showCustomLayers);
}

void AutomaticAnimation::Element::Describe(base::TypeBuilder<Element>& type) {
    type.Field("element", &Element::element).Field("animType", &Element::animType).Field("delay", &Element::delay);
    type.Field("foldedOut", &Element::foldedOut);
}

void AutomaticAnimation::LayerSettings::Describe(base::TypeBuilder<LayerSettings>& type) {
    type.Field("defaultShowDelay", &LayerSettings::defaultShowDelay);
    type.Field("defaultHideDelay", &LayerSettings::defaultHideDelay);
    type.Field("defaultShowDuration", &LayerSettings::defaultShowDuration);
    type.Field("defaultHideDuration", &LayerSettings::defaultHideDuration);
    type.Field("defaultRotationAmount", &LayerSettings::defaultRotationAmount);
    type.Field("defaultOverscaleAmount", &LayerSettings::defaultOverscaleAmount);
}

// `elements` and `settings` are registered here as whole members; what `Element` and
// `LayerSettings` contain is listed in their own functions.
void AutomaticAnimation::Layer::Describe(base::TypeBuilder<Layer>& type) {
    type.Field("name", &Layer::name).Field("layerType", &Layer::layerType);
    type.Field("parameterName", &Layer::parameterName).Field("elements", &Layer::elements);
    type.Field("settings", &Layer::settings).Field("foldedOut", &Layer::foldedOut);
}

}  // namespace QAL
