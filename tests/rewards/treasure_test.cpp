#include "device/http.h"
#include "device/journal.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "rewards/auth/player_api.h"
#include "rewards/bridge/screen_slots.h"
#include "rewards/tavra_sdk.h"
#include "rewards/treasure/treasure_collect.h"
#include "rewards/treasure/treasure_settings.h"
#include "rewards/treasure/treasure_spawner.h"
#include "rewards/web/request_handler.h"
#include "support/services_test.h"

namespace TavraSDK {
namespace {

using Auth::PlayerAPI;

/// The game's treasure settings against the local rewards server, in a small level with a camera and one spawn
/// point.
class TreasureTest : public ::test::ServicesTest {
protected:
    void Launch(std::string_view overrides) {
        StartServices(std::string("consent: accept\n") + std::string(overrides));
        AddObjects(R"(
Eye: {tag: MainCamera, position: [0, 3, -3], rotation: [45, 0, 0], Camera: {}}
Spot: {position: [0.5, 0, 0.5], TreasureSpawnerLocation: {}}
)");
        Bridge::ScreenSlots::showTreasureFound = [this] { ++foundScreens; };
        TavraSDK::Initialize();
        ASSERT_TRUE(Until([] { return PlayerAPI::isLoggedIn(); }));
        TreasureSettings::Init();
    }

    /// Steps frame by frame, letting the network keep up with the simulated clock.
    bool Until(const std::function<bool()>& condition, double seconds = 30) {
        for (int frames = static_cast<int>(seconds / ::test::FRAME_SECONDS); frames > 0 && !condition(); --frames) {
            device::Http::WaitUntilIdle(10);
            Step();
        }
        return condition();
    }

    static base::Ref<BaseTreasureCollect> Chest() {
        const auto spot = Object("Spot");
        return spot->childCount() > 0 ? spot->GetChild(0)->GetComponent<BaseTreasureCollect>() : nullptr;
    }

    static base::Vec2 ScreenPointOf(const base::Ref<BaseTreasureCollect>& chest) {
        const base::Vec3 centre = chest->GetComponent<engine::BoxCollider>()->bounds().center;
        return base::Vec2(engine::Camera::main()->WorldToScreenPoint(centre));
    }

    int foundScreens = 0;
};

TEST_F(TreasureTest, AChestAppearsAfterTheFirstRollAndATapCollectsItOnce) {
    Launch("rewards: {treasureChance: 1}");
    EXPECT_FALSE(Until([] { return static_cast<bool>(Chest()); }, 55)) << "nothing before the first roll";
    ASSERT_TRUE(Until([] { return static_cast<bool>(Chest()); }, 10));

    const auto chest = Chest();
    EXPECT_EQ(chest->object().localPosition(), base::Vec3(0));
    EXPECT_TRUE(chest->GetComponent<engine::RigidBody>()->constraints() == engine::Constraints::FreezeAll());
    EXPECT_GT(chest->GetComponent<engine::BoxCollider>()->size().y, 0.5f) << "fitted to the chest's model";

    ui.TapAt(ScreenPointOf(chest));
    EXPECT_EQ(foundScreens, 1);
    EXPECT_TRUE(chest->collected);
    ui.TapAt(ScreenPointOf(chest));
    EXPECT_EQ(foundScreens, 1) << "a collected chest does not open the screen again";

    // The claim gets the prizes that the roll found.
    auto claim = TreasureSettings::ClaimTreasureChest();
    ASSERT_TRUE(Until([&] { return claim.isReady(); }));
    ASSERT_TRUE(claim.result());
    EXPECT_EQ(claim.result()->msg, "Prizes won");
    ASSERT_FALSE(claim.result()->prizes.empty());
    EXPECT_FALSE(claim.result()->prizes[0].displayName.empty());
    EXPECT_GT(claim.result()->prizes[0].amount, 0);
}

TEST_F(TreasureTest, AChestNobodyCollectsExpiresAndTheLoopRollsOn) {
    // Three seconds of pending time, and a roll every six seconds.
    Launch("rewards: {treasureChance: 1, treasurePendingTime: 0.05, treasureRollTime: 0.1}");
    ASSERT_TRUE(Until([] { return static_cast<bool>(Chest()); }, 65));
    const auto first = Chest();
    EXPECT_TRUE(Until([&] { return !first; }, 3.5));
    // Rolls come every six seconds; the request layer lets one through a minute after the last.
    const auto rolls = [] { return device::Journal::Calls("rewardsServer", "treasure").size(); };
    const size_t before = rolls();
    EXPECT_TRUE(Until([&] { return rolls() > before; }, 65)) << "the loop rolls on";
    EXPECT_EQ(foundScreens, 0);
}

/// A roll that hangs fails when the client gives up on it, as one that fails at once does; the test gives up sooner
/// than a player's client would.
class TreasureRollFailureTest : public TreasureTest, public testing::WithParamInterface<std::string_view> {
protected:
    TreasureRollFailureTest() { WebRequests::RequestHandler::timeoutSeconds = 5; }
    ~TreasureRollFailureTest() override { WebRequests::RequestHandler::timeoutSeconds = _playersTimeout; }

private:
    const double _playersTimeout = WebRequests::RequestHandler::timeoutSeconds;
};

TEST_P(TreasureRollFailureTest, PlacesNothingAndTheGameGoesOn) {
    Launch(fmt::format("rewards: {{treasureChance: 1, endpoints: {{treasure: {{answer: {}}}}}}}", GetParam()));
    const float before = engine::Time::time();
    EXPECT_FALSE(Until([] { return static_cast<bool>(Chest()); }, 70));
    EXPECT_GT(engine::Time::time(), before + 69) << "frames still run";
    EXPECT_EQ(foundScreens, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, TreasureRollFailureTest, testing::Values("fail, status: 500", "garbage", "silent"));

}  // namespace
}  // namespace TavraSDK
