#pragma once

#include "engine/graphics/Roster.h"
#include "host/gl/Gl.h"
#include "host/scene/Solid.h"

#include <string>

namespace engine {
class Light;
struct Sky;
} // namespace engine

namespace host {

class ShadowMap;

/// What every shader of the scene knows about one picture: the view, the sky and the lamps.
class Lighting {
public:
    Lighting() { Publish(); }

    /// A program that can read all this by the names in `Lighting.cpp`.
    static gl::Program Link(std::string_view vertexSource, std::string_view fragmentSource,
                            const std::string& switches = {});

    void Update(const View& view, const engine::Sky& sky, const ShadowMap& shadows,
                const engine::Roster<engine::Light>& lights);

    bool IsLamplit(const engine::Bounds& bounds) const;
    Lamplight LamplightAt(Vec3 point) const;

private:
    static constexpr std::size_t kMaxLamps = 6;

    struct Lamp {
        Vec4 place; ///< The position from the eye, then one over the range.
        Vec4 color; ///< Then the strength, which is already multiplied in.
    };

    struct Block {
        Mat4 viewProjection;
        Mat4 sunProjection;
        Vec4 eye, right, up, forward;
        Vec4 toSun, sunlight, skyLight, groundLight;
        Vec4 zenith, horizon, clouds, mountains, sunDisc;
        float hazeStart, hazeRate, stars, shadowOffset;
        float shadowTexel;
        Vec3 padding;
        std::array<Lamp, kMaxLamps> lamps;
    };

    void Publish() const;
    void ChooseLamps(const View& view, const engine::Roster<engine::Light>& lights);

    std::span<const Lamp> Lit() const { return {block.lamps.data(), candidates.size()}; }

    Block block{};
    gl::Buffer buffer;
    std::vector<std::pair<float, const engine::Light*>> candidates;
};

} // namespace host
