#pragma once

#include <string>

#include "base/math/geometry.h"
#include "engine/scene/component.h"

namespace QAL {

class GameUtil {
public:
    /// True when the pointer, or the first touch in the frame that it begins, is over the UI, or on an object in the
    /// world that takes the press (a chest): the press is not one on the play field.
    static bool IsPointerOverSceneObject();

    /// Destroys an object or a component at the end of the frame; nothing happens for an absent one.
    static void SafeDestroy(base::Ref<base::Object> object);

    // All of these measure the active renderers at and below the object, and throw when there is none.

    static base::Bounds GetObjectBoundingBox(const engine::SceneObject& obj);
    static base::Vec3 GetObjectBoundingBoxSize(const engine::SceneObject& obj) {
        return GetObjectBoundingBox(obj).size;
    }
    /// Puts the middle of the box's underside on `floor`.
    static void PositionObjectOnFloor(engine::SceneObject& obj, base::Vec3 floor);
    /// Scales evenly, so that the size along the `DominantAxis` becomes `maxWorldSize`.
    static void SizeObjectToFixedWorldSize(engine::SceneObject& obj, float maxWorldSize);
    static void SizeObjectToFixedWorldSize(engine::SceneObject& obj, base::Vec3 maxWorldSize);
    static void SizeObjectToFixedWorldSizeXZ(engine::SceneObject& obj, float maxWorldSize);
    static void SizeObjectToFixedWorldSizeX(engine::SceneObject& obj, float maxWorldSize);
    static void SizeObjectToFixedWorldSizeY(engine::SceneObject& obj, float maxWorldSize);
    static void SizeObjectToFixedWorldSizeZ(engine::SceneObject& obj, float maxWorldSize);

    /// 0 or 1 when x or y is larger than both others, else 2: also when x and y tie above z.
    static int DominantAxis(base::Vec3 size);

    /// "hELLO" gives "Hello". A single character stays as it is.
    static std::string CapitlizeFirstLetter(std::string_view text);
    static std::string PluralString(std::string_view text, int number);
    /// "1st", "12th", "23rd"; the bare number for 0 and less.
    static std::string Ordinal(int num);
};

}  // namespace QAL
