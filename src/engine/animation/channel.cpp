/*
 * Resolves a property path to one value of one object, then gathers what the tracks want of it
 * into a single write. A value that blends goes through `Claim`, `Mix` and `Commit` in that order,
 * all working on `_value` and `_driven`. `Commit` clears `_driven`, so an axis that is not claimed
 * again goes back to `_rest`. Types that do not blend skip all this and are written at once by
 * `Assign`.
 */
#include "engine/animation/channel.h"

#include "base/math/color.h"
#include "base/reflection/type_builder.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

using base::Value;
using base::Vec2;
using base::Vec3;
using base::Vec4;

/// Removes the first of several names joined by full stops, and gives it.
std::string_view TakeName(std::string_view& names) {
    const std::string_view first = names.substr(0, names.find('.'));
    // The last name has no full stop behind it: for "y" the minimum removes 1 character, not 2,
    // and leaves an empty view.
    names.remove_prefix(std::min(first.size() + 1, names.size()));
    return first;
}

/// The names of the numbers in a value of this type; empty unless it is a vector or a colour.
std::string_view AxisNames(const base::TypeInfo& type) {
    // The place of a letter is also the index of its number in the `Vec4`, so the order must agree
    // with `Narrow`.
    const std::type_info& id = *type.id;
    if (id == typeid(Vec2)) return "xy";
    if (id == typeid(Vec3)) return "xyz";
    if (id == typeid(Vec4)) return "xyzw";
    return id == typeid(base::Color) ? "rgba" : "";
}

bool IsNumber(const base::TypeInfo& type) {
    return type.kind == base::TypeKind::Float || type.kind == base::TypeKind::Integer;
}

void Narrow(Vec4 numbers, Value to) {
    if (to.type->kind == base::TypeKind::Float) to.type->setFloat(to.address, numbers.x);
    // Whole numbers blend as floats and are rounded only here: 2.6 is stored as 3.
    if (to.type->kind == base::TypeKind::Integer) to.type->setInteger(to.address, base::RoundToInt(numbers.x));
    if (auto* vector = to.As<Vec2>()) *vector = numbers;
    if (auto* vector = to.As<Vec3>()) *vector = numbers;
    if (auto* vector = to.As<Vec4>()) *vector = numbers;
    if (auto* color = to.As<base::Color>()) *color = {numbers.r, numbers.g, numbers.b, numbers.a};
}

}  // namespace

Channel::Channel(SceneObject& object, std::string_view property, Axes& axes) : _object(&object) {
    std::string_view axis = property;
    const std::string_view first = TakeName(axis);
    if (first == "position" || first == "rotation" || first == "scale") {
        _target = first == "position" ? Target::Position : first == "scale" ? Target::Scale : Target::Rotation;
        // Only the type is set, with no address, because `Read` and `Write` reach these through
        // the object.
        _field.type = &base::TypeOf<Vec3>();
    } else if (first == "active") {
        _target = Target::Active;
        _field.type = &base::TypeOf<bool>();
    } else {
        axis = BindField(property);
    }

    // With no name left the track drives all four numbers. "position.y" leaves "y", found at 1, so
    // only the second axis is set.
    axes = Axes(axis.empty());
    if (!axis.empty()) {
        const size_t index = AxisNames(type()).find(axis);
        // The length is checked too, since `find` would accept "xy" as a match at 0.
        if (axis.size() != 1 || index == std::string_view::npos) {
            throw base::Error("{} has no field '{}'", type().name, axis);
        }
        axes[static_cast<int>(index)] = true;
    }
    _blends = IsNumber(type()) || !AxisNames(type()).empty();
    if (!_blends && !type().assign) throw base::Error("a {} cannot be animated", type().name);
    // Taken once, at binding, before this channel has written anything.
    if (_blends) _rest = Read();
}

/// Follows the names as far as they are fields, and gives what is left.
std::string_view Channel::BindField(std::string_view property) {
    const std::string_view typeName = TakeName(property);
    const base::TypeInfo* componentType = base::TypeRegistry::Find(typeName);
    if (!componentType || !componentType->fromObject) throw base::Error("there is no component type '{}'", typeName);
    // Stops at the first component that converts, so `_component` is the owner of `_field`.
    for (int index = 0; index < _object->componentCount() && !_field; ++index) {
        _component = _object->ComponentAt(index);
        _field = {componentType, componentType->fromObject(_component.get())};
    }
    if (!_field) throw base::Error("'{}' has no {}", _object->path(), typeName);

    // Stops at a vector or colour, so that in "Component.color.a" the "a" is left over for the
    // constructor to read as an axis.
    while (!property.empty() && AxisNames(type()).empty()) {
        const std::string_view name = TakeName(property);
        const Value inner = _field.Field(name);
        if (!inner) throw base::Error("{} has no field '{}'", type().name, name);
        _field = inner;
    }
    return property;
}

// The type counts as well as the address, because a struct and its first field share one address.
bool Channel::HasSameTarget(const Channel& other) const {
    return _object == other._object && _target == other._target && _field.address == other._field.address &&
           _field.type == other._field.type;
}

// A single number fills all four places, and `Narrow` reads it back from x. Callers must pass a
// number, vector or colour, since the last line takes whatever remains for a `Vec4`.
Vec4 Channel::Widen(Value value) {
    if (value.type->kind == base::TypeKind::Float) return Vec4(static_cast<float>(value.type->getFloat(value.address)));
    if (IsNumber(*value.type)) return Vec4(static_cast<float>(value.type->getInteger(value.address)));
    if (const auto* vector = value.As<Vec2>()) return {*vector, 0, 0};
    if (const auto* vector = value.As<Vec3>()) return {*vector, 0};
    if (const auto* color = value.As<base::Color>()) return color->ToVec4();
    return *value.As<Vec4>();
}

void Channel::Assign(Value value) {
    if (!isAlive()) return;
    if (_target == Target::Active) {
        _object->SetActive(*value.As<bool>());
    } else {
        type().assign(_field.address, value.address);
        _component->OnFieldsChanged();
    }
}

void Channel::Claim(Axes axes) {
    // The mix picks axis by axis: claimed ones start again from rest, the others keep what lower
    // layers gave them. It must come before `Mix`, which adds to `_value`.
    _value = glm::mix(_value, _rest, axes);
    _driven = _driven || axes;
}

void Channel::Mix(Axes axes, Vec4 value, float weight) {
    // Adds the weighted distance from rest. With rest 10, a 14 at weight 0.25 and an 18 at 0.75
    // give 10 + 1 + 6 = 17. A full weight takes the value as it is, without rounding errors.
    _value = glm::mix(_value, weight == 1 ? value : _value + (value - _rest) * weight, axes);
}

void Channel::BeginFade(float seconds) {
    if (!_blends || !isAlive()) return;
    // Reads what is shown, so a fade that interrupts another goes on from the halfway look. With 0
    // seconds any running fade ends.
    _fadeFrom = Read();
    _fadeSeconds = _fadeLeft = seconds;
}

void Channel::Commit(float seconds) {
    const Axes driven = std::exchange(_driven, Axes(false));
    const Axes written = driven || _wasDriven;
    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
    // During a fade a released axis stays on the list, so it is written in every commit until it
    // has reached rest. Without a fade it is written once more and then let go.
    _wasDriven = isFading() ? written : driven;
    if (!glm::any(written) || !isAlive()) return;

    Vec4 wanted = glm::mix(_rest, _value, driven);
    // `isFading` also rules out a division by zero, as time can only be left of a fade longer than
    // 0.
    if (isFading()) wanted = glm::mix(wanted, _fadeFrom, base::SmoothStep(0, 1, _fadeLeft / _fadeSeconds));
    const Vec4 shown = Read();
    // Axes that no track touches keep what they show, so other code can still move them.
    wanted = glm::mix(shown, wanted, written);
    if (wanted != shown) Write(wanted);
}

// Must be checked before `_field` is used, because its address lies inside the component.
bool Channel::isAlive() const { return _target == Target::Field ? bool(_component) : bool(_object); }

Vec4 Channel::Read() {
    switch (_target) {
        case Target::Position: return {_object->localPosition(), 0};
        case Target::Scale: return {_object->localScale(), 0};
        case Target::Rotation:
            // The angles are worked out again only when something other than `Write` has turned
            // the object. Otherwise 270 degrees stay 270.
            if (_rotation != _object->localRotation()) {
                _rotation = _object->localRotation();
                const Vec3 turns = base::ToEuler(_rotation);
                for (int axis = 0; axis < 3; ++axis) _angles[axis] = base::DeltaAngle(0, turns[axis]);
            }
            return {_angles, 0};
        default: return Widen(_field);
    }
}

void Channel::Write(Vec4 value) {
    switch (_target) {
        case Target::Position: _object->setLocalPosition(value); break;
        case Target::Scale: _object->setLocalScale(value); break;
        case Target::Rotation:
            _angles = value;
            _object->setLocalEulerAngles(_angles);
            // Read back from the object, so that the comparison in `Read` sees its own write as
            // unchanged.
            _rotation = _object->localRotation();
            break;
        default: Narrow(value, _field); _component->OnFieldsChanged();
    }
}

}  // namespace engine
