/*
 * Checks how scene objects and components live: the order of hooks, activation, destruction,
 * references, scene changes, searches, parenting and notices of moves, with rotation helpers at
 * the end. Most tests place objects from YAML with a Witness on them, whose hooks each append a
 * line to the shared Diary. Told() hands over those lines and empties the diary, so an expectation
 * covers just what happened since the last call, and a bare call throws away the noise of setting
 * up. The fixture registers Witness in its constructor, before any data that names it is placed.
 */
#include "engine/data/AssetLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

// Reached through The<Diary>(), so a witness needs no link to the test that reads it.
struct Diary {
    std::vector<std::string> lines;
};

/// Writes each of its hooks into the diary.
class Witness final : public Behaviour {
public:
    static void Describe(Fields<Witness>& fields)
    {
        // Both fields may be left out, which is why the data can say just "Witness: {}".
        fields.Optional("order", &Witness::order);
        fields.Optional("other", &Witness::other);
    }
    int ExecutionOrder() const override { return order; }

    // Lower runs earlier: a witness with -1 comes before those with the default 0.
    int order = 0;
    // Written in the data as an object's name, which may belong to an object further down in the
    // same data.
    Ref<SceneObject> other;
    // Starts as a function that does nothing, because calling an empty std::function would throw
    // in every frame.
    std::function<void()> eachFrame = [] {};

private:
    void Note(const char* hook) const { The<Diary>().lines.push_back(Object().Name() + ' ' + hook); }
    void OnWake() override { Note("wake"); }
    void OnEnabled() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisabled() override { Note("off"); }
    void OnDestroyed() override { Note("gone"); }
    void OnFocusChanged(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnForeground() override { Note("back"); }

    void OnFrame() override
    {
        // Noted before the call, because eachFrame may throw or destroy this very object; nothing
        // of the witness is touched afterwards.
        Note("frame");
        eachFrame();
    }
};

class Scene : public EngineTest {
protected:
    Scene() { Types().AddComponent<Witness>("Witness"); }
    static std::vector<std::string> Told() { return std::exchange(The<Diary>().lines, {}); }
};

TEST_F(Scene, HooksRunByExecutionOrderThenInSceneOrder)
{
    Place("[{name: A, Witness: {}, children: [{name: B, Witness: {}}]}, {name: C, Witness: {order: -1}}]");
    // C comes last in the data but has the lowest order, so it wakes and is enabled first. A and B
    // share an order, and both wake before either is enabled.
    EXPECT_THAT(Told(), ElementsAre("C wake", "C on", "A wake", "B wake", "A on", "B on"));

    RunFrames(1);
    // Each stage goes through all three witnesses before the next stage begins.
    EXPECT_THAT(Told(), ElementsAre("C first", "A first", "B first", "C step", "A step", "B step", "C frame",
                                    "A frame", "B frame", "C late", "A late", "B late"));
}

TEST_F(Scene, AnInactiveObjectWakesOnceAndGetsNoFrameHookBeforeItsFirst)
{
    Place("[{name: A, Witness: {}}, {name: B, active: false, Witness: {}}]");
    RunFrames(1);
    // Switches B on in the middle of a frame. B wakes and is enabled inside that call, but its
    // first, step, frame and late hooks wait for the next frame.
    Named<Witness>("A").eachFrame = [] { Named("B").SetActive(true); };
    Told();

    RunFrames(1);
    EXPECT_THAT(Told(), ElementsAre("A step", "A frame", "B wake", "B on", "A late"));

    Named("A").SetActive(false);
    RunFrames(1);
    EXPECT_THAT(Told(), ElementsAre("A off", "B first", "B step", "B frame", "B late"));

    // Going off and on again repeats neither the wake nor the first-frame hook.
    Named("B").SetActive(false);
    Named("B").SetActive(true);
    RunFrames(1);
    EXPECT_THAT(Told(), ElementsAre("B off", "B on", "B step", "B frame", "B late"));
}

TEST_F(Scene, APauseStopsStepsAndTheBackgroundStopsEverything)
{
    Place("[{name: A, Witness: {}}]");
    RunFrames(1);
    Told();

    Time().SetScale(0);
    RunFrames(1);
    EXPECT_THAT(Told(), ElementsAre("A frame", "A late"));

    theEngine.SetFocus(false);
    theEngine.SetForeground(false);
    // These five frames leave no line and add no time; the diary gets only the blur and the
    // return.
    RunFrames(5);
    theEngine.SetForeground(true);
    EXPECT_THAT(Told(), ElementsAre("A blur", "A back"));
    // Real time holds the frame before the pause and the one during it, game time only the one
    // before.
    EXPECT_NEAR(Time().RealTime(), 2 * kFrame, 1e-6);
    EXPECT_NEAR(Time().GameTime(), kFrame, 1e-6);
}

TEST_F(Scene, AnExceptionEndsOnlyItsOwnHook)
{
    Place("[{name: Room, children: [{name: A, Witness: {}}]}, {name: B, Witness: {}}]");
    // Using an empty reference throws. That ends A's frame hook, yet A still gets its late hook
    // and B its frame, and the log names A by its path.
    Named<Witness>("A").eachFrame = [] { Ref<SceneObject>()->SetActive(true); };
    RunFrames(1);

    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Room/A")));
    EXPECT_THAT(Told(), testing::IsSupersetOf({"B frame", "A late"}));
}

TEST_F(Scene, ReferencesReadAsNoneOnceTheirTargetIsDestroyed)
{
    const Ref<SceneObject> parent = Place("[{name: A, children: [{name: B, Witness: {}}]}]");
    const Ref<Witness> witness = Named<Witness>("B");
    // Only marks the object: the reference to its child's witness still holds until a frame has
    // run.
    Scenes().Destroy(*parent);
    EXPECT_TRUE(witness);

    RunFrames(1);
    // Something new is made before the old references are read, so they would be caught if they
    // took a successor for their target.
    Scenes().Create("Successor").Add<Behaviour>();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Object(), EmptyRefError);
}

TEST_F(Scene, AnObjectMayDestroyItselfAtOnce)
{
    SceneObject& object = Place("[{name: A, Witness: {}}]");
    // Takes effect inside the hook, so "off" and "gone" follow "frame" at once and no "late"
    // comes. The object reference is dead after that.
    Named<Witness>("A").eachFrame = [&] { Scenes().DestroyNow(object); };
    Told();
    RunFrames(2);

    EXPECT_THAT(Told(), ElementsAre("A first", "A step", "A frame", "A off", "A gone"));
    EXPECT_EQ(Scenes().ObjectCount(), 0);
}

TEST_F(Scene, AChangeOfSceneSparesKeptObjectsAndBadDataLeavesTheOldOneStanding)
{
    assets.Write("scenes/loading.yaml", "[{name: New, Witness: {}}]");
    // Half is good and stands before the bad entry, so an empty diary proves that nothing wakes,
    // and nothing old is destroyed, until all the data has been read.
    assets.Write("scenes/gameplay.yaml", "[{name: Half, Witness: {}}, {Nonsense: {}}]");
    // Old's witness is disabled, so its end is told as "gone" without an "off" before it.
    Place("[{name: Old, Witness: {enabled: false}}, {name: Kept}]");
    Scenes().KeepAcrossScenes(Named("Kept"));
    Told();

    // Only asks for the change; the bad data throws from the frame that carries it out. A scene
    // number out of range, as at the end of this test, throws right away.
    Scenes().LoadScene("gameplay");
    EXPECT_THROW(RunFrames(1), DataError);
    EXPECT_THAT(Told(), IsEmpty());

    Scenes().LoadScene(0);
    RunFrames(1);
    EXPECT_THAT(Told(), ElementsAre("Old gone", "New wake", "New on"));
    EXPECT_TRUE(Scenes().FindObject("Kept"));
    EXPECT_THROW(Scenes().LoadScene(3), std::out_of_range);
}

TEST_F(Scene, ASearchFindsTheFirstInSceneOrderAndGoesIntoSwitchedOffObjectsOnlyWhenAsked)
{
    Place(
        "[{name: A, children: [{name: Off, active: false, Witness: {}}, {name: E}, {name: Deep, "
        "children: [{name: B, Witness: {}}]}]}, {name: C, Witness: {}, children: [{name: D, Witness: {}}]}]");
    // Moves C ahead of A in the search, although it was placed after it.
    Scenes().KeepAcrossScenes(Named("C"));

    EXPECT_EQ(Scenes().Find<Witness>()->Object().Name(), "C") << "the kept objects first";
    // Passes over the switched-off child and goes on down to B; with Among::All that child is the
    // first match.
    EXPECT_EQ(Named("A").FindBelow<Witness>()->Object().Name(), "B");
    EXPECT_EQ(Named("A").FindBelow<Witness>(Among::All)->Object().Name(), "Off");
    EXPECT_EQ(Named("C").FindBelow<Witness>()->Object().Name(), "C") << "the object itself first";
    EXPECT_FALSE(Named("E").FindBelow<Witness>(Among::All));
}

TEST_F(Scene, ASceneBuiltAheadTakesSeveralFramesAndWakesOnlyOnceItIsLoaded)
{
    // First refers to an object declared after it, so names can only be resolved once the whole
    // scene is built. The 3000 copies make the work too long for one frame.
    assets.Write("scenes/gameplay.yaml", "[{name: First, Witness: {other: Last}}, "
                                         "{name: Many, repeat: {count: 3000}, Witness: {enabled: false}}, "
                                         "{name: Last, Witness: {}}]");
    Place("[{name: Old, Witness: {}}]");
    RunFrames(1);
    Told();

    Scenes().BuildAhead(1);
    int frames = 0;
    // The limit of ten frames keeps the test from hanging if the build never ends.
    for (; frames < 10 && !Scenes().BuiltAhead(); ++frames)
        RunFrames(1);
    EXPECT_GT(frames, 2);
    // First, the 3000 copies and Last make 3002.
    EXPECT_EQ(Scenes().BuiltAhead()->Holder().Children().size(), 3002U);
    EXPECT_THAT(Told(), Each(StartsWith("Old ")));
    EXPECT_FALSE(Scenes().FindObject("First"));

    // Takes over the scene built ahead, which is why BuiltAhead() is empty afterwards.
    Scenes().LoadScene("gameplay");
    RunFrames(1);
    EXPECT_EQ(Named<Witness>("First").other.Get(), &Named("Last"));
    EXPECT_TRUE(Named<Witness>("Last").IsRunning());
    EXPECT_FALSE(Scenes().BuiltAhead());
}

TEST_F(Scene, BadDataInASceneBuiltAheadThrowsFromAFrameAndLeavesTheSceneStanding)
{
    // No object is called Nowhere, so the reference cannot be resolved and the build fails.
    assets.Write("scenes/gameplay.yaml", "[{name: Half, Witness: {other: Nowhere}}]");
    Place("[{name: Old, Witness: {}}]");
    Scenes().BuildAhead(1);
    EXPECT_THROW(RunFrames(10), DataError);
    EXPECT_TRUE(Scenes().FindObject("Old"));
    EXPECT_FALSE(Scenes().FindObject("Half"));
    EXPECT_FALSE(Scenes().BuiltAhead());
}

TEST_F(Scene, AChangeOfParentKeepsTheWorldPose)
{
    SceneObject& platform = Place("[{at: [1, 2, 3], turn: [0, 90, 0], size: 2}]");
    SceneObject& rider = Place("[{at: [3, 2, 3]}]");
    rider.SetParent(platform);
    // The rider stands 2 to the platform's right in the world. The quarter turn makes that the
    // platform's forward, and size 2 halves it, which gives {0, 0, 1}.
    EXPECT_TRUE(IsNear(rider.LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(IsNear(rider.Scale(), Vec3(1)));

    platform.SetPosition({1, 5, 3});
    rider.SetParent({});
    // The platform rose from 2 to 5 and carried the rider along; letting go leaves it there.
    EXPECT_TRUE(IsNear(rider.Position(), {3, 5, 3}));
    EXPECT_TRUE(IsNear(rider.Forward(), kForward));
    EXPECT_THROW(platform.SetParent(platform), std::invalid_argument);
}

TEST_F(Scene, OnlyRunningComponentsThatHearMovesAreToldOnceForEachReadingOfThePose)
{
    /// Counts the moves it is told of, whether or not it says it hears them.
    struct Counter final : Component {
        explicit Counter(bool hears) : hears(hears) {}
        bool HearsMoves() const override { return hears; }
        void OnMoved() override { ++moves; }
        bool hears;
        int moves = 0;
    };
    SceneObject& cart = Place("[{name: Cart, children: [{name: Load}]}]");
    SceneObject& load = Named("Load");
    auto& hears = static_cast<Counter&>(load.Add(std::make_unique<Counter>(true)));
    auto& deaf = static_cast<Counter&>(load.Add(std::make_unique<Counter>(false)));
    auto& later = static_cast<Counter&>(load.Add(std::make_unique<Counter>(true)));
    later.SetEnabled(false);
    // Reads the pose once so that what happened before does not count as a move.
    static_cast<void>(load.Position());

    const auto moveAndRead = [&](SceneObject& mover, float x) {
        mover.SetPosition({x, 0, 0});
        // A second move before the reading must not count twice.
        mover.SetPosition({x, 1, 0});
        static_cast<void>(load.Position());
    };
    moveAndRead(load, 1);
    // Moving the parent moves the load as well, so this is the second notice.
    moveAndRead(cart, 2);
    EXPECT_EQ(hears.moves, 2) << "once for each reading, whichever of them moved";
    EXPECT_EQ(deaf.moves, 0);
    EXPECT_EQ(later.moves, 0);

    later.SetEnabled(true);
    hears.SetEnabled(false);
    moveAndRead(cart, 3);
    EXPECT_EQ(hears.moves, 2);
    EXPECT_EQ(later.moves, 1);
    cart.SetActive(false);
    // Nobody is told while the cart is inactive, and the missed move is not made up for later: the
    // next one brings the count to 2, not 3.
    moveAndRead(cart, 4);
    EXPECT_EQ(later.moves, 1);
    cart.SetActive(true);
    moveAndRead(load, 5);
    EXPECT_EQ(later.moves, 2);
}

TEST(Rotations, FollowTheLeftHandedConvention)
{
    EXPECT_TRUE(IsNear(FromEuler({90, 0, 0}) * kForward, -kUp));
    EXPECT_TRUE(IsNear(FromEuler({0, 90, 0}) * kForward, kRight));
    // Right turns to up about z, up to forward about x, and forward back to right about y. Another
    // order would end elsewhere.
    EXPECT_TRUE(IsNear(FromEuler({90, 90, 90}) * kRight, kRight)) << "z, then x, then y";

    // Angles are read back from 0 up to 360, so -10 becomes 350 and 360 becomes 0. At a pitch of
    // 90 yaw and roll turn about the same axis, and the reading gives it all to yaw.
    for (const auto& [written, read] : {std::pair<Vec3, Vec3>{{-10, -90, 30}, {350, 270, 30}},
                                        {{90, 40, 0}, {90, 40, 0}},
                                        {{0, 360, 0}, {0, 0, 0}}})
        EXPECT_TRUE(IsNear(ToEuler(FromEuler(written)), read, 0.01f));
    // Straight up and down are the hard cases, since the usual up axis then gives no sideways
    // direction.
    for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kUp, -kForward})
        EXPECT_TRUE(IsNear(RotationFacing(direction) * kForward, Normalized(direction)));
}

} // namespace
