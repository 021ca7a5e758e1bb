#pragma once

#include "engine/audio/Recipe.h"
#include "engine/math/RandomGenerator.h"

namespace engine {

/// The samples of one note of `voice` that is held for `seconds`, and of its release.
std::vector<float> RenderNote(const Voice& voice, float frequencyRatio, float seconds,
                              RandomGenerator& noise);

} // namespace engine
