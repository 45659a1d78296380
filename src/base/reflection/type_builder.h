/*
 * Builds, at compile time, a run-time description of a C++ type that other code can use through
 * `void*` addresses. `TypeOf<T>` makes the description once: `MakeTypeInfo` picks a kind for the
 * type and fills in the functions that suit it. Classes that match no other kind go to
 * `FillRecord`, which passes a `TypeBuilder` to the type's `Describe` and then adds inherited
 * members. Descriptions refer to one another through pointers to `TypeOf`, which are called only
 * when needed, so types may refer to each other or to themselves.
 */
#pragma once

#include <map>
#include <optional>

#include "base/error.h"
#include "base/math/geometry.h"
#include "base/ordered_map.h"
#include "base/reflection/type_registry.h"

// How a type describes itself. Include this in the .cpp file that defines `Describe`:
//
//     void DoorLamp::Describe(base::TypeBuilder<DoorLamp>& type) {
//         type.Base<Lamp>().Field("door", &DoorLamp::door).Method("Flash", &DoorLamp::Flash);
//     }
//
// A class that adds nothing needs no `Describe`: the one it inherits names its base.

namespace base {

// Declared early because the helpers below use it, while its definition needs all of them.
template <class T>
const TypeInfo& TypeOf();

// Pairs an address with the static type `T`, not with the type of a derived object behind it. It
// owns nothing, so `value` must outlive the result.
template <class T>
Value ValueAt(T& value) {
    return {&TypeOf<T>(), &value};
}

/// Enters types into the registry, in this order.
template <class... Types>
void Register() {
    (TypeRegistry::Add(TypeOf<Types>()), ...);
}

namespace detail {

void NameType(TypeInfo& info, const std::type_info& id);
void InheritMembers(TypeInfo& info);
void ParsePlainValue(Value value, std::string_view text);

/// The parameter of a method, or of a lambda after the record.
template <class C, class R, class A>
A ArgumentOf(R (C::*)(A));
template <class C, class R, class A>
A ArgumentOf(R (C::*)(A) const);
template <class Lambda, class R, class Record, class A>
A ArgumentOf(R (Lambda::*)(Record, A) const);
// These overloads have no bodies, as they serve only inside `decltype`. A lambda must have a
// single, non-generic call operator, or its address cannot be taken here.
template <class Lambda>
auto ArgumentOf(Lambda) -> decltype(ArgumentOf(&Lambda::operator()));

// Finds the class whose `Describe` is named, which may be a base of the class it was named
// through. Used only inside `decltype`.
template <class Described>
Described* DescribedBy(void (*)(TypeBuilder<Described>&));

/// What a described method gives back is kept when it is a value: text, a number, a flag or a record.
template <class R>
constexpr bool KEEPS_RESULT = !std::is_void_v<R> && !std::is_reference_v<R> && std::is_move_constructible_v<R>;

// Moves a result to the heap, so that it outlives the call. The returned value carries both the
// address and the ownership.
template <class R>
OwnedValue Keep(R&& result) {
    auto storage = std::make_shared<std::remove_cvref_t<R>>(std::forward<R>(result));
    // Takes the address before `storage` is moved from; the object itself stays where it is.
    Value value{&TypeOf<std::remove_cvref_t<R>>(), storage.get()};
    return {value, std::move(storage)};
}

}  // namespace detail

// Fills in one `TypeInfo` through chained calls. It holds only a reference, so it must not outlive
// that description.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    /// Names base classes and interfaces, whose fields and methods this type then has as well.
    template <class... Bases>
    TypeBuilder& Base() {
        (_info.bases.push_back({&TypeOf<Bases>, &Upcast<Bases>}), ...);
        return *this;
    }

    // Attributes are optional extra arguments, such as `NotSerialized{}`. `Holder` may be a base
    // of `T`, since a pointer to an inherited member has the base's type.
    template <class F, class Holder, class... A>
    TypeBuilder& Field(std::string_view name, F Holder::*member, A... attributes) {
        FieldInfo& field = _info.fields.emplace_back();
        field.name = name;
        // Stores the function without calling it. A record holding a list of its own type would
        // otherwise ask for its description while that is still being made.
        field.type = &TypeOf<F>;
        // The address must be that of a `T`. For a derived record, `InheritMembers` converts it
        // beforehand.
        field.address = [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); };
        (field.attributes.Add(std::move(attributes)), ...);
        return *this;
    }

    /// `callable` is a method with at most one parameter, or a lambda that takes the record first (for overloads
    /// and default arguments).
    template <class Callable>
    TypeBuilder& Method(std::string_view name, Callable callable) {
        MethodInfo& method = _info.methods.emplace_back();
        method.name = name;
        // A callable that needs only the record takes this branch, and its argument pointer is
        // ignored.
        if constexpr (std::invocable<Callable, T&>) {
            // `invoke` drops the result, while `evaluate` keeps it. Each runs the method, so a
            // caller wants one or the other.
            method.invoke = [callable](void* record, void*) { std::invoke(callable, *static_cast<T*>(record)); };
            using Result = std::invoke_result_t<Callable, T&>;
            if constexpr (detail::KEEPS_RESULT<Result>) {
                method.resultType = &TypeOf<Result>;
                method.evaluate = [callable](void* record, void*) {
                    return detail::Keep(std::invoke(callable, *static_cast<T*>(record)));
                };
            }
        } else {
            using Parameter = std::remove_cvref_t<decltype(detail::ArgumentOf(callable))>;
            using Argument = std::conditional_t<std::same_as<Parameter, std::string_view>, std::string, Parameter>;
            // A `string_view` parameter is described as `std::string`, because the argument needs
            // storage that owns its text.
            method.argumentType = &TypeOf<Argument>;
            method.invoke = [callable](void* record, void* argument) {
                // The argument is passed as an lvalue, so a method that takes a non-const
                // reference changes the caller's object.
                std::invoke(callable, *static_cast<T*>(record), *static_cast<Argument*>(argument));
            };
            using Result = std::invoke_result_t<Callable, T&, Argument&>;
            if constexpr (detail::KEEPS_RESULT<Result>) {
                method.resultType = &TypeOf<Result>;
                method.evaluate = [callable](void* record, void* argument) {
                    return detail::Keep(
                        std::invoke(callable, *static_cast<T*>(record), *static_cast<Argument*>(argument)));
                };
            }
        }
        return *this;
    }

    /// Lets data give the whole record as one piece of text: `parse(T&, std::string_view)`.
    template <class Parse>
    TypeBuilder& FromText(Parse parse) {
        // Once set, this keeps `InheritMembers` from taking over a base's parser.
        _info.parse = [parse](void* record, std::string_view text) { parse(*static_cast<T*>(record), text); };
        return *this;
    }

    template <class A>
    TypeBuilder& Attribute(A attribute) {
        _info.attributes.Add(std::move(attribute));
        return *this;
    }

    /// Replaces the short name, which is how data usually names the type.
    TypeBuilder& Name(std::string_view name) {
        // `fullName` keeps the name that `NameType` derived.
        _info.name = name;
        return *this;
    }

    TypeBuilder& FormerName(std::string_view formerName) {
        // Adds to the list, so a type can have several former names.
        _info.formerNames.emplace_back(formerName);
        return *this;
    }

    TypeBuilder& Interface() {
        _info.isInterface = true;
        return *this;
    }

private:
    template <class B>
    static void* Upcast(void* derived) {
        // The address must become a `T*` again before the cast to `B*` can adjust it. If `B` lies
        // 16 bytes into `T`, address 1000 becomes 1016; a direct cast from `void*` would leave it
        // at 1000.
        return static_cast<B*>(static_cast<T*>(derived));
    }

    TypeInfo& _info;
};

// Records that cannot have a `Describe` of their own.
void Describe(TypeBuilder<Vec2>& type);
void Describe(TypeBuilder<Vec3>& type);
void Describe(TypeBuilder<Vec4>& type);
void Describe(TypeBuilder<Vec2i>& type);
void Describe(TypeBuilder<Vec3i>& type);
void Describe(TypeBuilder<Quat>& type);
void Describe(TypeBuilder<Mat4>& type);
void Describe(TypeBuilder<Bounds>& type);
void Describe(TypeBuilder<Rect>& type);

namespace detail {

// True for a specialisation of the template itself, not for a class derived from one. That is why
// `Shared` and `std::shared_ptr` are both tested in `MakeTypeInfo`.
template <class T, template <class...> class Template>
constexpr bool IS_A = false;
template <template <class...> class Template, class... Args>
constexpr bool IS_A<Template<Args...>, Template> = true;

using Visitor = std::function<void(const void*, void*)>;

// Nothing checks that a `T` lives at the address. Const is dropped so that getters and setters can
// share this.
template <class T>
T& At(const void* address) {
    return *static_cast<T*>(const_cast<void*>(address));
}

template <class T>
Object* ToObject(T* pointer) {
    // `dynamic_cast` needs a polymorphic source, so other types give null. From an interface it
    // reaches the `Object` that implements it.
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<Object*>(pointer);
    return nullptr;
}

template <class T>
void FillPlain(TypeInfo& info, TypeKind kind) {
    info.kind = kind;
    info.byteSize = sizeof(T);
    // `is_signed_v` is false for enumerations, so they are added by hand.
    info.isSigned = std::is_signed_v<T> || std::is_enum_v<T>;
    // `TypeOf<T>` runs when text is parsed, by which time the description is finished. Calling it
    // directly here would re-enter its own initialisation.
    info.parse = [](void* value, std::string_view text) { ParsePlainValue({&TypeOf<T>(), value}, text); };
    if constexpr (std::is_floating_point_v<T>) {
        info.getFloat = [](const void* value) { return static_cast<double>(At<T>(value)); };
        info.setFloat = [](void* value, double number) { At<T>(value) = static_cast<T>(number); };
    } else if constexpr (std::is_scalar_v<T>) {
        // Bools, integers and enumerations all travel as `int64_t`. Text gets neither pair of
        // accessors and is handled through `parse`.
        info.getInteger = [](const void* value) { return static_cast<int64_t>(At<T>(value)); };
        info.setInteger = [](void* value, int64_t number) { At<T>(value) = static_cast<T>(number); };
    }
    if constexpr (std::is_enum_v<T>) info.enumEntries = EnumEntries<T>();
}

template <class T, class Element>
void FillContainer(TypeInfo& info, TypeKind kind) {
    info.kind = kind;
    info.elementType = &TypeOf<Element>;
    // For an owner this gives up its share of the target; for a reference it only forgets the
    // target.
    info.clear = [](void* container) { At<T>(container) = T(); };
    info.forEach = [](void* container, const Visitor& visit) {
        if constexpr (requires { typename T::mapped_type; }) {
            for (auto& [key, element] : At<T>(container)) visit(&key, &element);
        } else if constexpr (IS_A<T, std::vector>) {
            // The visitor must not add to the vector, as growth would move the elements under the
            // loop.
            for (auto& element : At<T>(container)) visit(nullptr, &element);
        } else if (At<T>(container)) {
            // References, owners and optionals are visited once when they hold something, and
            // otherwise not at all.
            visit(nullptr, &*At<T>(container));
        }
    };
}

// The unnamed pointer is there only to deduce `Target`; it is always null. References get no
// `emplace`, since they never create what they point at.
template <class T, class Target>
void FillReference(TypeInfo& info, Ref<Target>*) {
    FillContainer<T, Target>(info, TypeKind::Reference);
    info.getTarget = [](const void* holder) { return ToObject(At<T>(holder).get()); };
    info.setTarget = [](void* holder, Object* target) {
        auto* cast = dynamic_cast<Target*>(target);
        // A null or unsuitable target leaves the reference as it was and returns false. Use
        // `clear` to empty it.
        if (cast) At<T>(holder) = cast;
        return cast != nullptr;
    };
}

template <class T, class Target>
void FillOwner(TypeInfo& info) {
    FillContainer<T, Target>(info, TypeKind::Owner);
    info.getTarget = [](const void* holder) { return ToObject(At<T>(holder).get()); };
    info.emplace = [](void* holder, const void*) -> void* {
        // A target already held is returned as it is. If there is none and its type has no
        // `create`, the result is null, which callers must check.
        if (!At<T>(holder) && TypeOf<Target>().create) {
            // The static cast is sound because `create` made exactly a `Target`.
            At<T>(holder) = std::static_pointer_cast<Target>(TypeOf<Target>().create());
        }
        return At<T>(holder).get();
    };
    if constexpr (std::is_polymorphic_v<Target>) {
        info.setOwned = [](void* holder, const std::shared_ptr<Object>& target) {
            const auto cast = std::dynamic_pointer_cast<Target>(target);
            // Shares ownership with the caller. As with `setTarget`, null or a wrong type changes
            // nothing and returns false.
            if (cast) At<T>(holder) = cast;
            return cast != nullptr;
        };
    }
}

template <class T>
void FillRecord(TypeInfo& info) {
    // Whatever no branch of `MakeTypeInfo` recognised ends up here, so unsupported types stop the
    // build with this message.
    static_assert(std::is_class_v<T>, "pointers and unscoped enumerations cannot be described");
    info.isAbstract = std::is_abstract_v<T>;
    if constexpr (std::is_polymorphic_v<T>) {
        info.toObject = [](void* record) { return ToObject(static_cast<T*>(record)); };
        // Returns the address as a `T*`, the form that field and method functions expect, or null
        // when the object is not a `T`.
        info.fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
    }
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
        info.createObject = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }

    TypeBuilder<T> builder(info);
    // An inherited `Describe` takes the base's builder, so this test fails for a class that has
    // none of its own.
    if constexpr (requires { T::Describe(builder); }) {
        T::Describe(builder);
    } else if constexpr (requires { Describe(builder); }) {
        Describe(builder);
    } else if constexpr (requires { DescribedBy(&T::Describe); }) {
        // If `DoorLamp` only inherits `Lamp::Describe`, the deduced type is `Lamp`, and the effect
        // is that of calling `Base<Lamp>()`.
        builder.template Base<std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>>();
    }
    // Must follow the description, which is what names the bases and may set the type's own
    // parser.
    InheritMembers(info);
}

template <class T>
TypeInfo MakeTypeInfo() {
    TypeInfo info;
    NameType(info, typeid(T));
    if constexpr (std::is_default_constructible_v<T>) {
        // `shared_ptr<void>` remembers how to destroy the `T` it was made from.
        info.create = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
    }
    // Polymorphic types get no `assign`, since copying through a base type would copy only the
    // base's part.
    if constexpr (!std::is_polymorphic_v<T> && std::is_copy_assignable_v<T>) {
        info.assign = [](void* to, const void* from) { At<T>(to) = At<T>(from); };
    }

    // Tested before the integers, because `is_integral_v<bool>` is also true.
    if constexpr (std::same_as<T, bool>) {
        FillPlain<T>(info, TypeKind::Bool);
    } else if constexpr (std::is_integral_v<T>) {
        FillPlain<T>(info, TypeKind::Integer);
    } else if constexpr (std::is_floating_point_v<T>) {
        FillPlain<T>(info, TypeKind::Float);
    } else if constexpr (std::same_as<T, std::string>) {
        FillPlain<T>(info, TypeKind::Text);
    } else if constexpr (ScopedEnum<T>) {
        FillPlain<T>(info, TypeKind::Enum);
    } else if constexpr (IS_A<T, std::vector>) {
        FillContainer<T, typename T::value_type>(info, TypeKind::List);
        // The address holds only until the list next grows, so fill each element before adding
        // another.
        info.emplace = [](void* list, const void*) -> void* { return &At<T>(list).emplace_back(); };
    } else if constexpr (IS_A<T, OrderedMap> || IS_A<T, std::map>) {
        FillContainer<T, typename T::mapped_type>(info, TypeKind::Map);
        info.keyType = &TypeOf<typename T::key_type>;
        // A key already present gives its existing element; a new one is copied in with a default
        // element.
        info.emplace = [](void* map, const void* key) -> void* { return &At<T>(map)[At<typename T::key_type>(key)]; };
    } else if constexpr (IS_A<T, std::optional>) {
        FillContainer<T, typename T::value_type>(info, TypeKind::Optional);
        info.emplace = [](void* holder, const void*) -> void* {
            // Clang finds no default constructor for `emplace()` in a nested struct whose members have initialisers.
            return At<T>(holder) ? &*At<T>(holder) : &At<T>(holder).emplace(typename T::value_type());
        };
    } else if constexpr (IS_A<T, Ref>) {
        FillReference<T>(info, static_cast<T*>(nullptr));
    } else if constexpr (IS_A<T, Shared> || IS_A<T, std::shared_ptr>) {
        FillOwner<T, typename T::element_type>(info);
    } else {
        FillRecord<T>(info);
    }
    return info;
}

}  // namespace detail

/// The description of `T`, made at the first call.
template <class T>
const TypeInfo& TypeOf() {
    // Initialised once, even if threads race to the first call, and never moved, so its address
    // can be kept for the rest of the run.
    static const TypeInfo info = detail::MakeTypeInfo<T>();
    return info;
}

}  // namespace base
