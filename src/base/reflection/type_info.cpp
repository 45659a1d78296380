#include "base/reflection/type_info.h"

#include <algorithm>

#include "base/error.h"
#include "base/reflection/type_registry.h"

namespace base {
namespace {

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

void CopyElements(Value to, Value from) {
    const TypeInfo& type = *to.type;
    const TypeInfo& element = type.elementType();
    type.clear(to.address);
    type.forEach(from.address, [&](const void* key, void* original) {
        CopyValue({&element, type.emplace(to.address, key)}, {&element, original});
    });
}

void CopyOwned(Value to, Value from) {
    Object* original = from.type->getTarget(from.address);
    if (!original) return CopyElements(to, from);
    if (original->isSharedOnCopy()) return to.type->assign(to.address, from.address);

    const Value source = ValueOf(*original);
    const OwnedValue copy = source.type->Create();
    CopyValue(copy, source);
    to.type->setOwned(to.address, std::shared_ptr<Object>(copy.storage, copy.type->toObject(copy.address)));
}

}  // namespace

Value Value::Field(std::string_view name) const {
    const FieldInfo* field = type->FindField(name);
    return field ? Field(*field) : Value{};
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    return this == &other || std::ranges::any_of(bases, [&](const BaseInfo& base) { return base.type().IsA(other); });
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const { return FindNamed(methods, methodName); }

OwnedValue TypeInfo::Create() const {
    if (!create) throw Error("A {} cannot be made without arguments", fullName);
    std::shared_ptr<void> storage = create();
    return {{this, storage.get()}, std::move(storage)};
}

Value ValueOf(Object& object) {
    const TypeInfo* type = TypeRegistry::Find(typeid(object));
    if (!type) throw Error("The type {} is not registered", SourceName(typeid(object)));
    return {type, dynamic_cast<void*>(&object)};
}

void CopyValue(Value to, Value from) {
    const TypeInfo& type = *to.type;
    switch (type.kind) {
        case TypeKind::List:
        case TypeKind::Map:
        case TypeKind::Optional: return CopyElements(to, from);
        case TypeKind::Owner: return CopyOwned(to, from);
        default:
            if (type.fields.empty() && type.assign) type.assign(to.address, from.address);
            for (const FieldInfo& field : type.fields) CopyValue(to.Field(field), from.Field(field));
    }
}

void ForEachReference(Value value, const std::function<void(Value reference)>& visit) {
    const TypeInfo& type = *value.type;
    if (type.kind == TypeKind::Reference) return visit(value);

    if (Object* owned = type.kind == TypeKind::Owner ? type.getTarget(value.address) : nullptr) {
        if (!owned->isSharedOnCopy()) ForEachReference(ValueOf(*owned), visit);
    } else if (type.forEach) {
        type.forEach(value.address, [&](const void*, void* element) {
            ForEachReference({&type.elementType(), element}, visit);
        });
    }
    for (const FieldInfo& field : type.fields) ForEachReference(value.Field(field), visit);
}

}  // namespace base
