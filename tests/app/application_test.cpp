#include "app/application.h"

#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>

#include "base/platform.h"
#include "base/reflection/type_registry.h"
#include "crosspromo/cross_promo_service.h"
#include "engine/scene/scene.h"
#include "rewards/tavra_sdk.h"
#include "support/paths.h"

namespace {

bool EndedByTheCheck(int status) {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT;
#else
    // Without sanitizers the check only speaks; what the threads then do to the statics is left to chance.
    return (void)status, true;
#endif
}

// A tool that makes a game and forgets to destroy it is told so, naming what still runs, before the statics that
// the game's threads use are torn down under them.
TEST(Teardown, AGameLeftRunningAtExitIsAnError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitWithTheGameRunning = [] {
        // A folder that nobody can make, so that the game saves nothing: no teardown would remove what it saved.
        new app::Application({.dataFolder = "/proc/yumora"});
        std::exit(0);
    };
    EXPECT_EXIT(exitWithTheGameRunning(), EndedByTheCheck,
                "Still running as the process ends.*the game .*the thread \"http\"\n");

    const auto exitAfterTheGame = [] {
        {
            const test::TempFolder folder;
            const app::Application game({.dataFolder = folder.path()});
        }
        std::fputs("ended", stderr);
        std::exit(0);
    };
    EXPECT_EXIT(exitAfterTheGame(), testing::ExitedWithCode(0), "ended$");
}

}  // namespace

namespace {

TEST(Application, RunsAsAnAndroidPhoneInDebugModeOnlyWhenAsked) {
    EXPECT_EQ(base::Platform::name(), "Android");
    EXPECT_TRUE(base::Platform::isAndroid());
    EXPECT_FALSE(base::Platform::isIPhone());
    EXPECT_FALSE(base::Platform::isEditor());

    const test::TempFolder folder;
    for (const bool isDebug : {true, false}) {
        {
            const app::Application game({.dataFolder = folder.path(), .isDebug = isDebug});
            EXPECT_EQ(base::Platform::isDebug(), isDebug);
        }
        EXPECT_FALSE(base::Platform::isDebug());
    }
}

// The benchmark's baseline: a fresh process, as cross-promotion's types stay registered for the process's life.
TEST(Application, TheGameAloneLeavesOutTheRewardsClientItsScreensAndCrossPromotion) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto alone = [] {
        bool leftOut = false;
        {
            // Gone before the exit, which skips the teardown of what the test made.
            const test::TempFolder folder;
            const app::Application game({.dataFolder = folder.path(), .rewardsAndCrossPromo = false});
            const engine::SceneObject& root = engine::Scene::root();
            leftOut = !root.Find("Services")->GetComponent<TavraSDK::TavraStarter>() &&
                      !root.Find("Screens/RewardsDashboard")->activeInHierarchy() &&
                      !root.Find("Screens/Menu/Panel/Rewards")->activeInHierarchy() &&
                      root.Find("Screens/Menu")->activeInHierarchy() &&
                      !base::TypeRegistry::Find(typeid(Tessel::CrossPromo::CrossPromoService));
        }
        std::fputs(leftOut ? "left out" : "still there", stderr);
        std::exit(0);
    };
    EXPECT_EXIT(alone(), testing::ExitedWithCode(0), "left out$");
}

}  // namespace
