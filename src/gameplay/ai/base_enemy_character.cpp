/*
 * Drives an enemy through a loop of jobs and callbacks: wait for the player, chase, attack, then
 * chase again. Whenever the target can no longer be attacked, the loop falls back to waiting.
 * Death leaves the loop by cancelling the jobs.
 */
#include "gameplay/ai/base_enemy_character.h"

#include "base/reflection/type_builder.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "gameplay/ai/jobs.h"
#include "gameplay/character/base_player_character.h"
#include "gameplay/health/damageable.h"
#include "gameplay/items/character_equipment.h"

namespace QAL {

using base::Ref;
using base::Vec3;

void BaseEnemyCharacter::Describe(base::TypeBuilder<BaseEnemyCharacter>& type) {
    type.Base<BaseAICharacter>();
    type.Field("aggroRadius", &BaseEnemyCharacter::aggroRadius);
    type.Field("weaponBaseDamage", &BaseEnemyCharacter::weaponBaseDamage);
}

Ref<BaseEnemyCharacter> BaseEnemyCharacter::FindNearest(Vec3 point, bool isNotDead) {
    // A copy, so that filtering out the dead leaves the shared registry alone.
    std::vector<Ref<BaseEnemyCharacter>> enemies = objects;
    std::erase_if(enemies, [=](const auto& enemy) { return isNotDead && enemy->health->isDead(); });
    if (enemies.empty()) return nullptr;
    return std::ranges::min(enemies, {},
                            [=](const auto& enemy) { return glm::distance(enemy->object().position(), point); });
}

void BaseEnemyCharacter::OnFirstFrame() {
    BaseAICharacter::OnFirstFrame();
    WaitForTarget();
}

bool BaseEnemyCharacter::CanAttack(Ref<BasePlayerCharacter> player) const {
    // The weapon check comes first for a reason: callers use `currentWeapon()` right after this
    // returns true.
    return equipment && equipment->hasWeaponEquipped() && player && !player->health->isDead() && !player->isFrozen;
}

void BaseEnemyCharacter::WaitForTarget() {
    target = nullptr;
    // Uses priority 0, which a current job would refuse. From a completion callback it works
    // because the manager has already let go of the finished job.
    AssignJob(
        base::MakeShared<WaitJob>([this] { return DoWaitForTarget(); }, JobCallbacks{[this] { OnFoundTarget(); }}));
}

// Asked every frame while the wait job is active. The radius itself is outside: with 3, a player
// at 3 is ignored and one at 2.9 is taken. `target` must be set before returning true, since
// `OnFoundTarget` reads it.
bool BaseEnemyCharacter::DoWaitForTarget() {
    const Ref<BasePlayerCharacter> player = BasePlayerCharacter::localPlayer;
    if (!CanAttack(player) || glm::distance(player->object().position(), object().position()) >= aggroRadius)
        return false;
    target = player;
    return true;
}

void BaseEnemyCharacter::OnFoundTarget() {
    // This is also the callback after an attack, by which time the enemy may have died.
    if (health->isDead()) return;
    if (!CanAttack(target)) return WaitForTarget();
    const auto chase =
        base::MakeShared<MoveToObjectJob>(&target->object(), JobCallbacks{[this] { OnArriveAtTarget(); }});
    chase->radialThreshhold = equipment->currentWeapon()->attackDistance;
    AssignJob(chase);
}

void BaseEnemyCharacter::OnArriveAtTarget() {
    // The chase also completes when its target is gone, so arrival alone does not prove there is
    // someone to hit.
    if (!CanAttack(target)) return WaitForTarget();
    equipment->currentWeapon()->ExecuteAttack(
        target, [this] { OnFoundTarget(); }, false);
}

void BaseEnemyCharacter::OnDeath() {
    CancelAllJobs();
    if (agent) {
        agent->ResetPath();
        agent->setEnabled(false);
    }
    PlayAnimation("Death", base::WhileAlive(this, [this] { object().Destroy(); }));
}

}  // namespace QAL
