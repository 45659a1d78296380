#pragma once

#include "base/math/curve.h"
#include "holegame/levels/food_type.h"
#include "holegame/levels/generic_object_group.h"

class GenericObjectPlacer;

/// One level: a world, its colours, and the objects to put into it. All levels stand in the scene, hidden.
class Level : public QAL::BaseBehaviourType {
public:
    static void Describe(base::TypeBuilder<Level>& type);

    /// In data: `[id, number]`.
    struct ObjectSpawn {
        static void Describe(base::TypeBuilder<ObjectSpawn>& type);

        GenericObjectReference obj;
        int number = 1;
    };

    enum class ObjectPlacementMode {
        RANDOMISED_AUTO,  ///< In rings, by the world's placer.
        MANUAL,           ///< As `objectGroup` has them.
    };

    /// Its place in the catalogue; -1 for an easy alternative.
    int levelIndex() const;
    /// Saved: attempts that failed.
    int numAttempts() const;
    void setNumAttempts(int count);
    /// Saved: the furthest that an attempt has come since the last win, from 0 to 1.
    float bestScore() const;
    void setBestScore(float score);

    /// Shows the level's world in its colours, and fills it.
    void Activate();
    /// Makes the new objects the game's current ones.
    void SpawnObjectsInEnvironment();
    /// Inactive copies of `objects`, entry by entry.
    GenericObjectGroup CreateObjectGroup(base::Ref<engine::SceneObject> parent) const;
    base::Ref<GenericObjectPlacer> environmentObjectPlacer() const;

    // For authoring a `MANUAL` level: an automatic layout under the level's own object, as a start.
    std::vector<base::Ref<engine::SceneObject>> placementPoints() const { return object().children(); }
    void GenerateNewPlacementPoints();
    void CreatePlacementPoints();
    void ClearPlacementPoints();
    void DestroyPlacementPoints() { ClearPlacementPoints(); }
    void OnEditorValidate() { object().setName(type); }

    bool hasEasyMode = false;
    base::Ref<Level> alternativeLevel;
    base::Shared<engine::Sprite> stall;  ///< A picture of its world's stall.
    base::Shared<engine::Sprite> foodItemIcon;
    bool lastOne = false;  ///< Of its food world.
    FoodType foodType = FoodType::BURGER;
    std::string FoodName;
    std::vector<ObjectSpawn> objects;            ///< Smallest first.
    base::Ref<engine::SceneObject> environment;  ///< Its world, which holds the placer.
    base::Color floorColor;
    base::Color gridColor;
    base::Color wallColor;
    base::Color outsideColor;
    base::Color holeFadeColor;
    bool usesScaleExpo = false;    ///< Whether the next two count, over the size counter from 5 on.
    base::Curve scaleExoCurve;     ///< A factor on the hole's scale.
    base::Curve cameraScaleCurve;  ///< The field of view.
    ObjectPlacementMode placementMode = ObjectPlacementMode::RANDOMISED_AUTO;
    GenericObjectGroup objectGroup;  ///< The objects of a `MANUAL` level, each with its `GenericObjectData`.

private:
    void PaintEnvironment() const;
};

using LevelReference = QAL::BaseBehaviourTypeReference<Level>;
