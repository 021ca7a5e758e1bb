#pragma once

#include "engine/math/Color.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include <string>
#include <vector>

namespace engine {

/// A picture of 8-bit RGBA pixels, the bottom row first.
struct Image {
    Image(int width, int height);

    /// Both throw for a pixel outside the picture.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    int width;
    int height;
    std::vector<glm::u8vec4> pixels;
};

} // namespace engine
