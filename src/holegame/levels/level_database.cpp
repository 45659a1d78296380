/*
 * Turns the saved count of wins into a level of the list by its remainder, so play goes round
 * without end. The easy-mode switch is copied into `_isEasyMode` by `LatchEasyMode`, and
 * `currentLevel` reads only that copy, so a remote change shows only after the next latch.
 */
#include "holegame/levels/level_database.h"

#include "gameplay/economy/currency.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/saved_values.h"
#include "holegame/services/ab_test_manager.h"

using base::Ref;

Ref<IGenericObjectProvider> IGenericObjectProvider::current() { return LevelDatabase::instance(); }

void LevelDatabase::Describe(base::TypeBuilder<LevelDatabase>& type) {
    type.Base<BaseTypeDatabase>();
    type.Field("ABEasyLevels", &LevelDatabase::ABEasyLevels);
}

// A negative saved index reads as 0, which keeps the remainder in `LevelAt` from going negative.
int LevelDatabase::currentLevelIndex() { return std::max(ReadSaved<int>("level", "index"), 0); }

void LevelDatabase::setCurrentLevelIndex(int index) { QAL::Database::Write("level", "index", index); }

Ref<Level> LevelDatabase::LevelAt(int64_t index) {
    const auto& levels = instance()->list;
    if (levels.empty()) throw base::Error("There are no levels");
    // With 3 levels, index 7 gives 7 % 3 = 1, the second level.
    return levels[index % std::ssize(levels)];
}

Ref<Level> LevelDatabase::currentLevel() {
    const Ref<Level> level = LevelAt(currentLevelIndex());
    if (!_isEasyMode || !level->hasEasyMode || !level->alternativeLevel) return level;
    base::LogInfo("** [LEVEL DATABASE]: USING EASY MODE OF CURRENT LEVEL **");
    return level->alternativeLevel;
}

// Widened before the addition, so that the largest int does not overflow.
Ref<Level> LevelDatabase::nextLevel() { return LevelAt(int64_t{currentLevelIndex()} + 1); }

void LevelDatabase::LatchEasyMode() { _isEasyMode = ABTestManager::USE_EASY_MODE; }

void LevelDatabase::AdvanceCurrentLevel() {
    setCurrentLevelIndex(Incremented(currentLevelIndex()));
    GameManager::instance()->ResetUpgrades();
    QAL::Currency::playerMoney()->Set(0);
}

void LevelDatabase::HideLevels() {
    const auto hide = [](const Level& level) {
        level.object().SetActive(false);
        if (level.environment) level.environment->SetActive(false);
    };
    for (const Ref<Level>& level : list) hide(*level);
    // The alternatives are hidden through their holder, children without a `Level` included.
    if (!ABEasyLevels) return;
    for (const Ref<engine::SceneObject>& child : ABEasyLevels->children()) {
        child->SetActive(false);
        if (const auto level = child->GetComponent<Level>()) hide(*level);
    }
}
