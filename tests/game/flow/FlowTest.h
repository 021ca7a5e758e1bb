#pragma once

#include "engine/device/SettingsStore.h"
#include "game/flow/managers/GameManager.h"
#include "sdk/local/ServiceProfile.h"
#include "tests/game/GameTest.h"

#include <gmock/gmock.h>

/// The game on a straight course, with a diary of what it sounds, raises and reports.
class FlowTest : public GameTest {
protected:
    static constexpr int kLastCheckPoint = 22;

    /// The checkpoints stand 10 apart along z, and number 1 has a wall. `Early` is the zone of
    /// checkpoints 0 and 1, `Late` the zone from 1 on.
    void LaunchOnCourse(const Save& save = {}, const std::string& room = "[]");

    /// The same, played through the loading screen, and with an empty diary.
    void PlayCourse(const Save& save = {}, const std::string& room = "[]");

    /// Ends the run and plays the next on the same data folder.
    void Relaunch();

    /// What has happened since the last call, in order: "sound SfxWin", "map 3 saved 3", "replay 3", and
    /// analytics records as their values, such as "event skip 4".
    std::vector<std::string> TakeDiary();

    static engine::Vec3 PlaceOf(int checkPoint) { return {0, 0, 10 * checkPoint}; }
    static bool IsOpen(std::string_view screen);
    static sdk::ServiceProfile& Services();

    /// Lets the next interstitial through, however soon it is asked for.
    static void AllowInterstitial();
};

/// Matches a list that has these lines in this order, whatever else lies between them.
testing::Matcher<const std::vector<std::string>&> HasInOrder(std::vector<std::string> lines);
