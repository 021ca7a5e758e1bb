#pragma once

#include "core/events/GameEvent.h"
#include "engine/math/Color.h"
#include "game/Packages.h"
#include "game/player/PlayerEnums.h"

#include <string>
#include <utility>

/// The map should show the zones of this checkpoint.
struct CheckPointCompleteEvent final : GameEvent {
    explicit CheckPointCompleteEvent(int _checkpoint) : checkpoint(_checkpoint) {}

    int checkpoint;
};

/// The player starts again from this checkpoint, so its rooms and enemies put themselves back.
struct ReplayEvent final : GameEvent {
    explicit ReplayEvent(int point) : check_point(point) {}

    int check_point;
};

/// A booster starts or ends.
struct BoosterEvent final : GameEvent {
    BoosterEvent(BoosterType boosterType, bool use) : boosterType(boosterType), use(use) {}

    BoosterType boosterType;
    bool use;
};

/// A short message for the toast.
struct MessageEvent final : GameEvent {
    MessageEvent(std::string _msg, engine::Color _color) : message(std::move(_msg)), color(_color) {}

    std::string message;
    engine::Color color;
};

struct SensorEvent final : GameEvent {
    bool state = false;
};

struct StartGameEvent final : GameEvent {
    int level = 0;
};

struct ItemEvent final : GameEvent {};
