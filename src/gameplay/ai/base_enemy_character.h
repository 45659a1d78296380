#pragma once

#include "gameplay/ai/base_ai_character.h"

namespace QAL {

class BasePlayerCharacter;

/// Waits for the player to come near, chases them, and attacks with its weapon. Without one it only waits.
class BaseEnemyCharacter : public BaseAICharacter {
public:
    static void Describe(base::TypeBuilder<BaseEnemyCharacter>& type);

    /// Among the active ones; absent when there is none.
    static base::Ref<BaseEnemyCharacter> FindNearest(base::Vec3 point, bool isNotDead = true);

    virtual void WaitForTarget();
    virtual bool DoWaitForTarget();
    virtual void OnFoundTarget();
    virtual void OnArriveAtTarget();

    static inline std::vector<base::Ref<BaseEnemyCharacter>> objects;

    float aggroRadius = 3;
    float weaponBaseDamage = 5;  ///< For a game's use.
    base::Ref<BasePlayerCharacter> target;

protected:
    BaseEnemyCharacter() = default;

    void OnActivate() override { objects.emplace_back(this); }
    void OnDeactivate() override { std::erase(objects, this); }
    void OnFirstFrame() override;
    void OnDeath() override;

private:
    bool CanAttack(base::Ref<BasePlayerCharacter> player) const;
};

class EnemyCharacter : public BaseEnemyCharacter {};

}  // namespace QAL
