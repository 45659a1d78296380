/*
 * Finds registered types by the names that stored text holds, and makes, filters and casts values
 * by their type data. A lookup that allows former names strips the version, culture and key token,
 * then tries the name as a current one, then as a former one with and without its module. Former
 * names come from a map filled at run time, then from the registry. The map has no lock, so
 * additions must not overlap with lookups.
 */
#include "service_layer/util/reflection_utility.h"

#include <algorithm>
#include <map>

#include "base/reflection/type_registry.h"
#include "base/text/strings.h"
#include "service_layer/core/exceptions.h"

namespace Tessel {
namespace {

using base::TypeInfo;

constexpr std::string_view DEFAULT_ASSEMBLY = "Core";

/// Former names that were added at run time, with the names that they stand for.
std::map<std::string, std::string, std::less<>> addedFormerNames;

std::string_view AssemblyOf(const TypeInfo& type) {
    const auto* assembly = type.attributes.Find<AssemblyAttribute>();
    return assembly ? std::string_view(assembly->name) : DEFAULT_ASSEMBLY;
}

std::string_view WithoutAssembly(std::string_view name) { return base::Trim(name.substr(0, name.find(','))); }

// A name added at run time wins over the registry's, even when the name it stands for is unknown:
// the result is then null and the registry is not asked.
const TypeInfo* FindFormerType(std::string_view name) {
    const auto added = addedFormerNames.find(name);
    if (added != addedFormerNames.end()) return ReflectionUtility::GetType(added->second);
    return base::TypeRegistry::FindByFormerName(name);
}

}  // namespace

// The game is one module, so the module's name in a stored name decides nothing.
const TypeInfo* ReflectionUtility::GetType(std::string_view fullName) {
    return base::TypeRegistry::FindByFullName(WithoutAssembly(fullName));
}

bool ReflectionUtility::TryGetType(std::string_view fullName, const TypeInfo*& type) {
    type = GetType(fullName);
    return type != nullptr;
}

const TypeInfo* ReflectionUtility::GetTypeIncludingFormerNames(std::string_view typeName) {
    if (typeName.empty()) return nullptr;
    const std::string name = StripAssemblyFullyQualifiedTypeName(typeName);
    if (const TypeInfo* type = GetType(name)) return type;
    if (const TypeInfo* type = FindFormerType(name)) return type;
    // Reached when no former name was found with its module: "Old.Config, Core" is now tried as
    // "Old.Config".
    if (const TypeInfo* type = FindFormerType(WithoutAssembly(name))) return type;

    const bool isGeneric = base::Contains(name, "`");
    // A comma inside the brackets belongs to an argument, so the search starts after the last
    // bracket: "Box`1[[A, Core]]" has no module of its own, "Box`1[[A]], Core" has. Without a
    // bracket, npos + 1 wraps to 0 and the whole name is searched.
    const bool hasAssembly = name.find(',', name.rfind(']') + 1) != std::string::npos;
    if (isGeneric && !hasAssembly) {
        Exceptions::Throw(ArgumentError(
            "Invalid type name exception for type '{0}'. Generic types names are required to have assembly name "
            "specified",
            name));
    }
    return nullptr;
}

// The key is stripped just as a lookup strips its name, or the two would not match. Adding the
// same previous name again replaces the earlier entry.
void ReflectionUtility::AddFormerTypeName(std::string_view currentName, std::string_view previousName) {
    addedFormerNames[StripAssemblyFullyQualifiedTypeName(previousName)] = currentName;
}

base::OwnedValue ReflectionUtility::CreateInstance(const TypeInfo* type) {
    return type ? type->Create() : base::OwnedValue();
}

base::OwnedValue ReflectionUtility::CreateInstance(std::string_view typeName) {
    return CreateInstance(GetTypeIncludingFormerNames(typeName));
}

std::vector<const TypeInfo*> ReflectionUtility::GetInheritingTypes(const TypeInfo& baseType,
                                                                   const InheritingTypesFilter& filter) {
    std::vector<const TypeInfo*> found;
    for (const TypeInfo* type : base::TypeRegistry::all()) {
        if (!type->IsA(baseType) || (type == &baseType && !filter.includeBaseType)) continue;
        // An interface answers to includeInterfaces alone, even when it is also marked abstract.
        if (type->isInterface ? !filter.includeInterfaces : type->isAbstract && !filter.includeAbstract) continue;
        if (!filter.customAssembly.empty() && AssemblyOf(*type) != filter.customAssembly) continue;
        const auto isBase = [&](const TypeInfo* excluded) { return type->IsA(*excluded); };
        if (std::ranges::none_of(filter.excludingDerivingFrom, isBase)) found.push_back(type);
    }
    return found;
}

bool ReflectionUtility::InheritsOrImplements(const TypeInfo& checkedType, const TypeInfo& baseType) {
    return checkedType.IsA(baseType);
}

const TypeInfo& ReflectionUtility::GetArrayTypeElementType(const TypeInfo& type) {
    if (!IsListOrArray(type)) throw ArgumentError("Give type is not an array type");
    return type.elementType();
}

base::OwnedValue ReflectionUtility::GetDefaultValue(const TypeInfo& type) {
    return type.toObject ? base::OwnedValue() : type.Create();
}

std::string ReflectionUtility::StripAssemblyFullyQualifiedTypeName(std::string_view name) {
    std::string stripped(name);
    for (const std::string_view part : {", Version=", ", Culture=", ", PublicKeyToken="}) {
        for (size_t at = stripped.find(part); at != std::string::npos; at = stripped.find(part, at)) {
            // Searching from at + 1 passes the part's own comma: "A, Core, Version=1.0,
            // Culture=neutral" first becomes "A, Core, Culture=neutral". When nothing follows, the
            // count is too large and erase stops at the end.
            stripped.erase(at, stripped.find_first_of(",]", at + 1) - at);
        }
    }
    return stripped;
}

std::string ReflectionUtility::AssemblyQualifiedName(const TypeInfo& type) {
    return fmt::format("{}, {}", type.fullName, AssemblyOf(type));
}

std::string ReflectionUtility::FullNameOf(const std::type_info& type) {
    return base::Replace(base::SourceName(type), "::", ".");
}

base::Object* ReflectionUtility::ToObject(base::Value value) {
    return value && value.type->toObject ? value.type->toObject(value.address) : nullptr;
}

// Walks the bases depth first and gives the first match. Each step needs upcast, as a base may lie
// at another offset than the class derived from it.
void* ReflectionUtility::Cast(base::Value value, const TypeInfo& type) {
    if (!value || value.type == &type) return value.address;
    for (const base::BaseInfo& parent : value.type->bases) {
        if (void* address = Cast({&parent.type(), parent.upcast(value.address)}, type)) return address;
    }
    return nullptr;
}

}  // namespace Tessel
