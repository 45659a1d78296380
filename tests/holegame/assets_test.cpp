/*
 * Checks the game's data rather than its code: that the asset files load, that the levels can be
 * cleared, and that worlds, map and round time fit together. The loading test sorts files by kind
 * and gathers the templates that cannot be built alone into one large scene. The level test lays
 * out each level in turn, then goes through its size groups from small to large, growing the hole
 * between them and working out anew which ground it can reach.
 */
#include "engine/assets/assets.h"

#include "base/reflection/type_registry.h"
#include "device/files.h"
#include "engine/assets/scene_loader.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "framework/util/game_util.h"
#include "gameplay/purchase/upgrade.h"
#include "holegame/flow/game_events.h"
#include "holegame/flow/game_manager.h"
#include "holegame/flow/ui_hud_timer.h"
#include "holegame/game_test.h"
#include "holegame/hole/player_character.h"
#include "holegame/hole/ui_hole_size_progress.h"
#include "holegame/levels/generic_object_placer.h"
#include "holegame/levels/level_database.h"
#include "holegame/map/screen_map_graph.h"
#include "holegame/services/ab_test_manager.h"
#include "holegame/skins/hole_skin.h"

namespace {

using base::Ref;
using base::Vec3;
using Game = test::GameTest;

constexpr int FEWEST_OBJECTS = 40;
constexpr int MOST_OBJECTS = 400;
/// Serving takes a moment for each object of a type.
constexpr int MOST_OF_ONE_TYPE = 120;
constexpr float LONGEST_ROUND_SECONDS = 90;

// An asset document has a single top-level key that names a registered type. An object of that
// type is created for a moment to see whether it derives from Asset; a type without a factory is
// turned down before that.
bool IsAssetDocument(const engine::DataNode& document) {
    if (!document.isMap() || document.children.size() != 1) return false;
    const base::TypeInfo* type = base::TypeRegistry::Find(document.children[0].key);
    return type && type->createObject && dynamic_cast<engine::Asset*>(type->createObject().get());
}

/// The paths of the game's own loadable files, without the test's fixtures.
std::vector<std::string> GameAssets() {
    // The binary search relies on this list being sorted. It also holds the fixtures, which drop
    // out because the paths are taken from the source folder. The set merges files that differ
    // only in their extension, such as a.png and a.yaml, which share the path a.
    const std::vector<std::string> loadable = engine::Assets::List("");
    const std::filesystem::path root = test::SourceFolder() / "assets";
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::string path = entry.path().lexically_relative(root).replace_extension().generic_string();
        if (entry.is_regular_file() && std::ranges::binary_search(loadable, path)) paths.insert(std::move(path));
    }
    return {paths.begin(), paths.end()};
}

/// False when the template names objects outside itself.
bool BuildsAlone(const std::string& path) {
    try {
        return engine::Assets::LoadTemplate(path) != nullptr;
    } catch (const engine::DataError& error) {
        // Only this one message means that the template needs its surroundings. Any other fault is
        // thrown on, so that the caller reports it. The check depends on the loader's wording: if
        // that changes, such templates show up as failures.
        if (std::string_view(error.what()).find("there is no object '/") == std::string_view::npos) throw;
        return false;
    }
}

/// Every file loads through the game's own loader, which names the file and line of a fault. A template that names
/// objects of the main scene is built into a copy of it, under an inactive holder, so that its references resolve.
TEST_F(Game, EveryAssetFileLoads) {
    std::string inScene;
    for (const std::string& path : GameAssets()) {
        SCOPED_TRACE(path);
        // Laid over the first scene rather than built alone; tests/app makes the game of it.
        if (path == "scenes/game_alone") continue;
        // Caught for each file, so one broken file does not hide the faults of those after it.
        try {
            if (!engine::Assets::FindFile(path + ".yaml")) {
                EXPECT_TRUE(engine::Assets::TryLoad(path));
            } else if (path.starts_with("config/")) {
                // Settings that the engine and the services read as they start.
                engine::Assets::LoadDocument(path);
            } else if (IsAssetDocument(engine::Assets::LoadDocument(path))) {
                EXPECT_TRUE(engine::Assets::TryLoad(path));
            } else if (!BuildsAlone(path)) {
                // Each entry ends in a line break, so counting the breaks gives unused names: T0,
                // T1, T2. The six spaces place the entry below the holder's children.
                inScene += fmt::format("      T{}: {{template: {}}}\n", std::ranges::count(inScene, '\n'), path);
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }

    // The holder is joined on as text, so its indentation has to fit the mapping that the main
    // scene ends with.
    const std::string mainScene = device::Files::Read(test::SourceFolder() / "assets/scenes/main.yaml").value();
    WriteAsset("scenes/with_every_template.yaml",
               mainScene + "  EveryTemplate:\n    active: false\n    children:\n" + inScene);
    EXPECT_NO_THROW(engine::SceneLoader::Load("scenes/with_every_template"));
}

/// The ground that the hole, at its present size, can get to from where it starts, in steps of a quarter of its width.
class ReachableGround {
public:
    // A flood fill over a grid. Cells are numbered column * rows + row, and a cell counts as
    // reached when a chain of free neighbours links it to the hole's starting cell. The hole's
    // size is read once, so the result holds for that size and a new object is needed after the
    // hole has grown.
    explicit ReachableGround(const GenericObjectPlacer& placer) {
        const engine::SceneObject& hole = PlayerCharacter::localPlayer->object();
        const float holeWidth = hole.localScale().x;
        // A hole 2 wide gives cells of 0.5 and a reach of 1. The far corner of a cell is then
        // about 0.35 from its centre, so a point in a reached cell is well within reach.
        _step = holeWidth / 4;
        _reach = holeWidth / 2;
        const Vec3 extent = placer.area->size();
        // Rounding down leaves out a strip narrower than one cell at the far edges.
        _columns = base::FloorToInt(extent.x / _step);
        _rows = base::FloorToInt(extent.z / _step);
        _corner = Vec3(-extent.x / 2, 0, -extent.z / 2);
        _reached.assign(_columns * _rows, false);

        // The walls stop the hole's body, which is narrower than its opening.
        const float radius = hole.GetComponent<engine::CharacterController>()->radius() * holeWidth;
        const auto isFree = [&](int cell) {
            // The sphere is lifted half a unit off the floor, and trigger colliders do not count
            // as walls.
            return !engine::Physics::CheckSphere(Centre(cell) + base::UP * 0.5f, radius,
                                                 engine::LayerMask::Of({"Walls"}), engine::Triggers::Skip);
        };
        std::vector<int> open{Nearest(hole.position())};
        // If the start itself is blocked nothing is marked, and Reaches then answers false for
        // every point.
        if (!isFree(open[0])) return;
        _reached[open[0]] = true;
        // Cells are marked when they are pushed, so none is pushed twice and the loop must end.
        while (!open.empty()) {
            const int cell = open.back();
            open.pop_back();
            const int column = cell / _rows, row = cell % _rows;
            for (const auto& [x, z] :
                 {std::pair{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}}) {
                const int next = x * _rows + z;
                // The bounds are tested before the index is used. With 10 rows, row 10 of column 0
                // would otherwise give index 10, which is row 0 of column 1, and the fill would
                // leap across the arena.
                if (x < 0 || z < 0 || x >= _columns || z >= _rows || _reached[next] || !isFree(next)) continue;
                _reached[next] = true;
                open.push_back(next);
            }
        }
    }

    /// Whether the opening can be brought over the point.
    bool Reaches(Vec3 point) const {
        // Height is ignored, and a point exactly half a hole's width away does not count.
        for (int cell = 0; cell < std::ssize(_reached); ++cell) {
            if (_reached[cell] && glm::distance(Centre(cell), base::Flat(point)) < _reach) return true;
        }
        return false;
    }

private:
    Vec3 Centre(int cell) const {
        const int column = cell / _rows, row = cell % _rows;
        // The half moves from the cell's corner to its middle. With cells of 0.5 and the corner at
        // -5, -5, column 3 and row 1 give -3.25, -4.25.
        return _corner + Vec3(static_cast<float>(column) + 0.5f, 0, static_cast<float>(row) + 0.5f) * _step;
    }
    // The cell that contains the point. A point outside the grid is drawn to the border, so the
    // index is valid as long as the grid has cells.
    int Nearest(Vec3 point) const {
        const Vec3 local = (point - _corner) / _step;
        return base::Clamp(base::FloorToInt(local.x), 0, _columns - 1) * _rows +
               base::Clamp(base::FloorToInt(local.z), 0, _rows - 1);
    }

    float _step = 0;
    float _reach = 0;
    int _columns = 0, _rows = 0;
    Vec3 _corner;
    std::vector<bool> _reached;
};

/// What the level's list promises lies on the floor, within the arena and out of every wall and blocker, where the hole
/// can get to it; and each size group fits the hole that the smaller groups earn, without any upgrade.
void ExpectPlayable(const Level& level) {
    // Numbers are added up because a type may be listed in several entries. Comparing the two maps
    // finds missing pieces as well as extra ones.
    std::map<std::string, int> listed, placed;
    for (const Level::ObjectSpawn& entry : level.objects) listed[entry.obj.type] += entry.number;
    // The map is ordered by group number, and the loop below relies on that to feed the hole the
    // smaller groups first.
    std::map<int, std::vector<Ref<GenericObject>>> rings;
    for (const Ref<GenericObject>& piece : GameManager::currentObjectGroupInstance->spawnedObjects) {
        ++placed[piece->type];
        const auto data = piece->GetComponent<GenericObjectData>();
        // A failure here leaves this function at once, before the missing data is read. The
        // calling test goes on to the next level.
        ASSERT_TRUE(data) << piece->object().name() << " has no size group";
        rings[data->group].push_back(piece);
    }
    EXPECT_EQ(placed, listed);
    const int total = GameManager::currentObjectGroupInstance->totalNumObjects();
    EXPECT_GE(total, FEWEST_OBJECTS);
    EXPECT_LE(total, MOST_OBJECTS);
    for (const auto& [type, count] : listed) EXPECT_LE(count, MOST_OF_ONE_TYPE) << type;

    const Ref<GenericObjectPlacer> placer = level.environmentObjectPlacer();
    // Half the size, because the positions below are measured from an arena centred on the origin.
    const Vec3 arena = placer->area->size() / 2.0f;
    for (const auto& [group, ring] : rings) {
        // Size and ground are taken again for each group, since the hole has grown. A wider hole
        // reaches further from where it stands but may no longer pass between two walls.
        const float hole = PlayerCharacter::localPlayer->object().localScale().x;
        const ReachableGround ground(*placer);
        for (const Ref<GenericObject>& piece : ring) {
            const base::Bounds bounds = QAL::GameUtil::GetObjectBoundingBox(piece->object());
            // The longer side decides, so a piece 1 by 3 needs a hole wider than 3. The placement
            // check below uses a square of that width, which covers the piece whichever way it is
            // turned.
            const float width = std::max(bounds.size.x, bounds.size.z);
            SCOPED_TRACE(fmt::format("{} of size group {}, {} wide at {}, {}; the hole is {} wide", piece->type, group,
                                     width, bounds.center.x, bounds.center.z, hole));
            EXPECT_LT(width, hole);
            EXPECT_LE(std::abs(bounds.center.x) + bounds.size.x / 2, arena.x);
            EXPECT_LE(std::abs(bounds.center.z) + bounds.size.z / 2, arena.z);
            EXPECT_TRUE(GenericObjectPlacer::CanPlaceGridCell({base::Vec2(width), base::Flat(bounds.center), 0}));
            EXPECT_TRUE(ground.Reaches(bounds.center));
        }
        // Growth comes after the whole group has been checked, so no piece depends on others of
        // its own group being eaten first.
        for (size_t swallowed = 0; swallowed < ring.size(); ++swallowed) UIHoleSizeProgress::Instance->UpdateProgress();
    }
}

TEST_F(Game, EveryLevelAndEasyAlternativeCanBeCleared) {
    for (const bool isEasy : {false, true}) {
        // Has to be set before the reset below, which lays out the level that mode and index
        // select.
        ABTestManager::USE_EASY_MODE = isEasy;
        for (int index = 0; index < LevelDatabase::instance()->GetSetCount(); ++index) {
            if (isEasy && !LevelDatabase::instance()->list[index]->hasEasyMode) continue;
            LevelDatabase::setCurrentLevelIndex(index);
            GameEvents::ForceReset();
            const Ref<Level> level = GameManager::currentLevel();
            SCOPED_TRACE(level->type);
            // An easy alternative has no place of its own in the list, which shows as a negative
            // index.
            ASSERT_EQ(level->levelIndex() < 0, isEasy);
            ExpectPlayable(*level);
            Step();
        }
    }
}

TEST_F(Game, EachFoodWorldEndsWithItsLastLevelAndNoRoundOutlastsTheLimit) {
    const auto& levels = LevelDatabase::instance()->list;
    for (size_t index = 0; index < levels.size(); ++index) {
        SCOPED_TRACE(levels[index]->type);
        // The last level has no successor, and testing that first keeps the index within the list.
        // Elsewhere a world ends where the next level has another food type.
        const bool endsWorld = index + 1 == levels.size() || levels[index + 1]->foodType != levels[index]->foodType;
        EXPECT_EQ(levels[index]->lastOne, endsWorld);
        if (levels[index]->hasEasyMode) EXPECT_EQ(levels[index]->alternativeLevel->lastOne, endsWorld);
    }

    const auto map = engine::Scene::FindComponent<ScreenMapGraph>(engine::Inactive::Include);
    // The bar moves once between neighbouring levels: 11 levels have 10 gaps and need an offset of
    // 0.1.
    EXPECT_NEAR(map->barOffset * (std::ssize(levels) - 1), 1, 1e-3) << "the bar fills once over the levels";

    const Ref<GameManager> game = GameManager::instance();
    // Builds the longest possible round: the time upgrade at its highest level, the extra time
    // from a video, and the largest timer buff of a single skin. The buffs are not added together.
    game->timeUpgrade->SetLevel(game->timeUpgrade->maxLevel());
    UIHudTimer::instance->OnTimerRVWatched();
    float longestBuff = 0;
    for (const Ref<HoleSkin>& skin : HoleSkinDatabase::instance()->list) {
        if (skin->hasBuff && skin->buffType == HoleSkin::BuffType::TIMER)
            longestBuff = std::max(longestBuff, skin->timerBuff);
    }
    EXPECT_LE(UIHudTimer::instance->roundTime() + longestBuff, LONGEST_ROUND_SECONDS);
}

}  // namespace
