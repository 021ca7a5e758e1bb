/*
 * Wraps the OpenGL ES work that the painters share: building programs, describing vertex
 * attributes, finding an optional draw call, and making and uploading mipmapped textures. These
 * functions act on the current context and leave bound what they bind. A shader that fails to
 * compile or link throws with the driver's message.
 */
#include "host/gl/Gl.h"

#include <SDL.h>
#include <fmt/core.h>
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace host::gl {
namespace {

using Message = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source)
{
    // The version has to be the very first line of a shader, so the prelude's definitions go after
    // it.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prelude, source);
    const char* const start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader); // It lasts until it is detached.

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        Message message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        // `Attach` runs inside the constructor of `Program`, whose destructor is not called after
        // a throw, so the program is deleted here. That also frees the shaders attached to it.
        glDeleteProgram(program);
        throw std::runtime_error(fmt::format("a shader does not compile: {}", message.data()));
    }
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : id(glCreateProgram())
{
    Attach(id, GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(id, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(id);

    // Shaders marked for deletion live on while attached. Detaching them frees them, and the
    // linked program no longer needs them.
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(id, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders)
        glDetachShader(id, shader);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        Message message{};
        glGetProgramInfoLog(id, message.size(), nullptr, message.data());
        glDeleteProgram(id);
        throw std::runtime_error(fmt::format("shaders do not link: {}", message.data()));
    }
}

void FloatAttribute(GLuint location, int count, std::size_t stride, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // The pointer is an offset into the buffer bound to `GL_ARRAY_BUFFER`, so the caller has to
    // bind the buffer and vertex array beforehand.
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

DrawFromInstance FindDrawFromInstance()
{
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        // The extension list is checked first because a driver may return an address even for a
        // function that it does not support. Null tells the caller to do without.
        if (name && std::string_view(name) == "GL_EXT_base_instance")
            return reinterpret_cast<DrawFromInstance>(
                SDL_GL_GetProcAddress("glDrawElementsInstancedBaseInstanceEXT"));
    }
    return nullptr;
}

std::vector<engine::Image> WithMipmaps(engine::Image image)
{
    const auto bytesOf = [](engine::Image& level) { return &level.pixels.front().r; };
    std::vector<engine::Image> levels;
    levels.push_back(std::move(image));
    // Halves down to a single pixel, rounding down but not below 1, as OpenGL sizes its levels: 5
    // by 2 gives 2 by 1, then 1 by 1.
    while (levels.back().pixels.size() > 1) {
        engine::Image& whole = levels.back();
        engine::Image half(std::max(whole.width / 2, 1), std::max(whole.height / 2, 1));
        // The box filter averages in linear light, so small levels do not darken, and it wraps at
        // the edges to suit repeating textures. The four channels are filtered alike, alpha
        // included.
        stbir_resize_uint8_generic(bytesOf(whole), whole.width, whole.height, 0, bytesOf(half), half.width,
                                   half.height, 0, 4, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_WRAP,
                                   STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
        levels.push_back(std::move(half));
    }
    return levels;
}

Texture Upload(std::span<const engine::Image> levels, GLint minFilter, GLint wrap)
{
    Texture texture;
    Upload(texture, levels, minFilter, wrap);
    return texture;
}

void Upload(const Texture& texture, std::span<const engine::Image> levels, GLint minFilter, GLint wrap)
{
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    // Storage is fixed for good by this call, so a texture can be uploaded to once. `levels` must
    // not be empty, and it runs from the largest image down, each half the size of the one before.
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels.front().width,
                   levels.front().height);
    for (GLint level = 0; const engine::Image& image : levels)
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace host::gl
