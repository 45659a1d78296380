/*
 * Registers the component's settings with reflection and hands the baking itself to ImposterBaker.
 */
#include "holegame/components/imposter_template_baker.h"

#include "base/reflection/type_builder.h"
#include "engine/render/camera.h"
#include "holegame/components/imposter_baker.h"

void ImposterTemplateBaker::Describe(base::TypeBuilder<ImposterTemplateBaker>& type) {
    type.Field("targetObject", &ImposterTemplateBaker::targetObject);
    type.Field("targetCamera", &ImposterTemplateBaker::targetCamera);
    type.Field("assetsPath", &ImposterTemplateBaker::assetsPath);
    type.Field("textureResolution", &ImposterTemplateBaker::textureResolution);
    type.Method("Create", &ImposterTemplateBaker::Create);
}

// `targetObject` must be set, as it is dereferenced unchecked. The new object hangs under the
// target's parent, so its Ref need not be kept here.
void ImposterTemplateBaker::Create() { ImposterBaker::Bake(*targetObject); }
