#pragma once

#include "engine/graphics/Image.h"

namespace host {

// On a dome of radius 1: how tall the panorama is, and how far its foot lies below the horizon.
inline constexpr float kPanoramaHeight = 0.62f;
inline constexpr float kPanoramaSink = 0.03f;

/// Clouds and mountain ranges all round the horizon. The picture serves every sky, for it holds no colours:
/// red, green and blue are the shares of the sky's cloud, mountain and horizon colours, and alpha is their
/// sum.
engine::Image PaintPanorama();

} // namespace host
