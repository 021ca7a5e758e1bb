#pragma once

#include "host/gl/Gl.h"
#include "host/scene/Queue.h"

#include <optional>

namespace host {

/// Draws queues of instanced shapes.
class SolidPainter {
public:
    static constexpr GLint kShadowUnit = 1;

    explicit SolidPainter(bool hasGpu);

    /// A blended queue gives premultiplied colours.
    void Draw(const Queue& queue, bool isBlended);

private:
    const gl::Program& ProgramFor(Shading shading, bool isTextured, bool isBlended);

    bool hasGpu;
    std::vector<Geometry::Range> models;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    gl::Buffer instances;
    std::array<std::optional<gl::Program>, kShadingCount * 4> programs;
};

} // namespace host
