#pragma once

#include "host/gl/Gl.h"
#include "host/scene/Queue.h"

#include <optional>

namespace host {

/// Draws queues of instanced shapes.
class SolidPainter {
public:
    static constexpr GLint kShadowUnit = 1;

    /// `white` is a texture of white texels, which lit surfaces without a picture are drawn with.
    SolidPainter(bool hasGpu, GLuint white);

    /// A blended queue gives premultiplied colours.
    void Draw(const Queue& queue, bool isBlended);

    /// Hands all that has been drawn to a software driver's threads now, rather than at the next flush.
    void HandOver();

private:
    /// Feeds the attributes of instances from `first` on.
    void PointAtInstance(std::size_t first);
    const gl::Program& ProgramFor(Shading shading, bool isTextured, bool isBlended);

    bool hasGpu;
    GLuint white;
    gl::DrawFromInstance drawFromInstance;
    std::vector<Geometry::Range> models;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    gl::Buffer instances;
    std::array<std::optional<gl::Program>, kShadingCount * 4> programs;
    std::optional<gl::Fence> handedOver; ///< Set as the last part was handed to a software driver.
};

} // namespace host
