#pragma once

#include "gameplay/ai/base_enemy_character.h"
#include "gameplay/spawning/base_spawn_controller.h"

namespace QAL {

/// Produces enemies where it stands. One that dies frees its slot.
class EnemySpawner : public BaseSpawnController<EnemyCharacter> {
public:
    static void Describe(base::TypeBuilder<EnemySpawner>& type);

    /// Among the active ones; absent when there is none.
    static base::Ref<EnemySpawner> FindNearest(base::Vec3 point);

    base::Ref<EnemyCharacter> Produce() override;

    static inline std::vector<base::Ref<EnemySpawner>> objects;

    std::vector<base::Ref<EnemyCharacter>> enemies;  ///< Templates, of which each enemy is a random one.

private:
    void OnActivate() override { objects.emplace_back(this); }
    void OnDeactivate() override { std::erase(objects, this); }
    void OnFirstFrame() override { isProductionEnabled = true; }
};

}  // namespace QAL
