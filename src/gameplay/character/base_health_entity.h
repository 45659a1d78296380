#pragma once

#include "base/math/color.h"
#include "gameplay/entity/entity.h"

namespace QAL {

/// An entity that can be hurt.
class BaseHealthEntity : public Entity {
public:
    static void Describe(base::TypeBuilder<BaseHealthEntity>& type);

    int baseHealth = 100;  ///< Without stats.
    base::Color damageNumberColor{1, 0, 0, 1};
};

}  // namespace QAL
