/*
 * Tests tweens from start to completion: the values they give, the objects they move and the items
 * a transfer lands. The main rule is that completion comes once, after the final value, even if an
 * object disappears on the way, whereas a cancelled animation doesn't complete.
 */
#include "framework/tween/simple_animation.h"
#include "framework/tween/transfer_animation.h"
#include "support/services_test.h"

namespace QAL {
namespace {

using base::Vec3;
using engine::SceneObject;
using TweenTest = test::ServicesTest;

TEST_F(TweenTest, GivesZeroAtOnceWaitsOutItsDelayAndEndsOnExactlyOne) {
    std::vector<float> values;
    std::vector<float> atCompletion;
    SimpleAnimation::Animate(
        1, 0.5f, TimeStep::SMOOTH, [&](float v) { values.push_back(v); }, [&] { atCompletion = values; });
    RunFor(0.45);
    // The start value is given at once, and the half-second delay adds no more.
    EXPECT_THAT(values, testing::ElementsAre(0));
    RunFor(2);
    ASSERT_GT(values.size(), 15u);
    // Index 0 is the start value, so index 15 is 15 frames of a sixtieth later. The smooth curve
    // gives 3 * 0.25² - 2 * 0.25³ = 0.15625.
    EXPECT_NEAR(values[15], 0.15625f, 0.001f);  // A quarter of the way.
    EXPECT_EQ(values.back(), 1);
    // The copy made at completion equals the final list, so the 1 came before the callback and
    // nothing came after it.
    EXPECT_EQ(atCompletion, values);
}

TEST_F(TweenTest, CompletesOnceWithoutTimeWithoutItsObjectAndBesideAFailure) {
    std::string ended;
    const auto doomed = SceneObject::Create("Doomed");
    SimpleAnimation::AnimateLinear(0, nullptr, [&] { ended += 'a'; });
    SimpleAnimation::AnimateLinear(0, nullptr, [] { throw std::runtime_error("broken callback"); });
    SimpleAnimation::AnimatePosition(0.5f, doomed, Vec3(1), {.onComplete = [&] { ended += 'b'; }});
    SimpleAnimation::AnimateLinear(
        0.5f, nullptr, [&] { ended += 'x'; }, "group");
    Step(2);
    // Losing its object still completes an animation, noted as b. Cancelling the group doesn't, so
    // no x appears.
    doomed->Destroy();
    SimpleAnimation::CancelAnimations("group");
    RunFor(1);
    EXPECT_EQ(ended, "ab");
    EXPECT_EQ(log.TakeErrors("broken callback"), 1);
    EXPECT_EQ(SimpleAnimation::instance()->numAnimations(), 0);
}

TEST_F(TweenTest, AnArcPeaksHalfWayAndLandsOnAMovingTarget) {
    const auto ball = SceneObject::Create("Ball");
    const auto target = SceneObject::Create("Target");
    SimpleAnimation::AnimatePositionHeightCurve(1, ball, target, 2);
    RunFor(0.5);
    EXPECT_NEAR(ball->position().y, 2, 0.02f);
    // The target moves after half the flight. The ball must land where the target is now, not
    // where it was at the start.
    target->setPosition({4, 0, 3});
    RunFor(1);
    EXPECT_LT(glm::distance(ball->position(), target->position()), 0.001f);
}

TEST_F(TweenTest, ATransferLandsEveryItemEvenWhenItsEndsAreDestroyed) {
    // An amount of 0 runs neither callback. 2.5 is rounded up to three items, and 1e30 is held to
    // ten, which also keeps it from overflowing an item count.
    const std::pair<double, std::string_view> cases[] = {{0, ""}, {2.5, "...!"}, {1e30, "..........!"}};
    for (const auto& [amount, expected] : cases) {
        std::string landings;
        const auto end = SceneObject::Create("End");
        TransferAnimation::CreateAnimation(
            nullptr, {}, {}, amount, end, end,
            {.callback = [&] { landings += '!'; }, .perItemCallback = [&] { landings += '.'; }, .render = false});
        end->Destroy();
        RunFor(4);
        EXPECT_EQ(landings, expected);
    }
}

}  // namespace
}  // namespace QAL
