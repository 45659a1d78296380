/*
 * Holds the parts of type description that need no template: naming, inheriting members, parsing
 * plain values from text, and describing the math types. `MakeTypeInfo` calls `NameType` before a
 * type describes itself, so that `Name` can override the result, and `InheritMembers` runs after,
 * once the bases are known. Parsers write through the description's setters and throw
 * `FormatError` on text that does not fit.
 */
#include "base/reflection/type_builder.h"

#include <charconv>

#include <fmt/format.h>

#include "base/text/strings.h"

namespace base {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: "12a", " 12", "+12" and empty text all give nothing, as does
    // a number too large for the type.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

void ParseInteger(Value value, std::string_view text) {
    const std::optional<int64_t> number = ParseWhole<int64_t>(text);
    if (!number) throw FormatError("expected a whole number, not '{}'", text);
    value.type->setInteger(value.address, *number);
    // Storing and reading back shows whether the number fits: 300 in a `uint8_t` comes back as 44.
    // A -1 in a `uint64_t` comes back as -1, hence the separate sign test. When this throws, the
    // value has already been overwritten.
    if (value.type->getInteger(value.address) != *number || (*number < 0 && !value.type->isSigned)) {
        throw FormatError("the number {} is out of range", text);
    }
}

void ParseEnumerator(Value value, std::string_view text) {
    std::vector<std::string_view> names;
    for (const EnumEntry& entry : value.type->enumEntries) {
        // Case is ignored, and the first matching entry wins.
        if (EqualsIgnoreCase(entry.name, text)) return value.type->setInteger(value.address, entry.value);
        names.push_back(entry.name);
    }
    throw FormatError("expected one of {}, not '{}'", fmt::format("{}", fmt::join(names, ", ")), text);
}

/// A vector is its components in order, or one number for all of them.
template <class Vector>
void DescribeVector(TypeBuilder<Vector>& type, std::string_view name) {
    using Number = typename Vector::value_type;
    type.Name(name).Field("x", &Vector::x).Field("y", &Vector::y);
    if constexpr (Vector::length() > 2) type.Field("z", &Vector::z);
    if constexpr (Vector::length() > 3) type.Field("w", &Vector::w);
    type.FromText([](Vector& vector, std::string_view text) {
        Number all{};
        // Parsed by the component's own rules, so an integer vector refuses "1.5".
        TypeOf<Number>().parse(&all, text);
        vector = Vector(all);
    });
}

}  // namespace

void detail::NameType(TypeInfo& info, const std::type_info& id) {
    constexpr std::string_view ANONYMOUS = "(anonymous namespace)::";
    std::string name = SourceName(id);
    // Must run before the next loop, which would turn the "::" in this pattern into a dot.
    for (size_t at = 0; (at = name.find(ANONYMOUS)) != std::string::npos;) name.erase(at, ANONYMOUS.size());
    for (size_t at = 0; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");

    // Arguments are cut off before the last dot is sought, since they may contain dots:
    // "game.Box<base.Vec2>" gives "game.Box" and then "Box". A name without a dot is kept whole,
    // because `npos + 1` wraps to 0.
    const std::string withoutArguments = name.substr(0, name.find('<'));
    info.id = &id;
    info.name = withoutArguments.substr(withoutArguments.rfind('.') + 1);
    info.fullName = std::move(name);
}

// Copies the members of each base behind the type's own, wrapped so that they accept the derived
// record's address. A base's description is already complete with what it inherited, so one level
// here covers the whole ancestry.
void detail::InheritMembers(TypeInfo& info) {
    for (const BaseInfo& base : info.bases) {
        const auto upcast = base.upcast;
        // The type's own parser comes first, then that of the first base that has one.
        if (!info.parse && base.type().parse) {
            info.parse = [upcast, parse = base.type().parse](void* record, std::string_view text) {
                parse(upcast(record), text);
            };
        }
        for (FieldInfo field : base.type().fields) {
            // `upcast` must run first: with several bases, a base's part may start at another
            // address than the record.
            field.address = [upcast, address = field.address](void* record) { return address(upcast(record)); };
            info.fields.push_back(std::move(field));
        }
        for (MethodInfo method : base.type().methods) {
            method.invoke = [upcast, invoke = method.invoke](void* record, void* argument) {
                invoke(upcast(record), argument);
            };
            // Wrapping an empty `evaluate` would make it look callable.
            if (method.evaluate) {
                method.evaluate = [upcast, evaluate = method.evaluate](void* record, void* argument) {
                    return evaluate(upcast(record), argument);
                };
            }
            info.methods.push_back(std::move(method));
        }
    }
}

void detail::ParsePlainValue(Value value, std::string_view text) {
    switch (value.type->kind) {
        case TypeKind::Bool:
            // Exact lower case only; "True" and "1" are refused.
            if (text != "true" && text != "false") throw FormatError("expected true or false, not '{}'", text);
            return value.type->setInteger(value.address, text == "true");
        case TypeKind::Integer: return ParseInteger(value, text);
        case TypeKind::Float: {
            const std::optional<double> number = ParseWhole<double>(text);
            // `from_chars` accepts "nan", so it is refused here. Infinity passes.
            if (!number || std::isnan(*number)) throw FormatError("expected a number, not '{}'", text);
            return value.type->setFloat(value.address, *number);
        }
        case TypeKind::Enum: return ParseEnumerator(value, text);
        // Text is the only plain kind left, and it takes any input unchanged.
        default: *static_cast<std::string*>(value.address) = text;
    }
}

void Describe(TypeBuilder<Vec2>& type) { DescribeVector(type, "Vec2"); }

void Describe(TypeBuilder<Vec3>& type) { DescribeVector(type, "Vec3"); }

void Describe(TypeBuilder<Vec4>& type) { DescribeVector(type, "Vec4"); }

void Describe(TypeBuilder<Vec2i>& type) { DescribeVector(type, "Vec2i"); }

void Describe(TypeBuilder<Vec3i>& type) { DescribeVector(type, "Vec3i"); }

// Has no `FromText`, unlike the vectors, so a single number cannot stand for a rotation.
void Describe(TypeBuilder<Quat>& type) {
    type.Name("Quat").Field("x", &Quat::x).Field("y", &Quat::y).Field("z", &Quat::z).Field("w", &Quat::w);
}

// Without fields, a matrix is written to JSON as an empty object.
void Describe(TypeBuilder<Mat4>& type) { type.Name("Mat4"); }

void Describe(TypeBuilder<Bounds>& type) { type.Field("center", &Bounds::center).Field("size", &Bounds::size); }

void Describe(TypeBuilder<Rect>& type) { type.Field("position", &Rect::position).Field("size", &Rect::size); }

}  // namespace base
