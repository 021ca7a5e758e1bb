#include "host/gl/Gl.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace host::gl {
namespace {

using Message = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view source)
{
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
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

Texture Upload(const engine::Image& image, GLint minFilter, GLint wrap)
{
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (minFilter != GL_LINEAR && minFilter != GL_NEAREST)
        glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

} // namespace host::gl
