#pragma once

#include "engine/scene/Behaviour.h"

/// Between a win and the next play-through: resets the profile and returns to the course.
class ReloadScene final : public engine::Behaviour {
    void OnFirstFrame() override;
    engine::Routine Restart();
};
