#pragma once

#include "host/gl/Gl.h"
#include "host/scene/View.h"

namespace host {

/// The depths that the sun sees over the ground ahead of the camera.
class ShadowMap {
public:
    explicit ShadowMap(int resolution);

    /// Moves by whole texels only, so that the edges of shadows keep still while the camera moves.
    void Aim(const View& view, Vec3 towardsSun);

    /// Makes the map the target of drawing, and empties it.
    void BeginDrawing() const;

    const Mat4& ViewProjection() const { return viewProjection; }
    float TexelSize() const;
    int Resolution() const { return resolution; }
    const gl::Texture& Depths() const { return depths; }

private:
    int resolution;
    gl::Texture depths;
    gl::Framebuffer framebuffer;
    Mat4 viewProjection{1};
};

} // namespace host
