/*
 * Drains SDL's event queue and turns what it finds into calls on the engine's `Input`, or on the
 * engine itself for focus and foreground. Touches and the mouse share one path: a position becomes
 * a fraction of the window, is flipped so that y runs upwards, and comes out in pixels. The left
 * mouse button acts as one more finger under an id of its own. SDL can report one touch or click
 * both as a finger and as a mouse, so each handler drops the copies that belong to the other.
 */
#include "host/input/WindowEvents.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "host/Window.h"

#include <SDL.h>

#include <limits>

namespace host {
namespace {

using engine::Input;
using engine::Key;
using engine::Vec2;

// Taken from the far end of the range, so that the mouse is unlikely to share an id with a finger
// on the screen.
constexpr Input::Finger kMouseFinger = std::numeric_limits<Input::Finger>::min();

/// By place on the keyboard, so that WASD is the same cluster on every layout.
std::optional<Key> KeyAt(SDL_Scancode place)
{
    switch (place) {
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    default: return std::nullopt;
    }
}

/// SDL's fingers are fractions of the window from its top left.
Vec2 FingerPixel(const Window& window, Vec2 fraction)
{
    // In a window of 800 by 600 pixels the fraction (0.25, 0.25) becomes (200, 450), measured from
    // the bottom left.
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(window.PixelSize());
}

/// SDL's mouse is in window points, which on a dense display are larger than pixels.
Vec2 MousePixel(const Window& window, int x, int y)
{
    glm::ivec2 points{0};
    SDL_GetWindowSize(window.Handle(), &points.x, &points.y);
    // Dividing by the size in points gives the fractions that fingers come in. The least size of 1
    // prevents a division by zero.
    return FingerPixel(window, Vec2(x, y) / Vec2(glm::max(points, 1)));
}

// SDL numbers an unknown device -1, below a direct one, so its fingers still count as touches on
// the screen.
void ReportFinger(const SDL_TouchFingerEvent& event, Input& input, const Window& window)
{
    // A touchpad's fingers are not on the screen, and the mouse is reported as itself.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT || event.touchId == SDL_MOUSE_TOUCHID)
        return;
    const Vec2 pixel = FingerPixel(window, {event.x, event.y});
    if (event.type == SDL_FINGERDOWN)
        input.PressFinger(event.fingerId, pixel);
    else
        input.MoveFinger(event.fingerId, pixel);
    // A lifted finger has also gone through the move above, so its last position is known before
    // it goes.
    if (event.type == SDL_FINGERUP)
        input.LiftFinger(event.fingerId);
}

void ReportMouseButton(const SDL_MouseButtonEvent& event, Input& input, const Window& window)
{
    // SDL also makes mouse events out of touches. Without this check one touch would press two
    // fingers.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT)
        return;
    if (event.state == SDL_PRESSED)
        input.PressFinger(kMouseFinger, MousePixel(window, event.x, event.y));
    else
        input.LiftFinger(kMouseFinger);
}

} // namespace

bool WindowEvents::Pump()
{
    Input& input = engine.Get<Input>();
    bool goesOn = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        // The loop runs on after this, so events queued behind the quit are still handed over.
        case SDL_QUIT: goesOn = false; break;
        case SDL_WINDOWEVENT: ReportWindow(event.window); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: ReportFinger(event.tfinger, input, window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: ReportMouseButton(event.button, input, window); break;
        case SDL_MOUSEMOTION:
            // Sent whether or not the button is down, so `Input` also gets moves of a mouse finger
            // that is not pressed.
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                input.MoveFinger(kMouseFinger, MousePixel(window, event.motion.x, event.motion.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyAt(event.key.keysym.scancode))
                input.SetKey(*key, event.type == SDL_KEYDOWN);
            break;
        default: break;
        }
    }
    return goesOn;
}

void WindowEvents::ReportWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocus(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: engine.SetForeground(false); break;
    // A minimised window may come back at its old size or maximised, so both bring the engine to
    // the foreground.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: engine.SetForeground(true); break;
    default: break;
    }
}

} // namespace host
