/*
 * Checks how an Animator turns clips and controllers written as text into poses, states and event
 * calls, and when it may rest because the result cannot be seen. The tests place objects, set
 * parameters or the time scale, run a known number of frames and compare positions or counts with
 * values worked out by hand. A default frame is a sixtieth of a second; tests that need exact
 * fractions run frames of 1/64 instead. The tests of resting replace the Stage's mayShow to decide
 * what is in sight.
 */
#include "engine/anim/Animator.h"
#include "engine/canvas/Canvas.h"
#include "engine/data/TypeRegistry.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <functional>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Counts the calls that clip events make. Describe registers both operations by name, which is how
// the events in the clips below refer to them.
struct BlowCounter final : Behaviour {
    int starts = 0;
    int blows = 0;

    void Start() { ++starts; }
    void Blow() { ++blows; }

    static void Describe(Fields<BlowCounter>& fields)
    {
        fields.Operation("Start", &BlowCounter::Start);
        fields.Operation("Blow", &BlowCounter::Blow);
    }
};

// The first layer moves the whole body; the second lifts the Arm but has weight 0 until a test
// raises it, and its mask keeps it off the Leg; the third swings the Arm on attack. A transition
// without a from can leave any state that its except does not name. Event times are fractions of
// the state's length, so Blow at 1 comes after 0.5 seconds.
constexpr const char* kPuppet = R"(
- name: Puppet
  BlowCounter: {}
  children: [{name: Leg}, {name: Chest, children: [{name: Arm}]}]
  Animator:
    controller:
      parameters: {Dead: trigger, Idle: trigger, Jump: trigger, attack: trigger, isMove: bool, pace: float}
      layers:
        - start: Idle
          states:
            Idle: ~
            Run: {length: 1, tracks: {Leg: {at: [2, 0, 0]}, Arm: {at: [2, 0, 0]}}}
            Dash: ~
            Jump: {length: 0.5, loop: false}
            Dead: ~
          transitions:
            - {to: Dead, trigger: Dead}
            - {to: Idle, trigger: Idle}
            - {to: Jump, trigger: Jump, except: Dead}
            - {from: Jump, to: Idle, after: 1}
            - {from: Idle, to: Run, when: isMove, fade: 0.5}
            - {from: Run, to: Dash, when: [isMove, pace > 0.5]}
            - {from: [Run, Dash], to: Idle, when: not isMove, fade: 0.5}
        - weight: 0
          mask: Chest
          start: Carry
          states: {Carry: {length: 1, tracks: {Leg: {at: [0, 4, 0]}, Arm: {at: [0, 4, 0]}}}}
        - start: Ready
          states:
            Ready: ~
            Swing: {length: 0.5, loop: false, tracks: {Arm: {at: [0, 0, 1]}}, events: {0: Start, 1: Blow}}
          transitions:
            - {to: Swing, trigger: attack, restart: true, fade: 0}
            - {from: Swing, to: Ready, after: 1, fade: 0}
)";

class Animation : public EngineTest {
protected:
    Animation() { Types().AddComponent<BlowCounter>("BlowCounter"); }

    static Animator& PlacePuppet() { return *Place(kPuppet).Find<Animator>(); }
};

TEST_F(Animation, KeysMoveAnObjectFromItsRestPose)
{
    struct Case {
        std::string clip;
        float seconds;
        float rise;
    };
    // Two keys without times stand at 0 and 0.5 of a looping clip, which then returns to the
    // first. At 0.125 seconds a quarter of the way up is done: eased, 3 * 0.25^2 - 2 * 0.25^3 =
    // 0.15625; linear, 0.25. A shift of 0.25 is added to the time, so 0.25 seconds already read
    // the key at 0.5.
    for (const auto& [clip, seconds, rise] : {
             Case{"tracks: {.: {at: [[0, 0, 0], [0, 1, 0]]}}", 0.5f, 1},
             Case{"tracks: {.: {at: [[0, 0, 0], [0, 1, 0]]}}", 0.125f,
                  0.15625f},                                                 // Eases out of a turning point.
             Case{"tracks: {.: {at: [[0, 0, 0], [0, 1, 0]]}}", 1.75f, 0.5f}, // Finds its way back.
             Case{"tracks: {.: {at: [[0, 0, 0], [0, 1, 0]], linear: true}}", 0.125f, 0.25f},
             Case{"tracks: {.: {at: [[0, 0, 0], [0, 1, 0]], shift: 0.25}}", 0.25f, 1},
             Case{"tracks: {.: {at: {0.25: [0, 0, 0], 0.75: [0, 1, 0]}}}", 1, 0.5f},
             Case{"tracks: {.: {at: {0: [0, 0, 0], 1: [0, 1, 0]}}}", 1.125f, 0.125f},
             Case{"tracks: {.: {at: {0: [0, 0, 0], 0.25: [0, 1, 0], 0.75: [0, 1, 0]}}}", 0.5f,
                  1}, // No overshoot.
             Case{"tracks: {.: {at: [[0, 0, 0], [0, 1, 0]]}}, loop: false", 3, 1},
         }) {
        SceneObject& object = Place("- {at: [1, 2, 3], Animator: {clip: {length: 1, " + clip + "}}}");
        // Each time is a whole number of 64ths, so the cast drops nothing: 1.75 seconds are 112
        // frames.
        RunFrames(static_cast<int>(seconds * 64), 1.0f / 64);
        EXPECT_TRUE(IsNear(object.LocalPosition(), {1, 2 + rise, 3})) << clip << " at " << seconds;
    }
}

TEST_F(Animation, SceneryLoopsThroughAPauseOnlyOnRealTimeAndLeavesUnkeyedValuesAlone)
{
    const std::string spin = "clip: {length: 1, tracks: {.: {spin: [0, 360, 0], size: 2}}}";
    SceneObject& rotor = Place("- {size: 3, Animator: {speed: 3, " + spin + "}}");
    SceneObject& icon = Place("- {Animator: {realTime: true, phase: 0.25, " + spin + "}}");
    rotor.SetLocalPosition({5, 0, 0});
    RunFrames(15);
    Time().SetScale(0);
    RunFrames(15);

    // Both stand at 270 degrees. The rotor did 15 frames at speed 3, 0.75 of a turn, before the
    // pause; the icon began at 0.25 and ran on through it for 30 frames, another 0.5.
    EXPECT_TRUE(IsNear(rotor.Forward(), -kRight));
    EXPECT_TRUE(IsNear(icon.Forward(), -kRight));
    EXPECT_TRUE(IsNear(rotor.LocalPosition(), {5, 0, 0}));

    rotor.SetActive(false);
    rotor.SetActive(true);
    Time().SetScale(1);
    RunFrames(5);
    // Five frames at speed 3 are a quarter turn from the start, not from the 270 degrees before.
    EXPECT_TRUE(IsNear(rotor.Forward(), kRight)) << "starts afresh, at the same speed";
    EXPECT_TRUE(IsNear(rotor.LocalScale(), Vec3(6)));
}

TEST_F(Animation, ConditionsChooseTheStateAndFadesInterruptWithoutAJump)
{
    Animator& animator = PlacePuppet();
    animator.SetBool("isMove", true);
    RunFrames(15);
    // 15 frames are half of the 0.5 second fade, so the Leg is halfway to 2.
    EXPECT_TRUE(IsNear(Named("Leg").LocalPosition(), {1, 0, 0}));

    animator.SetBool(Animator::IdOf("isMove"), false);
    RunFrames(15);
    // The new fade starts from the mixed pose at 1, not from Run's 2, and is half done.
    EXPECT_TRUE(IsNear(Named("Leg").LocalPosition(), {0.5f, 0, 0}));

    animator.SetBool("isMove", true);
    animator.SetFloat("pace", 1);
    RunFrames(2);
    // Dash is entered only from Run, so both steps must happen without waiting for a fade to end.
    EXPECT_EQ(animator.StateName(), "Dash");
}

TEST_F(Animation, TriggersWaitThroughAPauseActInOrderAndNeverLinger)
{
    struct Case {
        std::vector<std::string> triggers;
        std::string state;
    };
    Animator& animator = PlacePuppet();
    // The cases share one animator, so each starts from the state the last one left. A Jump while
    // Dead is dropped: were it kept, the Idle that follows would lead on to Jump. In the last case
    // the second Idle leaves Dead before the Jump, which lets the jump through.
    for (const auto& [triggers, state] :
         {Case{{"Idle"}, "Idle"}, Case{{"Dead"}, "Dead"}, Case{{"Jump"}, "Dead"}, Case{{"Idle"}, "Idle"},
          Case{{"Idle", "Dead", "Jump"}, "Dead"}, Case{{"Idle", "Dead", "Idle", "Jump"}, "Jump"}}) {
        const std::string before(animator.StateName());
        Time().SetScale(0);
        for (const std::string& trigger : triggers)
            animator.SetTrigger(trigger);
        RunFrames(3);
        EXPECT_EQ(animator.StateName(), before);

        Time().SetScale(1);
        RunFrames(20);
        EXPECT_EQ(animator.StateName(), state) << testing::PrintToString(triggers);
    }
    // 20 frames left the 0.5 second jump unfinished; 12 more make 32, just past its 30.
    RunFrames(12);
    EXPECT_EQ(animator.StateName(), "Idle") << "the jump has played out";
}

TEST_F(Animation, ALayerCoversItsMaskByItsWeight)
{
    Animator& animator = PlacePuppet();
    animator.SetBool("isMove", true);
    // Long enough for the fade into Run to end, so that Leg and Arm stand at 2 before the animator
    // is stopped.
    RunFor(1);
    animator.speed = 0;
    animator.SetLayerWeight(1, 0.5f);
    RunFrames(1);

    // Halfway from Run's (2, 0, 0) to Carry's (0, 4, 0). The Leg has a Carry track too, but it is
    // not below Chest.
    EXPECT_TRUE(IsNear(Named("Arm").LocalPosition(), {1, 2, 0}));
    EXPECT_TRUE(IsNear(Named("Leg").LocalPosition(), {2, 0, 0}));
    EXPECT_THROW(animator.SetLayerWeight(3, 1), std::out_of_range);
}

TEST_F(Animation, AnAttackReachesItsEventOnceWhileRunningAndAllocatesNothing)
{
    Animator& animator = PlacePuppet();
    const BlowCounter& counter = Named<BlowCounter>("Puppet");
    RunFrames(2);
    // The count starts after two frames, so first-time work is left out; what follows changes
    // state by a bool, a trigger and the end of a jump.
    const std::size_t allocations = AllocationCount();
    animator.SetBool("isMove", true);
    RunFrames(40);
    animator.SetTrigger("Jump");
    RunFrames(80);
    EXPECT_EQ(AllocationCount(), allocations);

    animator.SetTrigger("attack");
    RunFrames(20);
    EXPECT_TRUE(IsNear(Named("Arm").LocalPosition(), {0, 0, 1}));
    // 20 frames are a third of a second, short of Blow at 0.5.
    EXPECT_EQ(counter.blows, 0);

    RunFor(2);
    EXPECT_EQ(counter.starts, 1);
    EXPECT_EQ(counter.blows, 1);
    EXPECT_TRUE(IsNear(Named("Arm").LocalPosition(), {2, 0, 0}));
}

TEST_F(Animation, ALoopSendsItsEventsEveryRoundHoweverLongTheFrame)
{
    Place("- {name: Drum, BlowCounter: {}, Animator: {speed: 8, clip: {length: 0.25, events: {0: Start, 0.5: "
          "Blow}}}}");
    // Four frames of 1/16 at speed 8 are 2 seconds of clip: eight rounds of 0.25, two in each
    // frame. Start is met at the beginning of each round and once more at the very end, so 9 to 8.
    RunFrames(4, 1.0f / 16);
    EXPECT_EQ(Named<BlowCounter>("Drum").starts, 9);
    EXPECT_EQ(Named<BlowCounter>("Drum").blows, 8);
}

TEST_F(Animation, SceneryOutOfSightRestsAndTakesUpTheClipsPoseOnceItMayShow)
{
    struct Case {
        std::string cloth;
        bool rests;
    };
    // Only what does no more than show may rest: a collider that could meet something, a trigger
    // or another behaviour keeps the clip running even out of sight.
    const std::vector<Case> cases{
        {"Mesh: {}", true},
        {"Mesh: {}, layer: Lens, BoxCollider: {}", true}, // Meets nothing, as the camera's stops do.
        {"Mesh: {}, BoxCollider: {}", false},
        {"Mesh: {}, layer: Lens, BoxCollider: {isTrigger: true}", false},
        {"Mesh: {}, BlowCounter: {}", false},
    };
    const std::string clip = "clip: {length: 1, tracks: {Cloth: {at: [[0, 0, 0], [0, 1, 0]], linear: true}}}";
    std::vector<SceneObject*> flags;
    for (const Case& each : cases)
        flags.push_back(&Place("- {at: [0, 0, 40], Animator: {" + clip + "}, children: [{name: Cloth, " +
                               each.cloth + "}]}"));
    SceneObject& seen = Place("- {Animator: {" + clip + "}, children: [{name: Cloth, Mesh: {}}]}");
    std::vector<Bounds> asked;
    bool isInSight = false;
    The<Stage>().mayShow = [&](const Bounds& bounds) {
        asked.push_back(bounds);
        return isInSight || bounds.center.z < 20;
    };

    const auto rise = [](SceneObject& flag) { return flag.FindObject("Cloth")->LocalPosition().y; };
    RunFrames(8, 1.0f / 64);
    EXPECT_FLOAT_EQ(rise(seen), 0.25f);
    // 0.125 seconds raise a linear cloth to 0.25, so a lower one has rested.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(rise(*flags[i]) < 0.25f, cases[i].rests) << cases[i].cloth;
    ASSERT_FALSE(asked.empty());
    for (const Bounds& bounds : asked) // Round all that the cloth reaches, wherever it stands now.
        EXPECT_GE(bounds.extents.y, 1.0f);

    isInSight = true;
    RunFrames(1, 1.0f / 64);
    for (SceneObject* flag : flags)
        EXPECT_FLOAT_EQ(rise(*flag), rise(seen));
}

TEST_F(Animation, SceneryOutOfSightSleepsAndWakesWithTheTimeThatItWouldHaveHad)
{
    // Each far flag and its twin in sight are changed alike while the far one sleeps.
    struct Case {
        std::string name;
        std::function<void(SceneObject& holder, Animator& animator)> change;
    };
    const std::vector<Case> cases{
        {"left alone", [](SceneObject&, Animator&) {}},
        {"sped up", [](SceneObject&, Animator& animator) { animator.speed = 3; }},
        {"paused", [](SceneObject&, Animator& animator) { animator.realTime = true; }},
        {"switched off and on",
         [](SceneObject&, Animator& animator) {
             animator.SetEnabled(false);
             animator.SetEnabled(true);
         }},
        {"carried", [](SceneObject& holder, Animator&) { holder.SetPosition(holder.Position() + kUp); }},
    };
    const std::string clip = "clip: {length: 1, tracks: {Cloth: {at: [[0, 0, 0], [0, 1, 0]], linear: true}}}";
    // The animator sits on a child, so that the carried case can move what holds it without
    // touching its own local place.
    const auto flag = [&](float z) -> SceneObject& {
        return Place("- {at: [0, 0, " + std::to_string(z) + "], children: [{name: Pole, Animator: {" + clip +
                     "}, children: [{name: Cloth, Mesh: {}}]}]}");
    };
    std::vector<SceneObject*> far;
    std::vector<SceneObject*> near;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        far.push_back(&flag(40));
        near.push_back(&flag(0));
    }
    bool isInSight = false;
    The<Stage>().mayShow = [&](const Bounds& bounds) { return isInSight || bounds.center.z < 20; };
    const auto rise = [](SceneObject& flag) { return flag.FindObject("Pole/Cloth")->LocalPosition().y; };

    RunFrames(8, 1.0f / 64);
    EXPECT_EQ(Animator::AsleepCount(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
        for (SceneObject* each : {far[i], near[i]})
            cases[i].change(*each, *each->FindObject("Pole")->Find<Animator>());
    // Tells the paused case apart: only animators set to real time go on for these 3 frames, which
    // gives them 18 by the end against 15 for those left alone.
    Time().SetScale(0); // Only real time runs.
    RunFrames(3, 1.0f / 64);
    Time().SetScale(1);
    RunFrames(5, 1.0f / 64);
    EXPECT_EQ(Animator::AsleepCount(), cases.size());

    // A move of what holds a sleeper wakes it to ask again, and one carried into sight shows at once.
    far.back()->SetPosition({0, 0, 0});
    RunFrames(1, 1.0f / 64);
    EXPECT_EQ(Animator::AsleepCount(), cases.size() - 1);
    EXPECT_FLOAT_EQ(rise(*far.back()), rise(*near.back()));

    isInSight = true;
    RunFrames(1, 1.0f / 64);
    EXPECT_EQ(Animator::AsleepCount(), 0U);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Two clothes that never moved would be equal as well.
        EXPECT_GT(rise(*near[i]), 0) << cases[i].name;
        EXPECT_FLOAT_EQ(rise(*far[i]), rise(*near[i])) << cases[i].name;
    }
}

TEST_F(Animation, PicturesOnACanvasThatIsSwitchedOffRestAndTakeUpTheClipsPoseOnceItIsOn)
{
    const std::string clip =
        "clip: {length: 1, tracks: {Picture: {at: [[0, 0, 0], [0, 1, 0]], linear: true}}}";
    const auto screen = [&](const std::string& picture) -> SceneObject& {
        return Place("- {Canvas: {}, Animator: {" + clip + "}, children: [{name: Picture, " + picture +
                     "}]}");
    };
    SceneObject& shown = screen("RectTransform: {}, UiImage: {}");
    SceneObject& hidden = screen("RectTransform: {}, UiImage: {}, children: [{Text: {}}]");
    SceneObject& busy = screen("RectTransform: {}, BlowCounter: {}"); // Does more than show.
    // With everything in sight, only the canvas can make a picture rest.
    The<Stage>().mayShow = [](const Bounds&) { return true; };
    for (SceneObject* off : {&hidden, &busy})
        off->Find<Canvas>()->SetEnabled(false);

    const auto rise = [](SceneObject& screen) { return screen.FindObject("Picture")->LocalPosition().y; };
    RunFrames(8, 1.0f / 64);
    EXPECT_FLOAT_EQ(rise(shown), 0.25f);
    EXPECT_LT(rise(hidden), 0.25f);
    EXPECT_FLOAT_EQ(rise(busy), 0.25f);

    hidden.Find<Canvas>()->SetEnabled(true);
    // In this one frame the hidden picture must reach the pose of all nine, 0.28125.
    RunFrames(1, 1.0f / 64);
    EXPECT_FLOAT_EQ(rise(hidden), rise(shown));
}

TEST_F(Animation, BadDataIsNamed)
{
    // Wraps the transition in a controller that is otherwise valid, with one state A and one bool
    // go, so that the error comes from the transition alone.
    const auto with = [](const std::string& transition) {
        return "controller: {parameters: {go: bool}, layers: [{start: A, states: {A: ~}, transitions: [" +
               transition + "]}]}";
    };
    // Each reason is a part that the message must contain. Key times are fractions of the clip, so
    // a key at 2 is out of range even in a clip of 2 seconds.
    for (const auto& [fields, reason] : std::vector<std::pair<std::string, std::string>>{
             {with("{to: B}"), "state"},
             {with("{to: A, trigger: go}"), "another kind"},
             {with("{to: A, when: stop}"), "not declared"},
             {with("{to: A, when: go = 1}"), "go = 1"},
             {"clip: {length: 2, tracks: {.: {size: {2: 1}}}}", "from 0 to 1"},
             {"clip: {length: 1, tracks: {Tail: {size: 2}}}", "not below the animator"},
         })
        EXPECT_THAT([&] { Place("- Animator: {" + fields + "}"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(reason)));
}

} // namespace
