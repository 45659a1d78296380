#pragma once

#include <string_view>

#include "base/math/vector.h"
#include "base/reflection/type_info.h"

namespace engine {

class Component;
class SceneObject;

/// One animated property of one object. Tracks mix their values in it, and `Commit` writes the outcome.
///
/// Numbers, vectors and colours are all handled as four numbers. They blend, and go back to their rest value when
/// nothing drives them any more. Every other type jumps from key to key, and stays as it was left.
class Channel {
public:
    /// Which of the four numbers a track drives.
    using Axes = glm::bvec4;

    /// Finds "position", "rotation", "scale", "active" or "Component.field.inner"; throws when it cannot.
    /// A last name such as ".y" or ".a" is reported in `axes`.
    Channel(SceneObject& object, std::string_view property, Axes& axes);

    bool HasSameTarget(const Channel& other) const;
    const base::TypeInfo& type() const { return *_field.type; }
    bool blends() const { return _blends; }
    base::Vec4 rest() const { return _rest; }
    /// A number, vector or colour as four numbers.
    static base::Vec4 Widen(base::Value value);

    /// Writes a value of a type that does not blend.
    void Assign(base::Value value);

    /// Takes `axes` over from the layers below, starting them at rest.
    void Claim(Axes axes);
    void Mix(Axes axes, base::Vec4 value, float weight);
    /// Lets the next commits start from what the property shows now.
    void BeginFade(float seconds);
    bool isFading() const { return _fadeLeft > 0; }
    void Commit(float seconds);

private:
    enum class Target { Position, Rotation, Scale, Active, Field };

    std::string_view BindField(std::string_view property);
    bool isAlive() const;
    base::Vec4 Read();
    void Write(base::Vec4 value);

    base::Ref<SceneObject> _object;
    base::Ref<Component> _component;
    Target _target = Target::Field;
    base::Value _field;  ///< Has an address only for `Target::Field`.
    bool _blends = false;

    base::Vec4 _rest;
    base::Vec4 _value;
    Axes _driven{false};
    Axes _wasDriven{false};
    base::Vec4 _fadeFrom;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;

    /// The angles behind the rotation that was last seen. A rotation alone does not tell 270 degrees from -90.
    base::Vec3 _angles;
    base::Quat _rotation;
};

}  // namespace engine
