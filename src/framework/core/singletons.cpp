/*
 * Finds or makes the scene object for a service: a sole carrier is renamed after its class and
 * reused, while none or several lead to a new persistent object.
 */
#include "framework/core/singletons.h"

namespace QAL {

using base::Ref;
using engine::SceneObject;

Ref<SceneObject> detail::AdoptOrCreateManagerObject(const std::type_info& type,
                                                    const std::vector<Ref<SceneObject>>& carriers) {
    const std::string fullName = base::SourceName(type);
    // With no ':' in the name, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    const std::string name = fullName.substr(fullName.rfind(':') + 1);
    if (carriers.size() == 1) {
        carriers[0]->setName(name);
        return carriers[0];
    }
    if (!carriers.empty()) {
        base::LogError("Class {} exists multiple times in violation of singleton pattern. Destroying all copies", name);
        for (const Ref<SceneObject>& carrier : carriers) carrier->Destroy();
    }
    const Ref<SceneObject> created = SceneObject::Create(name);
    created->MarkPersistent();
    return created;
}

}  // namespace QAL
