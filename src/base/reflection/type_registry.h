#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/reflection/type_info.h"

namespace base {

/// The types that data may name and that can be cloned. Each layer enters its own in its `RegisterTypes`,
/// through `base::Register<...>()` of type_builder.h.
class TypeRegistry {
public:
    /// Entering a type again changes nothing.
    static void Add(const TypeInfo& type);

    /// In order of registration.
    static std::span<const TypeInfo* const> all();

    static const TypeInfo* Find(const std::type_info& id);
    static const TypeInfo* FindByFullName(std::string_view fullName);
    static const TypeInfo* FindByFormerName(std::string_view formerName);
    /// By full name, else by short name. Throws when several types share that short name.
    static const TypeInfo* Find(std::string_view name);

    /// The types that can be made and that derive from `base`, in order of registration.
    static std::vector<const TypeInfo*> ConcreteTypesOf(const TypeInfo& base);
};

}  // namespace base
