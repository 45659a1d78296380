#pragma once

#include "base/math/color.h"
#include "gameplay/entity/entity.h"

namespace QAL {

class Damageable;

/// An entity that can be hurt.
class BaseHealthEntity : public Entity {
public:
    static void Describe(base::TypeBuilder<BaseHealthEntity>& type);

    int baseHealth = 100;  ///< Without stats.
    base::Color damageNumberColor{1, 0, 0, 1};
    base::Ref<Damageable> health;  ///< Looked for, or else added, when it is not given.

protected:
    void OnCreate() override;
};

}  // namespace QAL
