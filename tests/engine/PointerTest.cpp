/*
 * Feeds fingers and keys into the engine's input and checks what comes out at a button, a joystick
 * and a bare pointer handler. The fixture places a Hud canvas with both controls, and a
 * switched-off Veil canvas that covers it once activated. Input is gathered between frames and
 * takes effect in RunFrames, so a test queues input, runs frames, then reads the touches, the
 * stick's direction or the events vector. The button's callbacks append to that vector, which
 * keeps growing within a test unless it is emptied.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Joystick.h"
#include "engine/canvas/Screen.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Pointers : public EngineTest {
protected:
    Pointers()
    {
        // A fixed size keeps the literal pixel positions used below at the same places of the
        // layout.
        Device().SetScreenSize({2560, 1440});
        Place(R"(
- name: Hud
  Canvas: {}
  Raycaster: {}
  children:
    - {template: Joystick}
    - {name: Jump, template: GreenButton, RectTransform: {anchor: right, at: [-200, 0]}, with: {Caption: {Text: {text: Jump}}}}
    - {name: Decoration, UiImage: {color: "#ffffff20"}}
- {name: Veil, active: false, Canvas: {sortingOrder: 1}, Raycaster: {}, UiImage: {blocksPointers: true}}
)");
        Button& jump = Named<Button>("Jump");
        // The three callbacks share one vector, so the order of firing can be checked too: a whole
        // tap reads press, release, click.
        jump.onPress.Add(jump, [this] { events.push_back("press"); });
        jump.onRelease.Add(jump, [this] { events.push_back("release"); });
        jump.onClick.Add(jump, [this] { events.push_back("click"); });
    }

    static Vec2 MiddleOf(std::string_view name) { return ScreenRectOf(Named(name)).Centre(); }
    // The zero z makes the direction comparable with the three-part vectors that IsNear is given.
    static Vec3 Stick() { return {Named<Joystick>("Joystick").Direction(), 0}; }

    // Keeps the order of the touch list, so expectations on the result check the sorting as well
    // as the identifiers.
    std::vector<int> TouchIds() const
    {
        std::vector<int> ids;
        for (const Touch& touch : input.Touches())
            ids.push_back(touch.id);
        return ids;
    }

    Input& input = The<Input>();
    std::vector<std::string> events;
};

TEST_F(Pointers, FingersTakeTheLowestFreeIdentifierAndTheMouseFollowsTheNewest)
{
    input.PressFinger(70, {1, 1});
    input.PressFinger(50, {2, 2});
    input.PressFinger(60, {3, 3});
    // No frame has run yet, so three presses have not reached the list.
    EXPECT_THAT(TouchIds(), IsEmpty());

    // Finger 70 took 0, finger 50 took 1 and finger 60 took 2. Lifting 70 before any frame frees 0
    // without renumbering the others.
    input.LiftFinger(70);
    RunFrames(1);
    EXPECT_THAT(TouchIds(), ElementsAre(1, 2));

    // Finger 80 gets the freed 0 and sorts first, so index 1 is finger 50. The mouse goes to 80,
    // the last to come down, and not to 50, the last to move.
    input.PressFinger(80, {4, 4});
    input.MoveFinger(50, {5, 5});
    RunFrames(1);
    EXPECT_THAT(TouchIds(), ElementsAre(0, 1, 2));
    EXPECT_EQ(input.Touches()[1].position, Vec2(5, 5));
    EXPECT_EQ(input.MousePosition(), Vec2(4, 4));

    input.LiftFinger(80);
    RunFrames(1);
    // With 80 gone the mouse falls back to finger 60, the newest still down, and not to 50 at {5,
    // 5}.
    EXPECT_EQ(input.MousePosition(), Vec2(3, 3));
    EXPECT_EQ(input.TouchPosition(0), std::nullopt);
}

TEST_F(Pointers, AKeyPressCountsForOneFrameHoweverShortOrLongItIs)
{
    // Down and up again between two frames must still be seen by the next frame.
    input.SetKey(Key::Space, true);
    input.SetKey(Key::Space, false);
    RunFrames(1);
    EXPECT_TRUE(input.WasPressed(Key::Space));

    input.SetKey(Key::Space, true);
    RunFrames(1);
    // A repeated down for a key already held is no new press.
    input.SetKey(Key::Space, true);
    RunFrames(1);
    EXPECT_FALSE(input.WasPressed(Key::Space));
}

TEST_F(Pointers, TwoFingersDriveTheStickAndAButtonTogether)
{
    // Must be read before the press, because the stick then centres on the thumb: the knob is
    // expected at thumb plus half the reach, and back here after the lift.
    const Vec2 home = MiddleOf("StickBase");
    const Vec2 thumb{600, 500};
    const float reach = Named<Joystick>("Joystick").ReachOnScreen();
    input.PressFinger(1, thumb);
    input.MoveFinger(1, thumb + Vec2(reach / 2, 0));
    input.PressFinger(2, MiddleOf("Jump"));
    RunFrames(1);
    EXPECT_TRUE(IsNear(Stick(), {0.5f, 0, 0}));
    EXPECT_TRUE(IsNear({MiddleOf("StickKnob"), 0}, {thumb.x + reach / 2, thumb.y, 0}, 0.1f));
    EXPECT_THAT(events, ElementsAre("press"));

    // A third finger in the stick's area neither takes it over nor lets it go.
    input.PressFinger(3, {100, 100});
    input.LiftFinger(3);
    input.MoveFinger(1, thumb + Vec2(0, 900));
    // Finger 2 is still over the button, so its lift gives both a release and a click, while
    // finger 1 goes on holding the stick.
    input.LiftFinger(2);
    RunFrames(1);
    EXPECT_TRUE(IsNear(Stick(), {0, 1, 0}));
    EXPECT_THAT(events, ElementsAre("press", "release", "click"));

    input.LiftFinger(1);
    RunFrames(1);
    EXPECT_EQ(Stick(), Vec3(0));
    EXPECT_TRUE(IsNear({MiddleOf("StickKnob"), 0}, {home, 0}, 0.1f));
}

TEST_F(Pointers, AnInterruptedPressIsReleasedOnceAndClicksNothing)
{
    // Each case runs between the press and the lift. The loop puts the veil and the button back
    // but not the focus, so a case added after the last one would run without focus.
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"slid off",
         [&] {
             input.MoveFinger(1, {0, 0});
         }},
        {"covered", [&] { Named("Veil").SetActive(true); }},
        {"deactivated", [&] { Named("Jump").SetActive(false); }},
        {"focus lost", [&] { theEngine.SetFocus(false); }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        input.PressFinger(1, MiddleOf("Jump"));
        RunFrames(1);
        interrupt();
        input.LiftFinger(1);
        // The second frame gives a surplus release or a late click the chance to show up.
        RunFrames(2);
        // Taking the events out leaves the vector empty for the next case.
        EXPECT_THAT(std::exchange(events, {}), ElementsAre("press", "release"));

        Named("Veil").SetActive(false);
        Named("Jump").SetActive(true);
    }
}

/// Writes down where a finger came down, was dragged and lifted.
class Tracer final : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override { path.push_back(event.position); }
    void OnPointerDragged(const PointerEvent& event) override { path.push_back(event.position); }
    void OnPointerUp(const PointerEvent& event) override { path.push_back(event.position); }

    std::vector<Vec2> path;
};

TEST_F(Pointers, NoMotionIsLostHoweverTheFramesCutADrag)
{
    // Sits on the same object as the button, so it is told of the pointer events that land there.
    Tracer& tracer = Named("Jump").Add<Tracer>();
    const Vec2 start = MiddleOf("Jump");
    const Vec2 end = start + Vec2(40, -30);
    // How many moves each frame takes; the finger comes down in the first and lifts in the last.
    const std::vector<std::vector<int>> cuttings{{4}, {0, 4}, {1, 1, 1, 1}, {0, 3, 1}, {2, 0, 0, 2}};
    for (const auto& cutting : cuttings) {
        SCOPED_TRACE(testing::PrintToString(cutting));
        tracer.path.clear();
        input.PressFinger(3, start);
        int moves = 0;
        for (std::size_t frame = 0; frame < cutting.size(); ++frame) {
            // Each cutting adds up to four moves and the count runs on across frames, so the
            // finger goes 1/4, 2/4, 3/4 and 4/4 of the way, the last landing exactly on the end.
            for (int move = 0; move < cutting[frame]; ++move)
                input.MoveFinger(3, glm::mix(start, end, static_cast<float>(++moves) / 4));
            if (frame + 1 == cutting.size())
                input.LiftFinger(3);
            RunFrames(1);
        }
        // Has to stop the test here, since front and back of an empty vector are undefined.
        ASSERT_GE(tracer.path.size(), 2);
        EXPECT_EQ(tracer.path.front(), start);
        EXPECT_EQ(tracer.path.back(), end) << "the lift comes where the finger last was";
        EXPECT_EQ(std::ssize(tracer.path), 2 + 4) << "each move is told";
    }
}

TEST_F(Pointers, KeysHoldTheStickWithoutShiftingTheMouseInTheTouchList)
{
    // Up and right together give a direction of length one, about 0.71 on each axis. The keys'
    // hold on the stick takes no identifier, so the first finger still gets 0.
    input.SetKey(Key::W, true);
    input.SetKey(Key::Right, true);
    RunFrames(1);
    input.PressFinger(1, {1500, 1000});
    RunFrames(1);
    EXPECT_TRUE(IsNear(Stick(), Normalized({1, 1, 0})));
    EXPECT_THAT(TouchIds(), ElementsAre(0));

    input.SetKey(Key::W, false);
    RunFrames(1);
    EXPECT_TRUE(IsNear(Stick(), {1, 0, 0}));

    // Neither the Right key nor the finger is ever let go by the test: losing focus has to drop
    // both.
    theEngine.SetFocus(false);
    RunFrames(1);
    EXPECT_EQ(Stick(), Vec3(0));
    EXPECT_THAT(TouchIds(), IsEmpty());
}

TEST_F(Pointers, KeysTakeTheStickOnlyWhileItIsThereToBeTaken)
{
    Named("Veil").SetActive(true);
    input.SetKey(Key::S, true);
    // The veil lies over the stick, so a held key finds nothing to take.
    RunFrames(2);
    EXPECT_EQ(Stick(), Vec3(0));

    // S has been down all along; the stick must pick it up without a new key event.
    Named("Veil").SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(IsNear(Stick(), {0, -1, 0}));

    Named<Canvas>("Hud").SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(Stick(), Vec3(0));

    Named<Canvas>("Hud").SetEnabled(true);
    RunFrames(1);
    EXPECT_TRUE(IsNear(Stick(), {0, -1, 0}));
}

TEST_F(Pointers, TheTopmostRunningCanvasTakesThePointerAndInTheBackgroundOnlyAnOverlay)
{
    // Asks for the target directly, with no frame in between, so every switch below has to count
    // at once.
    const auto taker = [] {
        const Ref<SceneObject> target = PointerTargetAt(MiddleOf("Jump"));
        return target ? target->Name() : "nothing";
    };
    Named("Veil").SetActive(true);
    EXPECT_EQ(taker(), "Veil");
    Named<Raycaster>("Veil").SetEnabled(false);
    EXPECT_EQ(taker(), "Jump");
    Named<Raycaster>("Veil").SetEnabled(true);
    // Now above the veil, whose order is 1.
    Named<Canvas>("Hud").sortingOrder = 2;
    EXPECT_EQ(taker(), "Jump");
    Named<Canvas>("Hud").SetEnabled(false);
    EXPECT_EQ(taker(), "Veil");
    Named<Canvas>("Hud").SetEnabled(true);

    theEngine.SetForeground(false);
    EXPECT_EQ(taker(), "nothing");
    // An overlay is the one kind of canvas still served in the background, and it gets the whole
    // tap queued within a single frame.
    Named<Canvas>("Hud").isOverlay = true;
    input.PressFinger(1, MiddleOf("Jump"));
    input.LiftFinger(1);
    RunFrames(1);
    EXPECT_THAT(events, ElementsAre("press", "release", "click"));
}

TEST_F(Pointers, AButtonMayDestroyItsOwnCanvas)
{
    Button& jump = Named<Button>("Jump");
    // Runs after the fixture's own callback, which has noted the press by then. The queued move
    // and lift find no button, hence no release. The jump reference dangles from here on and must
    // not be used after the frame.
    jump.onPress.Add(jump, [] { Scenes().DestroyNow(Named("Hud")); });
    // Lets the stick be held by a key when its canvas goes, so that hold has to end cleanly too.
    input.SetKey(Key::W, true);
    RunFrames(1);
    input.PressFinger(1, MiddleOf("Jump"));
    input.MoveFinger(1, {0, 0});
    input.LiftFinger(1);
    RunFrames(2);
    EXPECT_THAT(events, ElementsAre("press"));
}

TEST_F(Pointers, SteeringAndPaintingAllocateNothing)
{
    const auto play = [&](float x) {
        input.MoveFinger(1, {x, 300});
        RunFrames(1);
        PaintCanvases();
    };
    input.PressFinger(1, {300, 300});
    // One round before the count starts lets buffers grow to their working size; the 28 rounds
    // after it must then need no memory.
    play(301);
    const std::size_t before = AllocationCount();
    for (float x = 302; x < 330; ++x)
        play(x);
    EXPECT_EQ(AllocationCount(), before);
}

} // namespace
