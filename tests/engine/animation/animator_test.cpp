/*
 * Plays small controllers, written as YAML text, on a rig and checks what the Animator does to
 * poses, component fields, layers and a hand. Load builds the rig and steps once, so the first
 * state is already running when a test begins. Lantern is the component on the receiving end: it
 * takes keyed values, notes events, counts field changes and supplies the hand's goal. Tests then
 * call Play or set parameters and move time on with Step or RunFor.
 */
#include "engine/animation/animator.h"

#include "base/math/color.h"
#include "base/reflection/type_builder.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using base::Ref;
using base::Vec3;
using testing::ElementsAre;

// Reached through reflection: the names given in Describe are the ones the controllers use, as in
// Lantern.color.a or Note(start).
struct Lantern : Component {
    static void Describe(base::TypeBuilder<Lantern>& type) {
        type.Field("color", &Lantern::color).Field("text", &Lantern::text).Method("Note", &Lantern::Note);
    }

    void Note(const std::string& note) {
        // Noted before the callback runs, so an event stays on record even when its callback
        // leaves the state.
        notes.push_back(note);
        if (onNote) onNote();
    }
    void OnFieldsChanged() override { ++changes; }
    void OnInverseKinematics(int /*layerIndex*/) override {
        GetComponent<Animator>()->SetIkPosition(IkGoal::RightHand, handGoal);
        GetComponent<Animator>()->SetIkPositionWeight(IkGoal::RightHand, handWeight);
    }

    base::Color color;
    std::string text;
    std::vector<std::string> notes;
    base::Action<> onNote;
    int changes = 0;
    Vec3 handGoal;
    // Zero leaves the arm in its own pose until a test raises it.
    float handWeight = 0;
};

class AnimatorTest : public test::EngineTest {
protected:
    // The type has to be known before Load reads text that names it.
    AnimatorTest() { base::Register<Lantern>(); }

    /// `controller` is the inside of a flow map.
    void Load(const std::string& controller) {
        // The panel's position and scale are the rest values the tests count from. The arm is two
        // bones of length 1 along x, so the hand rests at (2, 0, 0).
        AddObjects("Rig:\n  Lantern: {}\n  Animator: {controller: {" + controller + R"(}}
  children:
    Panel: {position: [1, 2, 3], Lantern: {}}
    RightUpperArm:
      children:
        RightLowerArm: {position: [1, 0, 0], children: {RightHand: {position: [1, 0, 0]}}}
)");
        animator = Get<Animator>("Rig");
        lantern = Get<Lantern>("Rig");
        panel = Object("Panel");
        Step();
    }

    Ref<Animator> animator;
    Ref<Lantern> lantern;
    Ref<SceneObject> panel;
};

TEST_F(AnimatorTest, KeysPosesAndFieldsAndLeavesThemAtRest) {
    Load(
        "states: {Idle: {}, Show: {tracks: {Panel: {scale: [[0, 0], [1, 1, Overshoot]], position.y+: [[0, 0], [1, 4]],"
        " Lantern.color.a: [[0, 0], [1, 0.5]], Lantern.text: [[0, early], [0.6, late]]}}}}");
    const Ref<Lantern> shown = Get<Lantern>("Panel");
    // Speed 0 holds the clip at its midpoint. There y is 2 + 4 / 2 = 4, because the plus sign adds
    // to the rest value, alpha is halfway from 0 to 0.5, and the text due at 0.6 has not come yet.
    animator->setSpeed(0);
    animator->Play("Show", 0, 0.5f);
    Step();
    EXPECT_GT(panel->localScale().x, 1.05f);
    EXPECT_EQ(panel->localPosition(), Vec3(1, 4, 3));
    EXPECT_EQ(shown->color, base::WHITE.WithAlpha(0.25f));
    EXPECT_EQ(shown->text, "early");

    animator->setSpeed(2);
    // 0.3 seconds at speed 2 add 0.6, which takes the clip from 0.5 past its end at 1. The values
    // stop at the last keys, so y is 2 + 4 = 6.
    RunFor(0.3);
    EXPECT_EQ(panel->localPosition().y, 6);
    const int changes = shown->changes;
    Step(5);
    EXPECT_EQ(shown->changes, changes) << "a clip that has ended writes nothing";

    animator->Play("Idle");
    Step();
    EXPECT_EQ(panel->localPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(shown->color, base::WHITE);
    // Pose and color go back to rest once no track holds them, but text keeps the last value
    // written.
    EXPECT_EQ(shown->text, "late");
}

TEST_F(AnimatorTest, AskingForTheRunningStateDoesNotRestartIt) {
    Load("states: {Idle: {}, Pulse: {loop: true, length: 0.5, events: {0: Note(start), end: Note(end)}}}");
    for (int frame = 0; frame < 45; ++frame) {
        // Asked for in each frame, a state that restarted would never get beyond its first moment.
        animator->Play("Pulse");
        Step();
    }
    // 45 frames of 1/60 second are 0.75 seconds, one and a half rounds of a 0.5 second state. The
    // second round has begun but not ended, hence two starts and one end.
    EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 0.01f);
    EXPECT_THAT(lantern->notes, ElementsAre("start", "end", "start"));
}

TEST_F(AnimatorTest, EventsComeWhileThePanelIsInactiveAndMayChangeTheState) {
    Load("states: {Idle: {}, Hide: {tracks: {Panel: {scale: [[0, 1], [0.2, 0]]}}, events: {end: [Note(a), Note(b)]}}}");
    // The first of the two end events leaves the state, so the second, b, must not be sent any
    // more.
    lantern->onNote = [&] { animator->Play("Idle"); };
    animator->Play("Hide");
    panel->SetActive(false);
    RunFor(0.5);
    EXPECT_THAT(lantern->notes, ElementsAre("a"));
    EXPECT_EQ(panel->localScale(), Vec3(1));
}

TEST_F(AnimatorTest, ParametersDriveTransitionsOnEachLayer) {
    Load(
        "states: {Idle: {}, Buy: {length: 0.2, next: Idle}}, transitions: [{to: Buy, when: Buy}],"
        " layers: [{states: {Shut: {}, Open: {}}, transitions: [{to: Open, when: Home and Speed > 0.5},"
        " {from: Open, to: Shut, when: not Home}]}]");
    animator->SetTrigger("Buy");
    animator->SetBool("Home", true);
    Step();
    EXPECT_EQ(animator->CurrentState(0), "Buy");
    // Home is true, but Speed is still 0, so both halves of the condition are not yet met.
    EXPECT_EQ(animator->CurrentState(1), "Shut");

    animator->SetFloat("Speed", 1);
    RunFor(0.3);
    // Buy ended after 0.2 seconds and went on to Idle. Staying there shows that the trigger was
    // used up, or it would have started Buy again.
    EXPECT_EQ(animator->CurrentState(0), "Idle");
    EXPECT_EQ(animator->CurrentState(1), "Open");

    animator->SetBool("Home", false);
    Step();
    EXPECT_EQ(animator->CurrentState(1), "Shut");
}

TEST_F(AnimatorTest, BlendsByAParameterAndFadesBetweenStates) {
    WriteAsset("far.yaml", "AnimationClip: {tracks: {Panel: {position.x: 9}}}");
    Load("states: {Move: {blendBy: Speed, clips: [[0, {}], [1, far]]}, Rest: {fade: 1}}");
    animator->SetFloat("Speed", 0.25f);
    Step();
    // The empty clip leaves x at its rest value 1 and the other sets 9, so a quarter of the way is
    // 1 + 0.25 * 8 = 3.
    EXPECT_FLOAT_EQ(panel->localPosition().x, 3);

    animator->Play("Rest");
    // Half of the one second fade, so x is midway between 3 and 1. The 31 frames after it go past
    // the end, where x must be exactly 1.
    Step(30);
    EXPECT_NEAR(panel->localPosition().x, 2, 0.01f);
    Step(31);
    EXPECT_EQ(panel->localPosition().x, 1);
}

TEST_F(AnimatorTest, KeepsItsStateWhileDisabledButNotWhileInactive) {
    Load("states: {Idle: {}, Crack: {tracks: {Panel: {position.x: 5}}}}");
    animator->setEnabled(false);
    // A disabled animator takes the new state but writes nothing until it is enabled again.
    animator->Play("Crack");
    Step();
    EXPECT_EQ(panel->localPosition().x, 1);
    animator->setEnabled(true);
    Step();
    EXPECT_EQ(panel->localPosition().x, 5);

    // Going inactive, unlike being disabled, drops the state, so the rig comes back in Idle with x
    // at rest.
    Object("Rig")->SetActive(false);
    Step();
    Object("Rig")->SetActive(true);
    Step();
    EXPECT_EQ(panel->localPosition().x, 1);
}

TEST_F(AnimatorTest, TheHandReachesItsGoalAndLetsGo) {
    Load("states: {Idle: {}}");
    const Ref<SceneObject> hand = animator->GetBone(HumanBone::RightHand);
    // In turn: a goal within the arm's reach of 2, one beyond it, where the arm stretches straight
    // towards it, half weight, which ends midway between (2, 0, 0) and the goal, and no weight,
    // which leaves the rest pose.
    const struct {
        Vec3 goal;
        float weight;
        Vec3 expected;
    } cases[] = {{{0.3f, 0.4f, 1}, 1, {0.3f, 0.4f, 1}},
                 {{0, 5, 0}, 1, {0, 2, 0}},
                 {{0, 0, 1}, 0.5f, {1, 0, 0.5f}},
                 {{0, 0, 1}, 0, {2, 0, 0}}};
    for (const auto& [goal, weight, expected] : cases) {
        lantern->handGoal = goal;
        lantern->handWeight = weight;
        Step(3);
        EXPECT_LT(glm::distance(hand->position(), expected), 0.001f) << weight;
    }
}

TEST_F(AnimatorTest, FaultyDataIsReportedAndTheRestPlays) {
    Load(
        "states: {A: {tracks: {Gone: {scale: 2}, 'Maybe?': {scale: 2}, Panel: {Lantern.size: 1, scale: 3}},"
        " events: {0: Missing}}}");
    EXPECT_EQ(log.TakeErrors("no object 'Gone'"), 1);
    EXPECT_EQ(log.TakeErrors("no field 'size'"), 1);
    EXPECT_EQ(log.TakeErrors("Missing"), 1);
    // The good track stands beside a faulty one on the same object and must still play.
    EXPECT_EQ(panel->localScale(), Vec3(3));

    // Faults in the controller's own structure throw instead of being logged: a next state that
    // does not exist, keys out of time order, an unknown setting and a condition that cannot be
    // read. The last text closes the states itself to add transitions after them.
    for (const std::string states : {"{A: {next: B}}", "{A: {tracks: {P: {scale: [[1, 0], [0, 1]]}}}}",
                                     "{A: {lop: true}}", "{A: {}}, transitions: [{to: A, when: x = 1}]"}) {
        EXPECT_THROW(AddObjects("Bad: {Animator: {controller: {states: " + states + "}}}"), base::Error) << states;
    }
}

}  // namespace
}  // namespace engine
