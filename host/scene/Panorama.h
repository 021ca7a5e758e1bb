#pragma once

#include "engine/graphics/Image.h"

namespace host {

/// The sine of the angle above the horizon that the panorama's top edge stands for.
inline constexpr float kPanoramaTop = 0.62f;

/// Clouds and mountain ranges all round the horizon. The picture serves every sky, for it holds no colours:
/// red, green and blue are the shares of the sky's cloud, mountain and horizon colours, and alpha is their
/// sum.
engine::Image PaintPanorama();

} // namespace host
