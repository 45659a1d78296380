#pragma once

#include <memory>
#include <string>

#include "base/log.h"
#include "base/reflection/type_builder.h"
#include "base/reflection/type_registry.h"

namespace TavraSDK {

/// A slot of a settings asset that names the class implementing `T`. Every `GetInstance` makes a new instance.
template <class T>
class BaseContainer {
public:
    static void Describe(base::TypeBuilder<BaseContainer>& type) {
        type.Field("lastSelectedScriptName", &BaseContainer::lastSelectedScriptName);
    }

    /// A new instance of the named class, else of "TavraSDK." and the name; null when neither is a `T`.
    std::shared_ptr<T> GetInstance() const {
        if (auto instance = Make(lastSelectedScriptName)) return instance;
        base::LogInfo("instancing script: {}", lastSelectedScriptName);
        return Make("TavraSDK." + lastSelectedScriptName);
    }

    std::string lastSelectedScriptName;  ///< The full name of the implementing class.

private:
    static std::shared_ptr<T> Make(const std::string& fullName) {
        const base::TypeInfo* type = fullName.empty() ? nullptr : base::TypeRegistry::FindByFullName(fullName);
        if (!type || !type->createObject) return nullptr;
        std::shared_ptr<base::Object> object = type->createObject();
        T* implementation = dynamic_cast<T*>(object.get());
        return implementation ? std::shared_ptr<T>(object, implementation) : nullptr;
    }
};

}  // namespace TavraSDK
