/*
 * Describes an entity's health settings and attaches its health module on creation.
 */
#include "gameplay/character/base_health_entity.h"

#include "base/reflection/type_builder.h"
#include "gameplay/health/damageable.h"

namespace QAL {

void BaseHealthEntity::Describe(base::TypeBuilder<BaseHealthEntity>& type) {
    type.Base<Entity>();
    type.Field("baseHealth", &BaseHealthEntity::baseHealth);
    type.Field("damageNumberColor", &BaseHealthEntity::damageNumberColor).Field("health", &BaseHealthEntity::health);
}

// `health` is set by this call, so a subclass should use it only afterwards.
void BaseHealthEntity::OnCreate() {
    health = InitializeModule(health);
    Entity::OnCreate();
}

}  // namespace QAL
