#include "base/reflection/type_registry.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "base/error.h"

namespace base {
namespace {

std::vector<const TypeInfo*> typesInOrder;
std::unordered_map<std::type_index, const TypeInfo*> typesById;
std::unordered_map<std::string_view, const TypeInfo*> typesByFullName;
std::unordered_map<std::string_view, const TypeInfo*> typesByFormerName;
std::unordered_multimap<std::string_view, const TypeInfo*> typesByName;

template <class Map, class Key>
const TypeInfo* Lookup(const Map& types, const Key& key) {
    const auto found = types.find(key);
    return found == types.end() ? nullptr : found->second;
}

}  // namespace

void TypeRegistry::Add(const TypeInfo& type) {
    if (!typesById.emplace(*type.id, &type).second) return;
    typesInOrder.push_back(&type);
    typesByFullName.emplace(type.fullName, &type);
    typesByName.emplace(type.name, &type);
    for (const std::string& formerName : type.formerNames) typesByFormerName.emplace(formerName, &type);
}

std::span<const TypeInfo* const> TypeRegistry::all() { return typesInOrder; }

const TypeInfo* TypeRegistry::Find(const std::type_info& id) { return Lookup(typesById, std::type_index(id)); }

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) { return Lookup(typesByFullName, fullName); }

const TypeInfo* TypeRegistry::FindByFormerName(std::string_view formerName) {
    return Lookup(typesByFormerName, formerName);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    if (const TypeInfo* type = FindByFullName(name)) return type;
    const TypeInfo* type = Lookup(typesByName, name);
    if (typesByName.count(name) > 1) {
        throw Error("several types are called {}: write a full name, such as {}", name, type->fullName);
    }
    return type;
}

std::vector<const TypeInfo*> TypeRegistry::ConcreteTypesOf(const TypeInfo& base) {
    std::vector<const TypeInfo*> found;
    std::ranges::copy_if(typesInOrder, std::back_inserter(found), [&](const TypeInfo* type) {
        return type != &base && type->create && !type->isInterface && type->IsA(base);
    });
    return found;
}

}  // namespace base
