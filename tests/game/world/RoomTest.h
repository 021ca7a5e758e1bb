#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "tests/game/GameTest.h"

/// The game with one small room ahead of the character, and an ear on the sounds that start.
class RoomTest : public GameTest {
protected:
    void TearDown() override { app.reset(); }

    /// Like `Play`. The room's things are put back by a replay of checkpoint 0.
    void Enter(const std::string& things, const Save& save = {});

    /// How often that clip has started since the room was entered.
    int TimesHeard(const std::string& clip) { return ear.starts[clip]; }

    static void Replay(int checkPoint = 0);
    static void RaiseShield();

    /// What the death screen on its way offers.
    static PopupType DeathScreen();

private:
    struct Ear final : engine::AudioDevice {
        void Start(int, const engine::AudioClip& clip, bool) override { ++starts[clip.Name()]; }
        void Adjust(int, engine::Audibility) override {}
        void Stop(int) override {}
        void Flush(bool) override {}

        std::map<std::string, int> starts;
    };

    Ear ear;
};
