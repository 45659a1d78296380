/*
 * Turns a class's full name into its registered type and lists the concrete subclasses open to
 * choice. The list, the random draw and the dictionary share one filtered walk over the registry,
 * while a reference resolves its name directly and then tries its alternative types. The stored
 * name decides: changing it fires a hook through which a typed reference replaces an instance it
 * already holds.
 */
#include "rewards/settings/child_type_reference.h"

#include "base/random.h"
#include "base/reflection/type_registry.h"

namespace TavraSDK {

std::vector<const base::TypeInfo*> ClassChildLister::ListChildTypes(const base::TypeInfo& type,
                                                                    const TypeFilter& filter) {
    std::vector<const base::TypeInfo*> children;
    for (const base::TypeInfo* child : base::TypeRegistry::ConcreteTypesOf(type)) {
        if (child != &type && (!filter || filter(*child))) children.push_back(child);
    }
    return children;
}

const base::TypeInfo* ClassChildLister::RandomChildType(const base::TypeInfo& type, const TypeFilter& filter) {
    const auto children = ListChildTypes(type, filter);
    if (children.empty()) return nullptr;
    // The upper bound is exclusive: three children give an index of 0, 1 or 2.
    return children[base::Random::Range(0, static_cast<int>(children.size()))];
}

std::map<std::string, const base::TypeInfo*> ClassChildLister::GetChildTypesDictionary(const base::TypeInfo& type,
                                                                                       const TypeFilter& filter) {
    std::map<std::string, const base::TypeInfo*> dictionary;
    for (const base::TypeInfo* child : ListChildTypes(type, filter)) dictionary.emplace(child->fullName, child);
    return dictionary;
}

const base::TypeInfo* ChildTypeReferenceBase::FindInDictionary(const std::string& name) const {
    // The registry's table by full name, checked as the list of subclasses would be.
    const base::TypeInfo* type = base::TypeRegistry::FindByFullName(name);
    if (type && type != parentType && type->createObject && !type->isAbstract && type->IsA(*parentType) &&
        (!type_filter || type_filter(*type))) {
        return type;
    }
    const auto alternative = alternativeTypes.find(name);
    return alternative == alternativeTypes.end() ? nullptr : alternative->second;
}

const base::TypeInfo* ChildTypeReferenceBase::childType() {
    // A stored name that resolves to nothing makes the result null, even if a type was set before.
    if (!_childTypeString.empty()) _childType = FindInDictionary(_childTypeString);
    return _childType;
}

void ChildTypeReferenceBase::setChildType(const base::TypeInfo& type) {
    _childType = &type;
    // This has to precede SetChildTypeString, whose hook may look the name up at once: a class
    // from outside the parent's subclasses would then still resolve to null.
    if (!FindInDictionary(type.fullName)) alternativeTypes[type.fullName] = &type;
    SetChildTypeString(type.fullName);
}

void ChildTypeReferenceBase::SetChildTypeString(const std::string& name) {
    // An unchanged name returns before the hook, so an existing instance is kept.
    if (name == _childTypeString) return;
    _childTypeString = name;
    OnChildTypeStringChanged();
}

std::string ChildTypeReferenceBase::ToString() {
    const base::TypeInfo* chosen = childType();
    return "Parent Type " + parentType->name + ", Child Type " + (chosen ? chosen->name : "");
}

}  // namespace TavraSDK
