#pragma once

#include "engine/scene/Behaviour.h"

/// Marks a spinning laser; `Laser` is what turns it.
class RotateLaser final : public engine::Behaviour {};

/// Marks a hazard that offers neither revive nor skip; the tag of the same name is what kills.
class TrapCanNotSkip final : public engine::Behaviour {};
