/*
 * Puts a copy of a random template into the first free slot, at the spawner's own position, and
 * frees that slot when the enemy's `onDeath` is raised.
 */
#include "gameplay/spawning/enemy_spawner.h"

#include "base/reflection/type_builder.h"
#include "framework/util/list_extensions.h"
#include "gameplay/health/damageable.h"

namespace QAL {

using base::Ref;
using base::Vec3;

void EnemySpawner::Describe(base::TypeBuilder<EnemySpawner>& type) {
    type.Base<SpawnSchedule>();
    type.Field("enemies", &EnemySpawner::enemies);
}

Ref<EnemySpawner> EnemySpawner::FindNearest(Vec3 point) {
    // `std::ranges::min` must not be given an empty range.
    if (objects.empty()) return nullptr;
    return std::ranges::min(objects, {},
                            [=](const auto& spawner) { return glm::distance(spawner->object().position(), point); });
}

Ref<EnemyCharacter> EnemySpawner::Produce() {
    // Has to come first, as it lengthens the row that is searched next.
    NoteProduction();
    const int slot = firstFreeItemSlot();
    if (slot == NO_SLOT) return nullptr;
    const Ref<EnemyCharacter> enemy = engine::Instantiate(IListExtensions::RandomItem(enemies));
    enemy->health->onDeath.Add(this, [this, enemy] { OnItemDestroyed(enemy); });
    enemy->Teleport(object().position());
    SetItemSlot(slot, enemy);
    // Raised last, so listeners find the enemy in place and in its slot.
    onProduce.Raise(enemy);
    return enemy;
}

}  // namespace QAL
