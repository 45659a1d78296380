/*
 * Thin vector helpers without state; multiplying (1, 2, 3) by 2, 0 and 1 gives (2, 0, 3).
 */
#pragma once

#include "base/math/vector.h"

namespace QAL {

class Vector3Extensions {
public:
    static base::Vec3 Multiply(base::Vec3 vector, float x, float y, float z) { return vector * base::Vec3(x, y, z); }
    static base::Vec3 Flatten(base::Vec3 vector) { return base::Flat(vector); }
};

}  // namespace QAL
