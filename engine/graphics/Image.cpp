/*
 * Reads and writes single pixels as colours, and saves the picture as a PNG. Both pixel methods go
 * through one bounds check.
 */
#include "engine/graphics/Image.h"

#include <fmt/core.h>
#include <stb/stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

std::size_t IndexOf(const Image& image, int x, int y)
{
    if (x < 0 || x >= image.width || y < 0 || y >= image.height)
        throw std::out_of_range(fmt::format("pixel ({}, {}) is outside the picture", x, y));
    // Widened before multiplying, so that a large picture does not overflow an int. In a picture 4
    // wide, (1, 2) is at 2 * 4 + 1 = 9.
    return static_cast<std::size_t>(y) * image.width + x;
}

} // namespace

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height)
{
}

Color Image::At(int x, int y) const
{
    return Color::FromVector(Vec4(pixels[IndexOf(*this, x, y)]) / 255.0f);
}

void Image::Set(int x, int y, Color color)
{
    // The conversion to bytes cuts off the fraction, so adding 0.5 rounds to the nearest: 0.5
    // becomes 128.
    pixels[IndexOf(*this, x, y)] = glm::u8vec4(glm::clamp(color.ToVector(), 0.0f, 1.0f) * 255.0f + 0.5f);
}

void Image::SavePng(const std::string& path) const
{
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // A PNG starts with its top row. This setting is global to the stb writer.
    stbi_flip_vertically_on_write(1);
    // Flushing brings out errors that buffering would hide; a file that did not open fails here
    // too.
    if (!stbi_write_png_to_func(write, &file, width, height, 4, pixels.data(), 0) || !file.flush())
        throw std::runtime_error("cannot write " + path);
}

} // namespace engine
