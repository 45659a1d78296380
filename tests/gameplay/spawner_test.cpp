/*
 * Checks how spawners fill their places, hold back production and release what they made. The
 * fixture adds an orchard to the world and gives it four steps, and the tests then use its bush,
 * tree or crane by name.
 */
#include "gameplay/gameplay_test.h"
#include "gameplay/spawning/resource_spawner.h"

namespace {

using namespace QAL;

class Spawners : public test::GameplayTest {
protected:
    Spawners() {
        AddObjects("Orchard: {template: gameplay/orchard}");
        Step(4);
    }
};

TEST_F(Spawners, SpotsFillBackwardsAndAFullRowWaitsForItsLastHarvest) {
    const auto bush = Get<ResourceSpawner>("Bush");
    ASSERT_TRUE(RunUntil([&] { return bush->hasItems(); }));
    EXPECT_EQ(bush->GetItemSlot(1)->object().position(), Object("Right")->position());
    RunFor(3);
    EXPECT_EQ(bush->numItems(), 2) << "one for each spot";

    bush->SendResourcesToCharacter(&player(), 1);
    // The same wait filled the row before; now nothing grows back, because one item is still
    // unharvested.
    RunFor(3);
    EXPECT_EQ(bush->numItems(), 1);
    // Asking for 5 gives the single item that is left, so the backpack holds 1 + 1. The bush is
    // then empty and the search for a spawner with wood passes on to the tree.
    bush->SendResourcesToCharacter(&player(), 5);
    EXPECT_EQ(backpack().GetAmount(wood), 2);
    EXPECT_EQ(BaseResourceSpawner::FindNearest(bush->object().position(), wood, true), Get<ResourceSpawner>("Tree"));
    RunFor(3);
    EXPECT_TRUE(bush->isFullyProduced());
}

TEST_F(Spawners, FruitGrowsOnTheCrownAndCanBeCollectedASecondAfterItIsShakenOff) {
    const auto tree = Get<ResourceSpawner>("Tree");
    ASSERT_EQ(tree->numItems(), 5);
    const auto fruit = tree->GetItemSlot(0);
    EXPECT_NEAR(glm::distance(fruit->object().position(), tree->object().position()), 1, 0.05);

    tree->MakeResourcesCollectible(true);
    // Just short of the second that must pass before the fruit can be collected.
    RunFor(0.9);
    EXPECT_FALSE(fruit->isCollectible);
    RunFor(2);
    EXPECT_TRUE(fruit->isCollectible);
    EXPECT_LT(fruit->object().position().y, 4) << "it must have fallen";
}

TEST_F(Spawners, ACraneCarriesEachPickupAndThenStacksIt) {
    const auto crane = Get<ResourceSpawner>("Crane");
    ASSERT_TRUE(RunUntil([&] { return crane->isFullyProduced(); }));
    // Places fill from the highest index down, so slot 0 holds the last one. It still hangs on the
    // hook although production already counts as complete.
    const auto last = crane->GetItemSlot(0);
    EXPECT_EQ(last->object().parent(), Object("Hook"));
    EXPECT_FALSE(last->isCollectible);
    RunFor(0.6);
    EXPECT_FALSE(last->object().parent());
    EXPECT_TRUE(last->isCollectible);
    EXPECT_FLOAT_EQ(last->object().position().y, 1);
}

}  // namespace
