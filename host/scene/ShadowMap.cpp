/*
 * Keeps a square depth texture of what the sun sees, together with the matrix that leads into it.
 * Aim has to set that matrix before casters are drawn with it. BeginDrawing then binds and clears
 * the target, and leaves it bound, so the caller must restore its own framebuffer and viewport.
 */
#include "host/scene/ShadowMap.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace host {
namespace {

constexpr float kHalfWidth = 21;
constexpr float kHalfDepth = 70;
constexpr float kAhead = 15;

} // namespace

ShadowMap::ShadowMap(int resolution) : resolution(resolution)
{
    glBindTexture(GL_TEXTURE_2D, depths.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling gives the outcome of a depth comparison, not a depth, and the linear filter can
    // blend the outcomes of neighbouring texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Id(), 0);
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

float ShadowMap::TexelSize() const
{
    return 2 * kHalfWidth / static_cast<float>(resolution);
}

void ShadowMap::Aim(const View& view, Vec3 towardsSun)
{
    const engine::Quat intoSunSpace = glm::conjugate(engine::RotationFacing(-towardsSun));
    // The rounding is done in sun space, where texels lie along the axes. At a resolution of 1024
    // a texel is 42 / 1024 = 0.041 units, so 1.0 snaps to 24 texels, or 0.984.
    const Vec3 middle =
        glm::round(intoSunSpace * (view.eye + view.forward * kAhead) / TexelSize()) * TexelSize();
    const Vec3 half{kHalfWidth, kHalfWidth, kHalfDepth};
    const Vec3 low = middle - half;
    const Vec3 high = middle + half;
    viewProjection =
        glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * glm::mat4_cast(intoSunSpace);
}

void ShadowMap::BeginDrawing() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, resolution, resolution);
    // The clear obeys the depth mask, so depth writes must be on by now.
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace host
