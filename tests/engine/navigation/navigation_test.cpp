/*
 * Walks one agent over a ground with a wall across its way, and checks its route, speed and
 * refusals. The fixture builds the scene anew for each test, and Detour runs frames until the
 * agent has no path left, measuring as it goes.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using base::Vec3;

class NavigationTest : public test::EngineTest {
protected:
    NavigationTest() {
        AddObjects(R"(
Ground: {NavMeshSurface: {}, BoxCollider: {center: [0, -0.5, 0], size: [20, 1, 20]}}
Wall: {BoxCollider: {center: [0, 1, 0], size: [8, 2, 1]}}
Walker: {position: [0, 0, -4], NavMeshAgent: {}, CapsuleCollider: {center: [0, 1, 0]}}
)");
        agent = Get<NavMeshAgent>("Walker");
    }

    Vec3 position() const { return agent->object().position(); }

    /// Walks until the agent has arrived, and gives how far to the side it went.
    float Detour() {
        float widest = 0;
        EXPECT_TRUE(RunUntil([&] {
            // The walks that use this run between z -4 and 4 at x 0, so the distance from x 0 is
            // the detour.
            widest = std::max(widest, std::abs(position().x));
            EXPECT_LE(glm::length(agent->velocity()), agent->speed * 1.01f);
            return !agent->hasPath();
        }));
        return widest;
    }

    base::Ref<NavMeshAgent> agent;
};

TEST_F(NavigationTest, WalksRoundAnObstacleAndStraightOnceItIsGone) {
    ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
    // The wall is 8 wide and ends at x 4. The agent has to pass with its centre clear of that
    // edge.
    EXPECT_GT(Detour(), 4.3f);
    EXPECT_LT(glm::distance(position(), Vec3(0, 0, 4)), 0.15f);

    ASSERT_TRUE(agent->SetDestination({0, 0, -4}));
    Object("Wall")->SetActive(false);
    // The destination was accepted while the wall still stood, so the walk has to take up the mesh
    // baked here to come out straight.
    Get<NavMeshSurface>("Ground")->Bake();
    EXPECT_LT(Detour(), 0.5f);
    EXPECT_NEAR(position().z, -4, 0.15f);
    EXPECT_LT(agent->object().forward().z, -0.9f);
}

TEST_F(NavigationTest, StopsWarpsAndRefusesWhatIsOffTheMesh) {
    EXPECT_FALSE(agent->SetDestination({100, 0, 0}));
    ASSERT_TRUE(agent->SetDestination({8, 0, -4}));
    RunFor(0.5);
    agent->ResetPath();
    RunFor(2);
    // Reaching x 8 would mean that the reset was ignored. The limit of 2.5 allows for half a
    // second of walking.
    EXPECT_LT(position().x, 2.5f);
    EXPECT_EQ(agent->velocity(), Vec3());

    EXPECT_FALSE(agent->Warp({0, 30, 0}));
    // The refused warp leaves the agent unable to take even a destination that the other test
    // reaches.
    EXPECT_FALSE(agent->SetDestination({0, 0, 4}));
    EXPECT_TRUE(agent->Warp({5, 0, 5}));
    Step(5);
    EXPECT_LT(glm::distance(position(), Vec3(5, 0, 5)), 0.1f);

    agent->setEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
}

}  // namespace
}  // namespace engine
