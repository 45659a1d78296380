/*
 * Plays through the characters' rules in a running game: movement, saving, skills, damage,
 * effects, jobs, an enemy's fight and the player's respawn. Tests act through the player's modules
 * or through scene objects, let time pass and compare health, speed and stats with worked values.
 * Saved state is checked by leaving and entering the game again, or by loading a hand-written
 * text.
 */
#include "engine/physics/rigid_body.h"
#include "framework/persistence/database.h"
#include "gameplay/ai/base_enemy_character.h"
#include "gameplay/ai/jobs.h"
#include "gameplay/character/entity_level_xp.h"
#include "gameplay/gameplay_test.h"
#include "gameplay/health/damageable.h"
#include "gameplay/items/character_equipment.h"
#include "gameplay/items/entity_item_inventory.h"
#include "gameplay/presentation/character_ragdoll.h"
#include "gameplay/skills/entity_skill_collection.h"

namespace {

using namespace QAL;
using Affect = DamageableAffects::Type;
using Characters = test::GameplayTest;

TEST_F(Characters, ThePlayerWalksAtItsSpeedSquaredUnlessFrozen) {
    ui.Drag({270, 400}, {270, 4000}, 1);
    // The speed is 2, as the slowing test below shows, and the player covers 2 * 2 = 4 units in a
    // second.
    EXPECT_NEAR(player().object().position().z, 4, 0.2);
    player().SetFrozen(true);
    ui.Drag({270, 400}, {270, 4000}, 1);
    EXPECT_NEAR(player().object().position().z, 4, 0.2);
}

TEST_F(Characters, EveryModuleIsFoundAgainAfterARestart) {
    money().Add(250);
    backpack().AddAmount(wood, 7);
    // 25 points are enough for the first level and return true. The 5 added next are what the
    // level still holds after the restart.
    EXPECT_TRUE(player().levelXP->AddXP(25));
    player().levelXP->AddXP(5);
    player().skills->AddSkill("rage", 2);
    player().itemInventory->AddItem(ItemSystem::ItemDatabase::CreateInstance("sword"), 40);
    const auto crafted = ItemSystem::ItemDatabase::CraftInstance("sword", Crafting::Context{.luck = 1});
    player().equipment->EquipItem("weapon", crafted.As<GameEquipableItem>());
    const double maxHealth = player().health->maxHealth;
    // Health is above the plain 100 here, so finding the same maximum after the restart shows that
    // the bonus was restored with its exact value.
    ASSERT_GE(maxHealth, 105);

    Reenter();
    EXPECT_EQ(money().amount(), 250);
    EXPECT_EQ(backpack().GetDisplayedAmount(wood), 7);
    EXPECT_EQ(player().levelXP->level, 1);
    EXPECT_EQ(player().levelXP->xp, 5);
    EXPECT_FALSE(player().skills->IsSlotEmpty(2));
    EXPECT_TRUE(player().itemInventory->HasItem(40));
    EXPECT_EQ(player().health->maxHealth, maxHealth);
}

TEST_F(Characters, ASavedItemOrSkillThatTheCatalogueLostIsSkipped) {
    // Each list pairs an unknown id with a known one. The unknown entry is logged and dropped
    // without stopping the load of the one after it.
    player().DeserializeJSON(base::Json::parse(R"({
        "itemInventory": {"list": [{"slot": 0, "item": {"id": "gone"}}, {"slot": 1, "item": {"id": "sword"}}]},
        "skills": {"list": [{"skill": "gone", "slot": 0}, {"skill": "rage", "slot": 1}]}})"));
    EXPECT_EQ(player().itemInventory->slots.size(), 1);
    EXPECT_EQ(player().skills->list.size(), 1);
    EXPECT_TRUE(log.TakeErrors("item 'gone'"));
    EXPECT_TRUE(log.TakeErrors("skill 'gone'"));
}

TEST_F(Characters, ASkillCountsOnlyWhileItIsActive) {
    player().skills->AddSkill("rage", 0);
    const auto rage = player().skills->GetSkill("rage");
    rage->Cast();
    EXPECT_EQ(player().finalStats().GetStatValue("damage"), 5);
    RunFor(3.1);
    // The effect is over after 3.1 seconds, but the skill is not ready again, so this cast does
    // nothing.
    rage->Cast();
    EXPECT_EQ(player().finalStats().GetStatValue("damage"), 0);
    RunFor(7);
    EXPECT_TRUE(rage->isReady);
}

TEST_F(Characters, ASkillThatIsDroppedWhileActiveStopsCounting) {
    for (const int slot : {0, 1}) player().skills->AddSkill("rage", slot);
    for (const auto& held : player().skills->list) held.skill->Cast();
    EXPECT_EQ(player().finalStats().GetStatValue("damage"), 10);
    // Both copies are active and add 5 each. Removing one must take away its share at once, not
    // when its time runs out.
    player().skills->RemoveSkill(0);
    EXPECT_EQ(player().finalStats().GetStatValue("damage"), 5);
}

TEST_F(Characters, ASecondFireLengthensTheFirstBurn) {
    const auto burn = [&](double dps) {
        Damage fire{.fireDPS = dps, .fireTime = 2};
        Damage::DealDamage(nullptr, fire, {}, player().health);
    };
    burn(10);
    Step(2);
    burn(1000);
    RunFor(5);
    // The second fire adds its two seconds but not its rate: 10 a second for 4 seconds costs 40 of
    // 100.
    EXPECT_EQ(player().health->health, 60);
}

TEST_F(Characters, ARemovedEffectDoesNotEndTheNextOneEarly) {
    DamageableAffects& affects = player().health->affects;
    affects.ApplyAffect(nullptr, Affect::SLOWED, 1, 0.5, "mud");
    Step(2);
    affects.RemoveAffect(Affect::SLOWED);
    affects.ApplyAffect(nullptr, Affect::SLOWED, 3, 0.5, "mud");
    // The removed effect would have ended after one second. At two seconds the speed is still
    // halved, 2 * 0.5 = 1, because the old end must not touch the new effect of the same name.
    RunFor(2);
    EXPECT_EQ(player().speed(), 1);
    RunFor(1.1);
    EXPECT_EQ(player().speed(), 2);
}

TEST_F(Characters, AnAreaHitStrikesEachHitBoxButNeverTheDealer) {
    AddObjects("Dummy: {template: gameplay/figure, position: [1, 0, 0], GameCharacter: {type: dummy}}");
    Damage blast{.aoeDamage = 10, .aoeRadius = 3, .aoeChance = 1};
    Damage::DealDamage(&player(), blast, {}, nullptr);
    // The same Damage object is used again, which is reported in the log.
    Damage::DealDamage(&player(), blast, {}, nullptr);
    EXPECT_TRUE(log.TakeErrors("re-using"));
    EXPECT_EQ(Get<GameCharacter>("Dummy")->health->health, 80);
    // The player stands at the centre of its own blast and still loses nothing.
    EXPECT_EQ(player().health->health, 100);
}

TEST_F(Characters, AnIdleJobThatWasPausedStartsItsTimeAnew) {
    AddObjects("Worker: {template: gameplay/figure, position: [5, 0, 0], AICharacter: {type: worker}}");
    const auto worker = Get<AICharacter>("Worker");
    worker->AssignJob(base::MakeShared<IdleJob>(2), 1, "rest");
    // A job of equal priority is turned away, while one of higher priority interrupts the running
    // job.
    EXPECT_FALSE(worker->AssignJob(base::MakeShared<IdleJob>(1), 1, "same"));
    EXPECT_TRUE(worker->AssignJob(base::MakeShared<IdleJob>(1), 2, "urgent"));
    // The urgent job takes one second and rest then starts its two seconds afresh, ending at about
    // 3. It is therefore still current at 2.5 and gone at 3.2.
    RunFor(2.5);
    EXPECT_EQ(worker->currentJobID(), "rest");
    RunFor(0.7);
    EXPECT_EQ(worker->currentJobID(), "");
}

TEST_F(Characters, AnEnemyWalksRoundAWallAttacksAndFalls) {
    AddObjects(R"(
Ground:
  layer: Floor
  BoxCollider: {center: [0, -0.5, 0], size: [30, 1, 30]}
  NavMeshSurface: {}
  children: {Wall: {layer: Walls, position: [0, 1, 4], BoxCollider: {size: [8, 2, 1]}}}
Enemy: {template: gameplay/enemy, position: [0, 0, 8]})");
    const auto enemy = Get<EnemyCharacter>("Enemy");
    float widest = 0;
    // The wall is 8 wide and centred between the two, so it reaches 4 to either side. A path round
    // it has to go beyond that, which is why the widest x is recorded on the way to the first
    // hits.
    ASSERT_TRUE(RunUntil([&] {
        widest = std::max(widest, std::abs(enemy->object().position().x));
        return player().health->health <= 80;
    }));
    EXPECT_GT(widest, 4);

    Damage blow{.baseDamage = 30};
    EXPECT_EQ(Damage::DealDamage(&player(), blow, {}, enemy->health).killed.size(), 1);
    enemy->ragdoll->SetRagdoll(true);
    // Remembered right after the kill, to show that the enemy deals no more damage while it falls.
    const double left = player().health->health;
    RunFor(2);
    EXPECT_LT(enemy->positionHead().y, 0.8);
    RunFor(1.2);
    // The body is removed within 3.2 seconds, which empties the reference.
    EXPECT_FALSE(enemy);
    EXPECT_EQ(player().health->health, left);
}

TEST_F(Characters, ADeadPlayerRespawnsWhereItStarted) {
    player().Teleport({5, 0, 5});
    EXPECT_TRUE(player().health->TakeDamage(100));
    // The first hit returns true for the kill. Someone already dead can't be hit again, so this
    // returns false.
    EXPECT_FALSE(player().health->TakeDamage(1));
    RunFor(3.2);
    EXPECT_EQ(player().health->health, 100);
    // The respawn goes back to the starting point at the origin, not to the place of death.
    EXPECT_LT(glm::length(player().object().position()), 0.01);
}

}  // namespace
