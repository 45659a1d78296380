/*
 * Checks rotations, smoothing, rounding, curves, bounds and random numbers against results that
 * can be worked out by hand. Rotations are mostly judged by where they send a direction, because
 * different angles can describe the same turn.
 */
#include <set>

#include <gtest/gtest.h>

#include "base/math/curve.h"
#include "base/math/geometry.h"
#include "base/random.h"
#include "support/near.h"

namespace {

using base::Vec3;
using test::Near;

TEST(Rotation, IsLeftHandedAndTurnsAboutZThenXThenY) {
    EXPECT_THAT(base::FromEuler({0, 90, 0}) * base::FORWARD, Near(base::RIGHT));
    EXPECT_THAT(base::FromEuler({90, 0, 0}) * base::FORWARD, Near(-base::UP));
    // The turn about Z takes right to up, the one about X takes up to forward, and the one about Y
    // takes forward back to right. Another order would end elsewhere.
    EXPECT_THAT(base::FromEuler({90, 90, 90}) * base::RIGHT, Near(base::RIGHT));
    EXPECT_THAT(base::ToEuler(base::LookRotation({1, -1, 0})), Near(Vec3(45, 90, 0)));
}

TEST(Rotation, SurvivesTheWayThroughEulerAnglesAlsoAtThePoles) {
    // With X at 90 or -90, Y and Z turn about the same axis and many pairs of angles fit. The
    // rotations are therefore compared, not the angles.
    for (const Vec3& degrees : {Vec3(10, 200, 350), Vec3(90, 30, 40), Vec3(-90, 10, 20), Vec3(120, 5, 5), Vec3(0)}) {
        const base::Quat rotation = base::FromEuler(degrees);
        EXPECT_LT(base::Angle(rotation, base::FromEuler(base::ToEuler(rotation))), 0.05f) << degrees.x;
    }
}

TEST(Rotation, DirectionsWithoutAnAnswerGiveAUsableOne) {
    EXPECT_EQ(base::LookRotation(Vec3(0)), base::Quat());
    EXPECT_THAT(base::LookRotation(base::UP) * base::FORWARD, Near(base::UP));
    // Every axis at right angles to up would do for a half turn, so only the result is checked.
    EXPECT_THAT(base::FromToRotation(base::UP, -base::UP) * base::UP, Near(-base::UP));
}

TEST(SmoothDamp, ArrivesWithoutOvershootWhateverTheFrameRate) {
    // The same 0.3 seconds are split into the given number of frames, so the results may differ
    // only by the step size.
    const auto after = [](int frames, float velocity) {
        float value = 0;
        for (int i = 0; i < frames; ++i) value = base::SmoothDamp(value, 10, velocity, 0.2f, 0.3f / frames);
        return value;
    };
    EXPECT_NEAR(after(3, 0), after(60, 0), 1e-3);
    // A critically damped spring with rate 2 / 0.2 = 10 stands at 10 * (1 - 4 * exp(-3)) after 0.3
    // seconds, about 8.01.
    EXPECT_NEAR(after(60, 0), 8, 0.1);
    // Such a start would shoot far past 10, so the value must be held exactly at the target.
    EXPECT_EQ(after(3, 1000), 10);
}

TEST(Rounding, TakesHalvesToEvenAndNeverOverflows) {
    EXPECT_EQ(base::RoundToInt(2.5), 2);
    EXPECT_EQ(base::RoundToInt(3.5), 4);
    EXPECT_EQ(base::FloorToInt(base::UNLIMITED), std::numeric_limits<int>::max());
    EXPECT_EQ(base::CeilToInt(std::nan("")), 0);
}

TEST(Curve, FollowsItsTangentsAndHoldsItsEnds) {
    // The first stretch rises by 4 in 2, so at 0.5 it has reached 1 + 2 * 0.5 = 2. Outside the
    // keys the first and last values hold.
    const base::Curve straight{{{0, 1}, {2, 5}, {4, 5}}};
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(straight.Evaluate(-1), 1);
    EXPECT_FLOAT_EQ(straight.Evaluate(9), 5);
    EXPECT_FLOAT_EQ(base::Curve::EaseInOut(0, 0, 2, 1).Evaluate(0.5f), base::SmoothStep(0, 1, 0.25f));
    EXPECT_EQ(base::Curve().Evaluate(1), 0);
}

TEST(Bounds, EncloseTheTurnedBox) {
    // Scaling makes the center (2, 0, 0), the turn takes it to (0, 0, -2) and the move lifts it by
    // 1. The size doubles to (4, 8, 12), and the quarter turn swaps its x and z.
    const base::Bounds turned =
        base::Bounds{{1, 0, 0}, {2, 4, 6}}.Transformed(base::Trs({0, 1, 0}, base::FromEuler({0, 90, 0}), Vec3(2)));
    EXPECT_THAT(turned.center, Near(Vec3(0, 1, -2)));
    EXPECT_THAT(turned.size, Near(Vec3(12, 8, 4)));
}

TEST(Random, RepeatsWithItsSeedAndLeavesOutTheUpperBound) {
    const auto draw = [] {
        base::Random::Seed(7);
        std::vector<int> numbers(200);
        std::ranges::generate(numbers, [] { return base::Random::Range(-1, 2); });
        return numbers;
    };
    const std::vector<int> numbers = draw();
    EXPECT_EQ(numbers, draw());
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), std::set({-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(base::Random::Range(3, 3), 3);
    EXPECT_THAT(base::Random::Guid(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
}

}  // namespace
