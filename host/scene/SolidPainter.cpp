#include "host/scene/SolidPainter.h"

#include "host/scene/Lighting.h"
#include "host/scene/SolidShaders.h"

#include <fmt/core.h>

namespace host {
namespace {

constexpr std::size_t kIndicesPerFlush = 20000;
constexpr GLuint kFirstInstanceAttribute = 4;
constexpr GLuint kInstanceAttributes = sizeof(Instance) / sizeof(Vec4);

} // namespace

SolidPainter::SolidPainter(bool hasGpu, GLuint white)
    : hasGpu(hasGpu), white(white), drawFromInstance(gl::FindDrawFromInstance())
{
    static const Geometry geometry;
    models = geometry.models;

    glBindVertexArray(layout.Id());
    gl::Fill<std::uint16_t>(GL_ELEMENT_ARRAY_BUFFER, indices, geometry.indices, GL_STATIC_DRAW);
    gl::Fill<ShapeVertex>(GL_ARRAY_BUFFER, vertices, geometry.vertices, GL_STATIC_DRAW);
    gl::FloatAttribute(0, 3, sizeof(ShapeVertex), offsetof(ShapeVertex, position));
    gl::FloatAttribute(1, 3, sizeof(ShapeVertex), offsetof(ShapeVertex, inset));
    gl::FloatAttribute(2, 3, sizeof(ShapeVertex), offsetof(ShapeVertex, normal));
    gl::FloatAttribute(3, 2, sizeof(ShapeVertex), offsetof(ShapeVertex, facing));
    for (GLuint i = 0; i < kInstanceAttributes; ++i)
        glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
    // Each pass gives the buffer new storage under the same name, so a call that can start at an instance
    // needs the attributes pointed only once.
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    if (drawFromInstance)
        PointAtInstance(0);
    glBindVertexArray(0);
}

void SolidPainter::Draw(const Queue& queue, bool isBlended)
{
    glBindVertexArray(layout.Id());
    gl::Fill(GL_ARRAY_BUFFER, instances, queue.Instances());
    std::size_t unflushedIndices = 0;
    for (const auto& [style, first, count] : queue.Batches()) {
        // Lit surfaces without a picture of their own take a white one, so that one program serves both.
        const bool isLit = style.shading != Shading::DepthOnly;
        ProgramFor(style.shading, isLit, isBlended).Use();
        if (isLit)
            glBindTexture(GL_TEXTURE_2D, style.texture != 0 ? style.texture : white);

        const Geometry::Range model = models[style.model];
        const auto indexCount = static_cast<GLsizei>(model.count);
        const void* const firstIndex = gl::BufferOffset(model.first * sizeof(std::uint16_t));
        if (drawFromInstance) {
            drawFromInstance(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, firstIndex,
                             static_cast<GLsizei>(count), static_cast<GLuint>(first));
        } else {
            // Without the extension the attributes are moved to the batch's first instance, which a software
            // driver pays for with every call.
            PointAtInstance(first);
            glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, firstIndex,
                                    static_cast<GLsizei>(count));
        }

        // A software driver shapes triangles on this thread and fills them on others, but only once flushed.
        // It keeps what it has been handed until those threads are done with it, so a part is handed over
        // only once they are done with the one before: more at once would not fill the pixels sooner.
        unflushedIndices += count * model.count;
        if (!hasGpu && unflushedIndices > kIndicesPerFlush && (!handedOver || handedOver->IsPassed())) {
            handedOver.emplace();
            unflushedIndices = 0;
        }
    }
}

void SolidPainter::PointAtInstance(std::size_t first)
{
    for (GLuint i = 0; i < kInstanceAttributes; ++i)
        gl::FloatAttribute(kFirstInstanceAttribute + i, 4, sizeof(Instance),
                           first * sizeof(Instance) + i * sizeof(Vec4));
}

void SolidPainter::HandOver()
{
    if (!hasGpu)
        handedOver.emplace();
}

const gl::Program& SolidPainter::ProgramFor(Shading shading, bool isTextured, bool isBlended)
{
    auto& program =
        programs[static_cast<std::size_t>(shading) * 4 + (isTextured ? 2 : 0) + (isBlended ? 1 : 0)];
    if (!program) {
        const std::pair<const char*, bool> switches[] = {{"LIT", shading >= Shading::PerVertex},
                                                         {"SHADOWED", shading >= Shading::Shadowed},
                                                         {"GLOSSY", shading >= Shading::Glossy},
                                                         {"LAMPLIT", shading >= Shading::Lamplit},
                                                         {"TEXTURED", isTextured},
                                                         {"BLENDED", isBlended},
                                                         {"HAS_GPU", hasGpu}};
        std::string defines;
        for (const auto& [name, isOn] : switches)
            defines += fmt::format("#define {} {:d}\n", name, isOn);
        program.emplace(Lighting::Link(kSolidVertexShader, kSolidFragmentShader, defines));
        program->Use();
        glUniform1i(program->Uniform("shadowMap"), kShadowUnit);
    }
    return *program;
}

} // namespace host
