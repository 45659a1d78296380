#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/reflection/type_info.h"

namespace Tessel {

/// Names the module that follows a type's name in stored text: "Tessel.Config, Core". Without it, that is "Core".
struct AssemblyAttribute {
    std::string name;
};

struct InheritingTypesFilter {
    bool includeAbstract = false;
    bool includeInterfaces = false;
    std::string customAssembly;  ///< When not empty, only the types of this module.
    std::vector<const base::TypeInfo*> excludingDerivingFrom;
    bool includeBaseType = false;
};

/// The type registry, asked with the names that stored text and servers use. A lookup that fails gives null.
class ReflectionUtility {
public:
    /// By full name, which a module's name may follow.
    static const base::TypeInfo* GetType(std::string_view fullName);
    static bool TryGetType(std::string_view fullName, const base::TypeInfo*& type);
    static const base::TypeInfo* GetTypeIncludingFormerNames(std::string_view typeName);
    static void AddFormerTypeName(std::string_view currentName, std::string_view previousName);

    /// Empty for a null type or an unknown name. Throws for a type that cannot be made.
    static base::OwnedValue CreateInstance(const base::TypeInfo* type);
    static base::OwnedValue CreateInstance(std::string_view typeName);

    /// In order of registration.
    static std::vector<const base::TypeInfo*> GetInheritingTypes(const base::TypeInfo& baseType,
                                                                 const InheritingTypesFilter& filter = {});
    static bool InheritsOrImplements(const base::TypeInfo& checkedType, const base::TypeInfo& baseType);

    static bool IsListOrArray(const base::TypeInfo& type) { return type.kind == base::TypeKind::List; }
    static bool IsDictionary(const base::TypeInfo& type) { return type.kind == base::TypeKind::Map; }
    /// Throws `ArgumentError` for what is no list.
    static const base::TypeInfo& GetArrayTypeElementType(const base::TypeInfo& type);
    /// Zero, or an empty container or holder; nothing for an object.
    static base::OwnedValue GetDefaultValue(const base::TypeInfo& type);
    /// The type's own fields, then those of its bases.
    static std::span<const base::FieldInfo> GetAllFieldsForType(const base::TypeInfo& type) { return type.fields; }

    /// Removes the version, the culture and the key token.
    static std::string StripAssemblyFullyQualifiedTypeName(std::string_view name);
    /// The full name, a comma, a blank and the module's name.
    static std::string AssemblyQualifiedName(const base::TypeInfo& type);
    /// The full name that a class has by its namespaces.
    static std::string FullNameOf(const std::type_info& type);

    /// The value as an object; null when it is none.
    static base::Object* ToObject(base::Value value);
    /// The value's address as a `type`; null when it is no such thing.
    static void* Cast(base::Value value, const base::TypeInfo& type);

    /// Shares an object as a `T`; empty when it is not one.
    template <class T>
    static base::Shared<T> As(const base::OwnedValue& value) {
        T* object = dynamic_cast<T*>(ToObject(value));
        return object ? base::Shared<T>(value.storage, object) : nullptr;
    }
};

}  // namespace Tessel
