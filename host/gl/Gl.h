#pragma once

#include "engine/graphics/Image.h"

#include <GLES3/gl3.h>
// After it, for the extensions' types.
#include <GLES2/gl2ext.h>

#include <span>
#include <string_view>
#include <utility>

/// Owners of OpenGL's objects, for the host's own sources. All need the window's context to be current.
namespace host::gl {

template <void (*Create)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Create(1, &id); }
    Object(Object&& other) noexcept : id(std::exchange(other.id, 0)) {}
    ~Object() { Delete(1, &id); }

    Object& operator=(Object&& other) noexcept
    {
        std::swap(id, other.id);
        return *this;
    }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// A linked pair of shaders. The version line and high precision are put before each source.
class Program {
public:
    /// `prelude` goes before both. Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});
    Program(Program&& other) noexcept : id(std::exchange(other.id, 0)) {}
    ~Program() { glDeleteProgram(id); }

    GLuint Id() const { return id; }
    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }

private:
    GLuint id;
};

/// A mark in the stream of commands, which tells without waiting whether all before it has been carried out.
/// Setting one hands what has been sent so far to the driver, as `glFlush` does.
class Fence {
public:
    Fence() : sync(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) {}
    Fence(Fence&& other) noexcept : sync(std::exchange(other.sync, nullptr)) {}
    ~Fence()
    {
        if (sync)
            glDeleteSync(sync);
    }

    Fence& operator=(Fence&& other) noexcept
    {
        std::swap(sync, other.sync);
        return *this;
    }

    /// A fence that the driver cannot tell about counts as passed.
    bool IsPassed() const { return glClientWaitSync(sync, 0, 0) != GL_TIMEOUT_EXPIRED; }

private:
    GLsync sync;
};

/// Binds `buffer` to `target` and replaces what it holds.
template <class T>
void Fill(GLenum target, const Buffer& buffer, std::span<const T> items, GLenum usage = GL_STREAM_DRAW)
{
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// OpenGL takes a place in a buffer as a pointer.
inline const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Feeds the attribute at `location` with `count` floats from the bound array buffer.
void FloatAttribute(GLuint location, int count, std::size_t stride, std::size_t offset);

/// Draws instances of indexed triangles as `glDrawElementsInstanced` does, from the instance given by the
/// last argument on.
using DrawFromInstance = PFNGLDRAWELEMENTSINSTANCEDBASEINSTANCEEXTPROC;

/// The driver's means to start at an instance, which OpenGL ES 3.0 leaves to an extension, or none.
DrawFromInstance FindDrawFromInstance();

/// `image` and its halves down to one pixel. Any thread can make them, and sooner than a software driver.
std::vector<engine::Image> WithMipmaps(engine::Image image);

/// A new, bound texture that shows an image, which its mipmaps may follow.
Texture Upload(std::span<const engine::Image> levels, GLint minFilter, GLint wrap);

/// The same for a texture that has been made, but has shown nothing yet.
void Upload(const Texture& texture, std::span<const engine::Image> levels, GLint minFilter, GLint wrap);

} // namespace host::gl
