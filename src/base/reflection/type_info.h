#pragma once

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum_names.h"
#include "base/ref.h"

namespace base {

struct TypeInfo;

/// Types name each other through getters, so that two of them can refer to one another.
using TypeGetter = const TypeInfo& (*)();

enum class TypeKind {
    Bool,
    Integer,
    Float,
    Text,
    Enum,
    Record,     ///< A class or struct with described fields.
    List,       ///< `std::vector`.
    Map,        ///< `OrderedMap` or `std::map`.
    Optional,   ///< `std::optional`.
    Reference,  ///< `Ref`.
    Owner,      ///< `Shared` or `std::shared_ptr`.
};

/// Markers and settings attached to a type or a field. Any copyable value can be one.
class Attributes {
public:
    void Add(std::any attribute) { _values.push_back(std::move(attribute)); }

    template <class A>
    const A* Find() const {
        for (const std::any& value : _values) {
            if (const A* found = std::any_cast<A>(&value)) return found;
        }
        return nullptr;
    }

    template <class A>
    bool Has() const {
        return Find<A>() != nullptr;
    }

private:
    std::vector<std::any> _values;
};

struct FieldInfo {
    std::string name;
    TypeGetter type = nullptr;
    std::function<void*(void* record)> address;
    Attributes attributes;
};

struct BaseInfo {
    TypeGetter type = nullptr;
    void* (*upcast)(void* derived) = nullptr;
};

/// A value of a type that is known only at run time. It points at the value and does not own it.
struct Value {
    const TypeInfo* type = nullptr;
    void* address = nullptr;

    explicit operator bool() const { return address != nullptr; }

    /// The value as a `T`, or null when its type is not exactly that.
    template <class T>
    T* As() const;

    /// A described field of this record; empty when there is none of that name.
    Value Field(std::string_view name) const;
    Value Field(const FieldInfo& field) const { return {&field.type(), field.address(address)}; }
};

/// A `Value` together with its storage.
struct OwnedValue : Value {
    std::shared_ptr<void> storage;
};

/// A method that data can call by name: from a wired event or an animation, or for what it gives back.
struct MethodInfo {
    std::string name;
    TypeGetter argumentType = nullptr;  ///< Null when it takes no argument.
    std::function<void(void* record, void* argument)> invoke;
    TypeGetter resultType = nullptr;  ///< Null when it gives nothing back.
    /// Calls it and keeps what it gives back. Null when it gives nothing back.
    std::function<OwnedValue(void* record, void* argument)> evaluate;
};

/// Everything that is known about one type. Operations that do not apply to its kind are null.
struct TypeInfo {
    TypeKind kind = TypeKind::Record;
    const std::type_info* id = nullptr;
    std::string name;      ///< Without namespaces and template arguments.
    std::string fullName;  ///< Namespaces and name, joined by full stops.
    std::vector<std::string> formerNames;
    Attributes attributes;
    bool isAbstract = false;
    bool isInterface = false;

    /// Makes a default value. Null for a type that cannot be made without arguments.
    std::shared_ptr<void> (*create)() = nullptr;
    /// Copies one value over another. Null for objects, which are copied field by field.
    void (*assign)(void* to, const void* from) = nullptr;
    /// Reads the value from one piece of text, or throws `FormatError`. Plain kinds have it; a record may.
    std::function<void(void* value, std::string_view text)> parse;

    // Bool, Integer, Float and Enum.
    size_t byteSize = 0;
    bool isSigned = false;
    int64_t (*getInteger)(const void* value) = nullptr;
    void (*setInteger)(void* value, int64_t number) = nullptr;
    double (*getFloat)(const void* value) = nullptr;
    void (*setFloat)(void* value, double number) = nullptr;
    std::span<const EnumEntry> enumEntries;

    // Record.
    std::vector<BaseInfo> bases;
    std::vector<FieldInfo> fields;    ///< Its own in order, then those of its bases.
    std::vector<MethodInfo> methods;  ///< Likewise.
    std::unique_ptr<Object> (*createObject)() = nullptr;
    Object* (*toObject)(void* record) = nullptr;
    void* (*fromObject)(Object* object) = nullptr;  ///< Gives null when the object is not of this type.

    // List, Map, Optional, Reference and Owner.
    TypeGetter elementType = nullptr;
    TypeGetter keyType = nullptr;
    void (*clear)(void* container) = nullptr;
    /// Visits each element in order; `key` is null except in a map. An empty holder has no element.
    void (*forEach)(void* container, const std::function<void(const void* key, void* element)>& visit) = nullptr;
    /// Gives a place to fill: a new last element, the entry under `key`, or the content of a holder (made if absent).
    /// Gives null for an empty `Owner` whose element cannot be made.
    void* (*emplace)(void* container, const void* key) = nullptr;
    /// Points a `Reference` or an `Owner` at an object; false when the object is of another type.
    bool (*setTarget)(void* reference, Object* target) = nullptr;
    bool (*setOwned)(void* owner, const std::shared_ptr<Object>& target) = nullptr;
    /// The object that a `Reference` or an `Owner` points at, or null.
    Object* (*getTarget)(const void* holder) = nullptr;

    /// True for this type itself and for every described base or interface, however far up.
    bool IsA(const TypeInfo& other) const;
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// A default value; throws when the type cannot be made.
    OwnedValue Create() const;
};

template <class T>
T* Value::As() const {
    return type && *type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
}

/// The object as a value of its most derived type. Throws when that type is not registered.
Value ValueOf(Object& object);

/// Copies the described fields of `from` over `to`, which is of the same type. Owned records are copied too;
/// assets are shared, and references keep their targets.
void CopyValue(Value to, Value from);

/// Visits every `Ref` within a value, through its records and containers.
void ForEachReference(Value value, const std::function<void(Value reference)>& visit);

}  // namespace base
