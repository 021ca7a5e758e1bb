#pragma once

#include "engine/canvas/Screen.h"
#include "engine/input/Input.h"
#include "sdk/local/LocalServices.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

#include <sstream>

/// An engine with the stand-ins for all outside services, and a player who can close their card.
class StandInTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    /// The journal's lines since the last call.
    Lines TakeJournal()
    {
        const std::string all = data.Read("analytics.jsonl");
        // The offset only fits a growing file: once a shorter file has taken its place, substr
        // throws.
        std::istringstream fresh(all.substr(std::exchange(journalRead, all.size())));
        Lines lines;
        for (std::string line; std::getline(fresh, line);)
            lines.push_back(line);
        return lines;
    }

    bool IsCardUp() const { return standIns.Ads().Card().IsUp(); }

    static void Tap(std::string_view name)
    {
        auto& input = engine::The<engine::Input>();
        // Press and lift fall in different frames, so the input sees two separate states.
        input.PressFinger(0, engine::ScreenRectOf(Named(name)).Centre());
        RunFrames(1);
        input.LiftFinger(0);
        RunFrames(2);
    }

    void WatchAndClose()
    {
        ASSERT_TRUE(RunUntil([this] { return standIns.Ads().Card().IsCountdownOver(); }));
        Tap("AdClose");
    }

    // Declared before standIns, which needs its path when built.
    TemporaryFolder data;
    sdk::LocalServices& standIns =
        theEngine.Make<sdk::LocalServices>(theEngine, data.Path(), engine::Device().Profile());
    sdk::ServiceProfile& profile = standIns.Profile();

private:
    std::size_t journalRead = 0;
};
