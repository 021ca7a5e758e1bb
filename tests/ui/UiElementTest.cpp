/*
 * Checks how a UI element shows and hides itself: the timing of its animations, the events it
 * fires, and the state in which it leaves its canvas, raycaster and object. `PlaceElement` builds
 * one element with known animations and records its four events in `events`; a test then shows or
 * hides it, runs frames and compares. Expected times and positions follow from the numbers in that
 * YAML, with tolerances of about a frame or two because state is seen only between frames.
 */
#include "ui/UIElement.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/data/TypeRegistry.h"
#include "tests/support/EngineTest.h"
#include "ui/UiTypes.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Zorvik::UI::UIElement;

namespace {

/// Play is paused throughout: elements keep real time.
class Elements : public EngineTest {
protected:
    Elements()
    {
        RegisterUiTypes(Types());
        Time().SetScale(0);
    }

    /// Comes in from 0.1 s to 0.5 s and goes out in 0.3 s.
    UIElement& PlaceElement(const std::string& fields = "")
    {
        // `fields` is pasted in before the closing brace of the UIElement map, so it has to be a
        // list of further fields of that map.
        UIElement& element = *Place(R"(
- RectTransform: {at: [10, 20], size: 100}
  UIElement: {
    inAnimations: {move: {away: [0, 400, 0], delay: 0.1, duration: 0.4, ease: linear}, scale: {delay: 0.2, duration: 0.1}},
    outAnimations: {fade: {duration: 0.3, ease: linear}, rotate: {away: [0, 0, 45], duration: 0.2}},
    )" + fields + "}")
                                  .Find<UIElement>();
        // The listeners are added before the first frame runs, so events fired from then on are
        // recorded.
        element.OnInAnimationsStart.Add(element, [this] { events.push_back("in"); });
        element.OnInAnimationsFinish.Add(element, [this] { events.push_back("shown"); });
        element.OnOutAnimationsStart.Add(element, [this] { events.push_back("out"); });
        element.OnOutAnimationsFinish.Add(element, [this] { events.push_back("hidden"); });
        RunFrames(1);
        return element;
    }

    // Measures in real time, as play time stands still. If `done` does not come true within the
    // limit of `RunUntil`, the test fails but still gets the time spent.
    static float SecondsUntil(const std::function<bool()>& done)
    {
        const double start = Time().RealTime();
        EXPECT_TRUE(RunUntil(done));
        return static_cast<float>(Time().RealTime() - start);
    }

    // At rest means that nothing is left of either animation: the authored position, full scale,
    // no rotation and full alpha.
    static void ExpectAtRest(UIElement& element)
    {
        EXPECT_TRUE(element.isVisible && element.Canvas().IsRunning());
        EXPECT_TRUE(IsNear(element.RectTransform().AnchoredPosition(), {10, 20, 0}));
        EXPECT_TRUE(IsNear(element.Object().LocalScale(), Vec3(1)));
        EXPECT_TRUE(IsNear(element.Object().Up(), kUp));
        EXPECT_EQ(element.CanvasGroup().alpha, 1);
    }

    std::vector<std::string> events;
};

TEST_F(Elements, AHideEndsAfterItsAnimationAndTheBuffer)
{
    const struct {
        bool isInstant;
        bool shouldDisable;
        // How long the canvas stays on: 0.3 s of out animation plus a buffer of 0.05 s. An instant
        // hide skips the animation, and skips the buffer as well unless the object is to be
        // disabled.
        float seconds;
    } cases[] = {{false, false, 0.35f}, {false, true, 0.35f}, {true, true, 0.05f}, {true, false, 0}};
    for (const auto& [isInstant, shouldDisable, seconds] : cases) {
        UIElement& element = PlaceElement();
        element.Hide(isInstant, shouldDisable);
        EXPECT_FALSE(element.isVisible);
        EXPECT_EQ(element.Canvas().IsEnabled(), seconds > 0);
        // Accepts from 0.1 frames early to 1.1 frames late: 0.35 s is 21 frames, so 21 or 22 pass.
        EXPECT_NEAR(SecondsUntil([&] { return !element.Canvas().IsEnabled(); }), seconds + kFrame / 2,
                    kFrame * 0.6f);
        EXPECT_FALSE(element.Raycaster().IsEnabled());
        EXPECT_EQ(element.CanvasGroup().alpha, 0);
        EXPECT_EQ(element.Object().IsActive(), !shouldDisable);
    }
}

TEST_F(Elements, AShowComesInFromAfarAndFiresItsEventsOnce)
{
    UIElement& element = PlaceElement();
    element.Hide(true);
    RunFor(1);
    // An instant hide fires no events.
    EXPECT_THAT(events, IsEmpty());

    element.Show(false);
    element.Show(false);
    // The flag changes within the call, while the canvas follows in a later frame.
    EXPECT_TRUE(element.isVisible);
    EXPECT_FALSE(element.Canvas().IsEnabled());

    RunFor(0.3f);
    EXPECT_THAT(events, ElementsAre("in"));
    // The move starts 400 above the resting y of 20 and runs from 0.1 s to 0.5 s, so at 0.3 s it
    // is halfway: 20 + 200 = 220. It covers about 17 in a frame, hence the tolerance of 20.
    EXPECT_NEAR(element.RectTransform().AnchoredPosition().y, 220, 20);
    // The hide left alpha at 0 and the in animations have no fade, so the show itself has to
    // restore it.
    EXPECT_EQ(element.CanvasGroup().alpha, 1);

    RunFor(0.3f);
    EXPECT_THAT(events, ElementsAre("in", "shown"));
    EXPECT_TRUE(element.Raycaster().IsEnabled());
    ExpectAtRest(element);
}

TEST_F(Elements, TheOutEventsKeepTheInAnimationsTimes)
{
    UIElement& element = PlaceElement();
    element.HideUiElement();
    element.HideUiElement();
    // The second out event comes after 0.1 + 0.4 = 0.5 s, the end of the in move, although the out
    // animations take just 0.3 s. The repeated call adds no events.
    EXPECT_NEAR(SecondsUntil([&] { return events.size() >= 2; }), 0.5f, kFrame * 1.1f);
    EXPECT_THAT(events, ElementsAre("out", "hidden"));
}

TEST_F(Elements, DataCanBindTheInstantAndTheAnimatedForm)
{
    // The two bindings form a chain: the end of the out animations shows the element, and the end
    // of the in animations hides it at once through the argument `true`.
    UIElement& element = PlaceElement("OnOutAnimationsFinish: UIElement.ShowUiElement,"
                                      "OnInAnimationsFinish: {call: UIElement.HideUiElement, with: true}");
    element.HideUiElement();
    ASSERT_TRUE(RunUntil([&] { return element.isVisible; }));
    EXPECT_NEAR(SecondsUntil([&] { return !element.isVisible; }), 0.5f, 0.04f);
    EXPECT_FALSE(element.Canvas().IsRunning());
}

TEST_F(Elements, TheLaterOfAShowAndAHideWins)
{
    UIElement& element = PlaceElement("disableWhenHidden: true");
    element.HideUiElement();
    // Halfway through the fade of 0.3 s, so the show has to cancel a hide that is still running,
    // including its order to disable the object.
    RunFor(0.15f);
    element.Show(false);
    RunFor(1);
    ExpectAtRest(element);

    element.HideUiElement(true);
    // Longer than the buffer of 0.05 s, so this show starts from a completed hide.
    RunFor(0.1f);
    element.ShowUiElement();
    // Within the in animations, which the instant hide must stop for good: a second later the
    // element is still hidden.
    RunFor(0.2f);
    element.Hide(true, false);
    RunFor(1);
    EXPECT_FALSE(element.isVisible || element.Canvas().IsEnabled());
    EXPECT_EQ(element.CanvasGroup().alpha, 0);

    element.Show(true);
    RunFrames(1);
    ExpectAtRest(element);
}

TEST_F(Elements, SwitchesKeepTheCanvasOnOrTheRaycasterOff)
{
    UIElement& element = PlaceElement("dontDisableCanvasWhenHidden: true, disableGraphicRaycaster: true");
    element.Hide(true);
    EXPECT_TRUE(element.Canvas().IsEnabled());
    EXPECT_FALSE(element.Raycaster().IsEnabled());
    element.Show(true);
    RunFrames(2);
    EXPECT_FALSE(element.Raycaster().IsEnabled());
}

TEST_F(Elements, APresetReplacesTheAnimationOnlyIfItExists)
{
    // The in preset exists and replaces the whole set, so the authored move is gone. No out preset
    // is called "None", so the authored rotation stays.
    UIElement& element =
        PlaceElement("loadInAnimationsPresetAtRuntime: true, loadOutAnimationsPresetAtRuntime: true, "
                     "outAnimationsPresetName: None");
    EXPECT_TRUE(element.inAnimations.fade && !element.inAnimations.move);
    EXPECT_TRUE(element.outAnimations.rotate);
}

TEST_F(Elements, ACustomStartPositionIsWhereItRests)
{
    UIElement& element =
        PlaceElement("useCustomStartAnchoredPosition: true, customStartAnchoredPosition: [7, 8, 0]");
    // The custom position overrides the authored [10, 20], and the in move has to end there too.
    EXPECT_TRUE(IsNear(element.RectTransform().AnchoredPosition(), {7, 8, 0}));
    element.Hide(true);
    element.Show(false);
    RunFor(1);
    EXPECT_TRUE(IsNear(element.RectTransform().AnchoredPosition(), {7, 8, 0}));
}

TEST_F(Elements, WithoutAnimationsItOnlyWarns)
{
    UIElement& element = *Place("- {name: Bare, UIElement: {}}").Find<UIElement>();
    // Without out animations even an instant hide is refused, and the element stays visible.
    element.Hide(true);
    EXPECT_TRUE(element.isVisible && element.Canvas().IsEnabled());
    element.Show(true);
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre("[UI] [Bare] You are trying to HIDE the UIElement, but you didn't enable any OUT "
                            "animations. To fix this warning you should enable at least one OUT animation.",
                            "[UI] [Bare] You are trying to SHOW the  UIElement, but you didn't enable any IN "
                            "animations. To fix this warning you should enable at least one IN animation."));
}

} // namespace
