#pragma once

#include "framework/core/singletons.h"

namespace engine {
class Material;
}
namespace QAL {
class Upgrade;
}
class GenericObjectGroup;
class Level;

/// Starts the game, keeps the three upgrades saved, and switches between the level's world and the serving world.
class GameManager : public QAL::SafeInstancedBehaviour<GameManager> {
public:
    static void Describe(base::TypeBuilder<GameManager>& type);

    static base::Ref<Level> currentLevel();
    static base::Ref<Level> nextLevel();
    /// The objects that the current level has placed by hand.
    static GenericObjectGroup& currentObjectGroup();
    /// Saved: results that the player has collected.
    static int numPlays();
    static void setNumPlays(int count);

    /// Speed, time and size.
    std::array<base::Shared<QAL::Upgrade>, 3> upgrades() const { return {speedUpgrade, timeUpgrade, sizeUpgrade}; }
    void LoadUpgrades();
    void SaveUpgrades();
    /// Each goes back to level 0 and says so.
    void ResetUpgrades();

    /// Lays out the current level.
    void ShowGameScene();
    void ShowBuildingScene();
    void ShowProgressScene();
    void AddAttemptCount();
    void TestProgressScreen();

    /// The objects of the level that is laid out.
    static inline base::Shared<GenericObjectGroup> currentObjectGroupInstance;
    // The boosters that were taken for this attempt.
    static inline bool isMagnetBoostActive = false;
    static inline bool isIncomeBoostActive = false;
    static inline bool isHoleSizeBoostActive = false;

    base::Shared<QAL::Upgrade> speedUpgrade;  ///< Its effect is a percentage.
    base::Shared<QAL::Upgrade> timeUpgrade;   ///< Its effect is the whole round time, in seconds.
    base::Shared<QAL::Upgrade> sizeUpgrade;   ///< Its effect is a number of size levels.
    base::Ref<engine::SceneObject> gameScene;
    base::Ref<engine::SceneObject> buildingScene;  ///< The serving world.
    float baseObjectSize = 0.25f;                  ///< Of a level's first entry; each further one is twice as large.
    float autoPlacementSpacing = 0.75f;            ///< A grid cell's side over the size of its object.
    bool useCommonShader = false;
    base::Shared<engine::Material> commonShader;  ///< Then gives all placed objects its shader and look.

private:
    void OnFirstFrame() override;
    void OnDispose() override;
    void OnSizeUpgradeChanged();
};
