/*
 * Holds a level's settings and turns them into a playable scene. Activation shows the environment,
 * paints it, and fills it either with copies of a stored layout or with new objects that the
 * placer arranges. The finished group is then published through `GameManager`, where the progress
 * bar reads its size. The placement-point methods build that stored layout under the level's own
 * object, and attempts and scores are saved under the level's type.
 */
#include "holegame/levels/level.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/sprite.h"
#include "framework/util/scene_object_extensions.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/saved_values.h"
#include "holegame/levels/generic_object_placer.h"
#include "holegame/levels/level_database.h"

using base::Ref;

// The quoted names are separate from the member names, so renaming a member does not change what
// the registry sees.
void Level::Describe(base::TypeBuilder<Level>& type) {
    type.Base<BaseBehaviourType>();
    type.Field("hasEasyMode", &Level::hasEasyMode).Field("alternativeLevel", &Level::alternativeLevel);
    type.Field("stall", &Level::stall).Field("foodItemIcon", &Level::foodItemIcon).Field("lastOne", &Level::lastOne);
    type.Field("foodType", &Level::foodType).Field("FoodName", &Level::FoodName).Field("objects", &Level::objects);
    type.Field("environment", &Level::environment).Field("floorColor", &Level::floorColor);
    type.Field("gridColor", &Level::gridColor).Field("wallColor", &Level::wallColor);
    type.Field("outsideColor", &Level::outsideColor).Field("holeFadeColor", &Level::holeFadeColor);
    type.Field("usesScaleExpo", &Level::usesScaleExpo).Field("scaleExoCurve", &Level::scaleExoCurve);
    type.Field("cameraScaleCurve", &Level::cameraScaleCurve).Field("placementMode", &Level::placementMode);
    type.Field("objectGroup", &Level::objectGroup);
}

void Level::ObjectSpawn::Describe(base::TypeBuilder<ObjectSpawn>& type) {
    type.Field("obj", &ObjectSpawn::obj).Field("number", &ObjectSpawn::number);
}

// Gives the position in the database's list, from 0, or -1 for a level that is not in it. Log
// messages add one to it.
int Level::levelIndex() const {
    const auto& levels = LevelDatabase::instance()->list;
    const auto found = std::find(levels.begin(), levels.end(), this);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

// The key is built from `type`, so a level whose type changes no longer finds its earlier count or
// best score.
int Level::numAttempts() const { return ReadSaved<int>("stats", type + ".attempts"); }

void Level::setNumAttempts(int count) { QAL::Database::Write("stats", type + ".attempts", count); }

float Level::bestScore() const { return ReadSaved<float>("stats", type + ".best"); }

void Level::setBestScore(float score) { QAL::Database::Write("stats", type + ".best", score); }

void Level::Activate() {
    if (!environment) return base::LogError("Level has null environment object!");
    // The stored layout hangs under this object, so hiding it keeps those pieces from showing
    // beside the copies made for play.
    object().SetActive(false);
    environment->SetActive(true);
    PaintEnvironment();
    SpawnObjectsInEnvironment();
}

// Parts are recognised by material name, and a renamed material simply keeps its colour. The
// shared materials themselves are changed, so every renderer using them follows, and the colours
// last until another level paints over them.
void Level::PaintEnvironment() const {
    for (const auto& renderer : environment->GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::Material& material = *renderer->sharedMaterial();
        if (material.name() == "World Boundary Outer") {
            material.color = outsideColor;
        } else if (material.name() == "World Boundary Inner") {
            material.color = wallColor;
        } else if (material.name() == "Floor") {
            material.color = gridColor;
            material.SetColor("_BlendColor", floorColor);
        }
    }
}

void Level::SpawnObjectsInEnvironment() {
    const bool isManual = placementMode == ObjectPlacementMode::MANUAL;
    const Ref<GenericObjectPlacer> placer = environmentObjectPlacer();
    // A stored layout is already sized and placed, so its copies only need the last step of
    // placing. The placer is dereferenced only in the automatic case.
    const auto group = base::MakeShared<GenericObjectGroup>(
        isManual ? GenericObjectGroup(objectGroup.spawnedObjects, environment) : CreateObjectGroup(&placer->object()));
    // A new group's copies start hidden.
    group->SetVisible(true);
    if (isManual) {
        for (const Ref<GenericObject>& piece : group->spawnedObjects) GenericObjectPlacer::ProcessPlacedPiece(*piece);
    } else {
        placer->PlacePiecesRandomSizeGroupedPlacement(*group, *this);
    }
    // Published last, when the placer has dropped what found no room. The swallows needed for each
    // size level are worked out from this count.
    GameManager::currentObjectGroupInstance = group;
}

// Repeats each template as often as its entry asks, in the order of the entries: 3 of one and 2 of
// another give five templates in two unbroken runs. The placer counts through the runs in that
// same order.
GenericObjectGroup Level::CreateObjectGroup(Ref<engine::SceneObject> parent) const {
    GenericObjectGroup::Objects templates;
    for (const ObjectSpawn& entry : objects) {
        // Looked up before the number is considered, so an unknown object stops the level even if
        // its entry asks for none.
        const Ref<GenericObject> original = entry.obj.data();
        if (!original)
            throw base::Error("The level '{}' names the object '{}', which the catalogue lacks", type, entry.obj.type);
        templates.insert(templates.end(), std::max(entry.number, 0), original);
    }
    return {templates, parent};
}

// Inactive objects are searched too, so the placer is found even when it is switched off.
Ref<GenericObjectPlacer> Level::environmentObjectPlacer() const {
    return environment->GetComponentInChildren<GenericObjectPlacer>(engine::Inactive::Include);
}

// The old layout has to go first: the new pieces hang under the same object, and clearing
// afterwards would destroy them as well.
void Level::GenerateNewPlacementPoints() {
    ClearPlacementPoints();
    CreatePlacementPoints();
}

// Uses the environment's placer but hangs the pieces under the level itself, where
// `ClearPlacementPoints` finds them. The environment must be set.
void Level::CreatePlacementPoints() {
    objectGroup = CreateObjectGroup(&object());
    objectGroup.SetVisible(true);
    environmentObjectPlacer()->PlacePieces(objectGroup, *this);
}

// Destroys all children of the level's object, including any that did not come from the layout,
// and then drops the group's references to them.
void Level::ClearPlacementPoints() {
    QAL::ISceneObjectExtensions::DestroyAllChildren(object());
    objectGroup = {};
}
