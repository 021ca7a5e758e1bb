/*
 * Opens a small offscreen window, puts canvases into the scene and compares single pixels of a
 * photograph with the colours expected there. Pixels count from the bottom left, and canvas
 * lengths come out halved, so a size of 200 covers 100 pixels. Input takes the opposite way: SDL
 * events are queued, pumped into the engine and then read from its Input after one frame.
 */
#include "engine/canvas/Atlas.h"
#include "engine/input/Input.h"
#include "host/Display.h"
#include "host/input/WindowEvents.h"
#include "tests/support/EngineTest.h"

#include <SDL.h>

using namespace engine;

namespace {

/// At half the canvas's reference size.
class SmallWindow : public EngineTest {
protected:
    // The display is already made here, as members are initialised before the constructor's body
    // whatever their place in the class.
    SmallWindow() { display.SetDrawsEveryFrame(false); }

    /// True unless the events ask to quit.
    bool Send(std::initializer_list<SDL_Event> sent)
    {
        // A copy, because the list's elements are const and SDL_PushEvent takes a plain pointer;
        // SDL copies the event into its queue.
        for (SDL_Event event : sent)
            SDL_PushEvent(&event);
        const bool goesOn = host::WindowEvents(theEngine, display.TheWindow()).Pump();
        RunFrames(1);
        return goesOn;
    }

    host::Display& display = theEngine.Make<host::Display>(
        theEngine, host::WindowOptions{.width = 640, .height = 360, .isOffscreen = true});
};

testing::AssertionResult Shows(const Image& picture, int x, int y, Vec3 color)
{
    return IsNear(picture.At(x, y).ToVector(), color, 0.03f);
}

TEST_F(SmallWindow, ShowsPanelsIconsAndOutlinedText)
{
    Place(R"(
- Canvas: {}
  UiImage: {color: "#000000"}
  children:
    - RectTransform: {anchor: bottomLeft, pivot: 0, size: 200}
      UiImage: {face: "#ff000080", radius: 80, border: 20, borderColor: "#00ff00"}
    - RectTransform: {anchor: topRight, pivot: 1, size: 200}
      UiImage: {icon: {figures: [{box: [0, 0, 100, 50], color: "#ffff00"}]}}
    - Text: {text: I, size: 200, color: "#00ffff", outline: 16, outlineColor: "#0000ff"}
)");
    // The panel fills pixels 0 to 100: its middle is half red over black, the border is 10 pixels
    // wide, and (4, 4) lies outside the corner's radius of 40. The icon's box fills the upper half
    // of its square, so 335 is yellow and 285 is not. The outline adds 8 pixels to the letter,
    // which takes in 332 but not 342.
    const Image picture = display.Photograph();
    EXPECT_TRUE(Shows(picture, 50, 50, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows(picture, 50, 5, {0, 1, 0}));
    EXPECT_TRUE(Shows(picture, 4, 4, {0, 0, 0}));
    EXPECT_TRUE(Shows(picture, 590, 335, {1, 1, 0}));
    EXPECT_TRUE(Shows(picture, 590, 285, {0, 0, 0}));
    EXPECT_TRUE(Shows(picture, 320, 180, {0, 1, 1}));
    EXPECT_TRUE(Shows(picture, 332, 180, {0, 0, 1}));
    EXPECT_TRUE(Shows(picture, 342, 180, {0, 0, 0}));
}

// The atlas grows when a scene brings more pictures than it has rows for, and keeps what it had.
TEST_F(SmallWindow, WhatTheAtlasHeldStillShowsAfterItGrows)
{
    SceneObject& canvas = Place(R"(
- Canvas: {}
  UiImage: {color: "#000000"}
  children:
    - RectTransform: {anchor: topRight, pivot: 1, size: 200}
      UiImage: {icon: {figures: [{box: [0, 0, 100, 50], color: "#ffff00"}]}}
)");
    // This first picture gets the icon into the atlas before it has to grow.
    ASSERT_TRUE(Shows(display.Photograph(), 590, 335, {1, 1, 0}));
    Atlas& atlas = The<Atlas>();
    // Taller than the whole atlas by 200 rows, so it cannot fit without growth however empty the
    // atlas is.
    const glm::ivec2 tall{16, atlas.Height() + 200};
    atlas.Find(canvas, 0, tall, [tall] { return Image(tall.x, tall.y); });

    const Image picture = display.Photograph();
    EXPECT_TRUE(Shows(picture, 590, 335, {1, 1, 0}));
    EXPECT_TRUE(Shows(picture, 590, 285, {0, 0, 0}));
}

TEST_F(SmallWindow, WallsHideACanvasInTheWorld)
{
    Place(R"(
- {Camera: {}}
- {at: [0, 0, 5], size: 0.01, Canvas: {inWorld: true}, RectTransform: {size: 110}, UiImage: {color: "#ff00ff"}}
- {at: [1, 0, 3], size: [2, 2, 0.1], Mesh: {}}
)");
    // The wall spans x from 0 to 2 in front of the canvas, so it covers the half right of column
    // 320: 290 still shows magenta and 350 does not.
    const Image picture = display.Photograph();
    EXPECT_TRUE(Shows(picture, 290, 180, {1, 0, 1}));
    EXPECT_FALSE(Shows(picture, 350, 180, {1, 0, 1}));
}

TEST_F(SmallWindow, PassesOnFingersTheMouseKeysAndFocus)
{
    const Input& input = The<Input>();
    EXPECT_TRUE(Send({
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}},
        {.motion = {.type = SDL_MOUSEMOTION, .x = 160, .y = 90}},
        {.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 0, .x = 0.5f, .y = 0.75f}},
        // The echo that SDL makes of a finger.
        {.button = {.type = SDL_MOUSEBUTTONUP, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
        {.motion = {.type = SDL_MOUSEMOTION, .which = SDL_TOUCH_MOUSEID, .x = 320, .y = 270}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_A}}},
    }));
    // SDL counts y downwards and Input upwards: the mouse's 90 becomes 360 - 90 = 270, and the
    // finger's 0.75 * 360 = 270 becomes 90. Had the echo been taken for the mouse, touch 0 would
    // have been moved or lifted.
    EXPECT_EQ(input.TouchPosition(0), Vec2(160, 270));
    EXPECT_EQ(input.TouchPosition(1), Vec2(320, 90));
    EXPECT_EQ(input.KeyDirection(), Vec2(-1, 0));

    Send({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_FALSE(Send({{.type = SDL_QUIT}}));
}

} // namespace
