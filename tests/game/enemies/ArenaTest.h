#pragma once

#include "game/world/boss/Boss.h"
#include "tests/game/world/RoomTest.h"

/// A boss area that belongs to checkpoint 0: the trigger at z = 4, the weapons at z = 7, the boss at
/// z = 28, and the bus beyond a gate at z = 45.
class ArenaTest : public RoomTest {
protected:
    void EnterArena(const Save& save = {});

    static Boss& TheBoss() { return Named<Boss>("Arena/Boss"); }

    /// How many of that pooled class are out of their pool.
    template <class T>
    static std::size_t CountInUse()
    {
        return engine::Scenes().FindAll<T>().size();
    }
};
