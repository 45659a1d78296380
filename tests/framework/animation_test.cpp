/*
 * Exercises how GenericAnimation hands over from one animation to the next: which callbacks run,
 * in which order, and when an equipped item is put away. The fixture builds a worker with three
 * presets that share one Animator state but differ in clip length. Tests start presets by name,
 * let time pass and compare the letters that the callbacks appended to one string.
 */
#include "framework/animation/generic_animation.h"
#include "support/services_test.h"

namespace QAL {
namespace {

class GenericAnimationTest : public test::ServicesTest {
protected:
    GenericAnimationTest() {
        AddObjects(R"(
Axe: {active: false}
Worker:
  Animator: {controller: {states: {Idle: {}, Work: {length: 1}}}}
  GenericAnimation:
    animator: Worker
    preset:
      animations:
        - {type: Wave, sequenceName: Work, clipLength: 0.2}
        - {type: Chop, sequenceName: Work, clipLength: 0.5}
        - {type: Rest, sequenceName: Work, clipLength: 2}
)");
        Step(2);
        worker = Get<GenericAnimation>("Worker");
        // Index 1 is Chop, so the Axe, inactive at first, shows by its active state whether a Chop
        // is still in progress.
        worker->preset->animations[1].equipItems.push_back({.item = Object("Axe")});
    }

    base::Action<> Note(char letter) {
        return [this, letter] { calls += letter; };
    }

    base::Ref<GenericAnimation> worker;
    std::string calls;
};

TEST_F(GenericAnimationTest, TheFinishOfAnEarlierAnimationDoesNotEndTheNewOne) {
    // Wave is first replaced in the very frame it starts, then cancelled after two frames. Its 0.2
    // seconds run out during Rest in both cases.
    for (const bool cancelsFirst : {false, true}) {
        calls.clear();
        worker->PlayAnimation("Wave");
        if (cancelsFirst) {
            Step(2);
            worker->CancelAnimation();
        }
        // With the argument 2 the two-second Rest is over after about one second: no letter at 0.9
        // s, both at 1.1 s. The callback passed last runs first, hence "hr".
        worker->PlayAnimation("Rest", 2, true, Note('r'), Note('h'));
        RunFor(0.9);
        EXPECT_EQ(calls, "");
        RunFor(0.2);
        EXPECT_EQ(calls, "hr");
    }
}

TEST_F(GenericAnimationTest, ACallbackMayStartTheNextAnimation) {
    const auto chop = [&] { worker->PlayAnimation("Chop", Note('c'), Note('h')); };
    worker->PlayAnimation("Wave", chop);
    // One second covers both clips, 0.2 + 0.5 = 0.7.
    RunFor(1);
    EXPECT_EQ(calls, "hc");

    // Now the callback that runs first starts Chop, yet Wave's other callback still runs before
    // Chop's own two.
    worker->PlayAnimation("Wave", Note('w'), chop);
    RunFor(1);
    EXPECT_EQ(calls, "hcwhc");
}

TEST_F(GenericAnimationTest, WhatAReplacedAnimationStartsIsFinishedToo) {
    worker->PlayAnimation("Wave", [&] { worker->PlayAnimation("Chop", Note('c')); });
    // Replacing Wave runs its callback, which starts a Chop in the middle of the handover. That
    // Chop is finished too before Rest begins, so "c" is there without any time passing.
    worker->PlayAnimation("Rest", Note('r'));
    EXPECT_EQ(calls, "c");
    EXPECT_FALSE(Object("Axe")->activeSelf());
    RunFor(3);
    EXPECT_EQ(calls, "cr");
}

TEST_F(GenericAnimationTest, AnAnimationThatRestartsItselfCanBeReplaced) {
    base::Action<> chop = [&] { worker->PlayAnimation("Chop", chop); };
    chop();
    EXPECT_TRUE(Object("Axe")->activeSelf());
    // Finishing Chop starts Chop again, so a handover that went on until nothing was playing would
    // never return.
    worker->PlayAnimation("Rest");
    RunFor(1);
    EXPECT_TRUE(worker->IsPlayingAnimation("Rest"));
    EXPECT_FALSE(Object("Axe")->activeSelf());
}

}  // namespace
}  // namespace QAL
