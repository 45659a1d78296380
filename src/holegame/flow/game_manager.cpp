/*
 * Sets the game up on the first frame and from then on reacts to GameEvents: a reset lays out the
 * current level, a win or a fail switches to the serving world, and the progress review hides
 * both. Upgrade levels are loaded before the listeners are added, and afterwards a change to one
 * of them saves all three. The order of the steps in OnFirstFrame therefore matters.
 */
#include "holegame/flow/game_manager.h"

#include "engine/engine.h"
#include "engine/render/material.h"
#include "framework/input/simple_ui_joystick.h"
#include "gameplay/purchase/upgrade.h"
#include "holegame/camera/simple_camera_follow.h"
#include "holegame/effects/fx_manager.h"
#include "holegame/effects/sound_manager.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/saved_values.h"
#include "holegame/hole/player_character.h"
#include "holegame/levels/level_database.h"
#include "holegame/services/tilvane_analytics_manager.h"

namespace {

// In the order of `GameManager::upgrades`.
constexpr std::array UPGRADE_KEYS{"speed", "time", "size"};
constexpr std::array UPGRADE_EVENT_NAMES{"SpeedUpgrade", "TimeUpgrade", "SizeUpgrade"};

}  // namespace

void GameManager::Describe(base::TypeBuilder<GameManager>& type) {
    type.Field("speedUpgrade", &GameManager::speedUpgrade).Field("timeUpgrade", &GameManager::timeUpgrade);
    type.Field("sizeUpgrade", &GameManager::sizeUpgrade).Field("gameScene", &GameManager::gameScene);
    type.Field("buildingScene", &GameManager::buildingScene).Field("baseObjectSize", &GameManager::baseObjectSize);
    type.Field("autoPlacementSpacing", &GameManager::autoPlacementSpacing);
    type.Field("useCommonShader", &GameManager::useCommonShader).Field("commonShader", &GameManager::commonShader);
    type.Method("TestProgressScreen", &GameManager::TestProgressScreen);
}

base::Ref<Level> GameManager::currentLevel() { return LevelDatabase::currentLevel(); }

base::Ref<Level> GameManager::nextLevel() { return LevelDatabase::nextLevel(); }

GenericObjectGroup& GameManager::currentObjectGroup() { return currentLevel()->objectGroup; }

int GameManager::numPlays() { return ReadSaved<int>("stats", "plays"); }

void GameManager::setNumPlays(int count) { QAL::Database::Write("stats", "plays", count); }

void GameManager::OnFirstFrame() {
    engine::Engine::current().setTargetFrameRate(60);
    LevelDatabase::LatchEasyMode();
    ShowGameScene();

    // Loaded before anything listens, so that loading saves nothing and makes no noise.
    LoadUpgrades();
    for (const auto& upgrade : upgrades()) upgrade->onLevelChanged.Add(this, &GameManager::SaveUpgrades);
    sizeUpgrade->onLevelChanged.Add(this, &GameManager::OnSizeUpgradeChanged);

    // Entered before this manager listens, so that the first level is not laid out twice.
    GameEvents::EnterReset(false);

    for (size_t index = 0; const auto& upgrade : upgrades()) {
        // The name is captured by value, because the lambda runs long after `index` has moved on.
        upgrade->onLevelChanged.Add(
            this, [name = UPGRADE_EVENT_NAMES[index++]] { TilvaneAnalyticsManager::OnBuyUpgrade(name); });
    }
    GameEvents::onLevelFail.Add(this, &GameManager::ShowBuildingScene);
    GameEvents::onLevelFail.Add(this, &GameManager::AddAttemptCount);
    GameEvents::onLevelWin.Add(this, &GameManager::ShowBuildingScene);
    GameEvents::onReset.Add(this, &GameManager::ShowGameScene);
    GameEvents::onEnterProgressReview.Add(this, &GameManager::ShowProgressScene);
}

void GameManager::OnDispose() {
    // Both are static and outlive this manager. With the state left at MENU, the EnterReset in the
    // next manager's first frame would do nothing.
    currentObjectGroupInstance = nullptr;
    GameEvents::state = GameEvents::State::INIT;
}

void GameManager::OnSizeUpgradeChanged() {
    // A change to level 0, as after a reset, neither rescales the hole nor plays the effect.
    if (sizeUpgrade->level() <= 0) return;
    PlayerCharacter::localPlayer->RefreshScale();
    FXManager::MakeSizeUpEffect(PlayerCharacter::localPlayer->effectPosition());
}

// Works in two passes: all three levels are in place before the first change is announced, so a
// listener that reads the other upgrades never meets a half-loaded set. An upgrade without a saved
// entry stays at its reset level.
void GameManager::LoadUpgrades() {
    const auto saved = ReadSaved<base::Json>("upgrades", "level");
    for (size_t index = 0; const auto& upgrade : upgrades()) {
        // Advanced before the lookup, so that a missing entry does not shift the keys of the
        // upgrades after it.
        const char* key = UPGRADE_KEYS[index++];
        upgrade->ResetLevel(false);
        if (saved.contains(key))
            base::Guarded("loading an upgrade", this, [&] { upgrade->DeserializeJSON(saved[key]); });
    }
    for (const auto& upgrade : upgrades()) upgrade->RaiseOnLevelChanged();
}

// Writes all three levels as one object, whichever of them has changed. Keys are paired by
// position, so index 1 is stored under "time"; reordering `upgrades` without UPGRADE_KEYS would
// give saved levels to the wrong upgrade.
void GameManager::SaveUpgrades() {
    base::Json saved;
    for (size_t index = 0; const auto& upgrade : upgrades()) saved[UPGRADE_KEYS[index++]] = upgrade->SerializeJSON();
    QAL::Database::Write("upgrades", "level", saved);
    SoundManager::PlaySound("upgrade");
}

void GameManager::ResetUpgrades() {
    for (const auto& upgrade : upgrades()) upgrade->ResetLevel(true);
}

void GameManager::ShowGameScene() {
    // Boosters last for one attempt. A revive raises onEnterGameplay and not onReset, so it does
    // not pass through here and keeps them.
    isMagnetBoostActive = isHoleSizeBoostActive = isIncomeBoostActive = false;
    gameScene->SetActive(true);
    buildingScene->SetActive(false);
    // Hiding comes before activating, so that the current level is the one left showing.
    LevelDatabase::instance()->HideLevels();
    currentLevel()->Activate();
    QAL::SimpleUIJoystick::instance()->setEnabled(true);
    SimpleCameraFollow::instance()->ApplyPreset("default");
}

void GameManager::ShowBuildingScene() {
    gameScene->SetActive(false);
    buildingScene->SetActive(true);
}

void GameManager::ShowProgressScene() {
    gameScene->SetActive(false);
    buildingScene->SetActive(false);
    // Stays off until ShowGameScene turns it on again at the next reset.
    QAL::SimpleUIJoystick::instance()->setEnabled(false);
}

void GameManager::AddAttemptCount() {
    const base::Ref<Level> level = currentLevel();
    level->setNumAttempts(Incremented(level->numAttempts()));
}

void GameManager::TestProgressScreen() { GameEvents::EnterProgressReview(); }
