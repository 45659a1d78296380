/*
 * Checks how scene files, templates and assets are read, how references inside them are resolved
 * and how faults are reported. The fixture writes a few files that tests then use by path, and
 * further objects come as YAML text. Good input is proved by looking up the built objects and
 * raising an event, faulty input by its message and by a scene that stays as it was.
 */
#include "engine/assets/scene_loader.h"

#include "engine/assets/assets.h"
#include "probe.h"

namespace test {
namespace {

using engine::Assets;

class SceneFiles : public ProbeTest {
protected:
    // Both files named loop refer to themselves and serve the faults below. In Lid's onPoke,
    // Add(10) has a fixed argument, .Add is Lid's own and takes the event's, and the leading dots
    // of the last entry reach the parent.
    SceneFiles() {
        WriteAsset("data/soup.yaml", "Recipe: {servings: 2, side: {servings: 1}}");
        WriteAsset("data/loop.yaml", "Recipe: {side: data/loop}");
        WriteAsset("parts/loop.yaml", "children: {Inner: {template: parts/loop}}");
        WriteAsset("parts/box.yaml", R"(
            name: Box
            layer: Collect
            Probe: {number: 1, other: Lid, recipe: data/soup}
            children:
              Lid: {Probe: {onPoke: [Box.Add(10), .Add, ...SetActive(false)]}})");
    }
};

TEST_F(SceneFiles, EachUseOfATemplateHasItsOwnReferencesAndOverrides) {
    AddObjects(R"(
        First: {template: parts/box}
        Second:
          template: parts/box
          Probe: {targets: [First/Lid, Knob, Lid/Knob], recipe: {servings: 8}}
          children:
            Lid: {scale: 2}
            Lid/Knob:
        Knob:)");
    const base::Ref<Probe> second = Get<Probe>("Second");
    EXPECT_EQ(second->object().layer(), 8);
    EXPECT_EQ(second->other->object().localScale(), base::Vec3(2));
    EXPECT_THAT(second->targets, testing::ElementsAre(Object("First/Lid"), Object("Knob"), Object("Lid/Knob")));
    // The override changes one field of a copy: side still comes from soup, and First keeps its 2
    // servings.
    EXPECT_EQ(second->recipe->servings, 8);
    EXPECT_EQ(second->recipe->side->servings, 1);
    EXPECT_EQ(Get<Probe>("First")->recipe->servings, 2);

    second->other->onPoke.Raise(3);
    // The 1 comes from the template, the 10 from the fixed argument. Box is the template's own
    // name for its root, so it finds Second here.
    EXPECT_EQ(second->number, 11);
    EXPECT_EQ(second->other->number, 3);
    EXPECT_FALSE(second->object().activeSelf());
    EXPECT_EQ(Get<Probe>("First")->number, 1);
}

TEST_F(SceneFiles, ATemplateStaysOutOfTheSceneUntilItIsInstantiated) {
    AddObjects("Maker: {Probe: {other: {template: parts/box}}}");
    EXPECT_EQ(engine::Scene::FindComponents<Probe>(engine::Inactive::Include).size(), 1U);
    EXPECT_EQ(Probe::TakeTrace("Create"), "Maker.Create");
    // Asking for the template's Probe copies the whole tree it belongs to, Lid included.
    Instantiate(Get<Probe>("Maker")->other);
    EXPECT_EQ(Probe::TakeTrace("Create"), "Box(Clone).Create Lid.Create");
}

TEST_F(SceneFiles, AFaultyFileGivesFileAndLineAndLeavesTheSceneAlone) {
    const std::pair<const char*, const char*> faults[] = {
        {"Prob: {}", ".yaml:4: there is no component 'Prob'"},
        {"Recipe: {}", ".yaml:4: Recipe is no component"},
        {"Probe: {numbr: 1}", ".yaml:4: Probe has no field 'numbr'"},
        {"Probe:\n      number: 2.0", ".yaml:5: expected a whole number, not '2.0'"},
        {"Probe: {number: [1]}", ".yaml:4: expected one value for 'number'"},
        {"Probe: {other: Nowhere}", ".yaml:4: there is no object 'Nowhere'"},
        {"Probe: {other: Old}", ".yaml:4: there is no object 'Old'"},
        {"Probe: {other: Good}", ".yaml:4: Good has no Probe"},
        {"Probe: {recipe: ../data/soup}", ".yaml:4: there is no asset"},
        {"Probe: {recipe: data/loop}", "data/loop.yaml:1: 'data/loop' needs itself"},
        {"Probe: {onPoke: [Bad.Ad]}", ".yaml:4: nothing on"},
        {"Probe: {onPoke: [Bad.Add(x)]}", ".yaml:4: expected a whole number"},
        {"template: parts/none", ".yaml:4: there is no file 'parts/none.yaml'"},
        {"template: parts/loop", "parts/loop.yaml:1: the template 'parts/loop' contains itself"},
        {"layer: Sky", ".yaml:4: there is no layer 'Sky'"},
        {"position: [1, 2, 3, 4]", ".yaml:4: too many values for Vec3"},
        {"tag: a\n    tag: b", ".yaml:5: the key 'tag' stands twice"},
        {"tag: a: b", ".yaml:4: "},
    };
    // Old is in the running scene, yet a file that refers to it must fail, as the names in a file
    // are looked up among its own objects.
    AddObjects("Old: {Probe: }");
    Probe::TakeTrace();
    for (int number = 0; const auto& [fault, message] : faults) {
        const std::string path = fmt::format("scenes/faulty{}", ++number);
        WriteAsset(path + ".yaml", fmt::format("children:\n  Good:\n  Bad:\n    {}\n", fault));
        EXPECT_THAT([&] { engine::SceneLoader::Load(path); },
                    testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(message)));
    }
    EXPECT_EQ(Probe::TakeTrace(), "");
    // Old alone remains and no hook ran, so the file was rejected before the scene was touched.
    EXPECT_EQ(engine::Scene::root().childCount(), 1);
}

TEST_F(SceneFiles, AssetsAreLoadedOnceAndTheirCopiesAreIndependent) {
    WriteAsset("data/Recipe.yaml", "Recipe: {servings: 4}");
    const base::Shared<Recipe> recipe = Assets::LoadByTypeName<Recipe>();
    EXPECT_EQ(recipe, Assets::Load<Recipe>("data/Recipe"));
    const base::Shared<Recipe> copy = Assets::Copy(recipe);
    EXPECT_EQ(copy->name(), "Recipe(Clone)");
    EXPECT_EQ(++copy->servings, 5);
    EXPECT_EQ(recipe->servings, 4);
    EXPECT_FALSE(Assets::TryLoad<Recipe>("data/none"));
}

}  // namespace
}  // namespace test
