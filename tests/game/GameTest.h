#pragma once

#include "app/App.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "tests/support/Folders.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Scenery.h"
#include "tools/pilot/Hands.h"

#include <map>
#include <optional>

/// The real app on the shipped scenes, with no window, and with a small course in place of the long one.
class GameTest : public testing::Test {
protected:
    using Save = std::map<std::string, int>;

    /// Launches the game and plays through the loading screen. The course is a wide floor at height 0
    /// with checkpoint 0 at the origin, facing +z, and 1 and 2 far off at x = 60 and x = 90. `room` is a
    /// YAML list of objects that stand on it from the start.
    void Play(const std::string& room = "[]", Save save = {});

    /// Only makes the app, on whatever `assets` and `data` hold. No frame has run yet.
    void Launch(const Save& save = {});

    /// Runs the loading or the restart scene to its end, closing any advertisement.
    void AwaitCourse();

    /// Waits until the control can be reached and has come to rest, taps it and runs a frame.
    void Tap(std::string_view control);

    /// Taps the control on every frame while it can still be reached, as its screen fades, for half a
    /// second at most.
    static void TapAgainAsItFades(std::string_view control);

    /// Waits for a full-screen advertisement, sits it out and closes it.
    void WatchAdvertisement();

    /// Steers the character to `point` by the stick. False if it is not there within `limit` seconds, or
    /// as soon as it dies or play pauses.
    bool RunTo(engine::Vec3 point, float limit = 5);

    /// Taps through from a death, by way of the decline button and the lose screen, to the replay.
    void DeclineAndReplay();

    /// Taps a booster's button and sits out its advertisement.
    void Buy(std::string_view booster);

    static void Wield(WeaponType weapon);

    /// Puts the character there at rest, and lets the contacts follow.
    static void Drop(engine::Vec3 place);

    static Player& Character() { return TheCharacter(); }
    static Save Holding(WeaponType weapon) { return {{"wa", static_cast<int>(weapon)}}; }
    static bool IsShown(std::string_view path) { return Named(path).IsActive(); }
    static bool IsPaused() { return engine::Time().IsPaused(); }
    static void SetPaused(bool isPaused) { engine::Time().SetScale(isPaused ? 0 : 1); }

    LogCapture log;
    TemporaryFolder assets; ///< Lies over the shipped assets.
    TemporaryFolder data;
    bool debug = false;
    std::optional<App> app;
    Hands hands;
};
