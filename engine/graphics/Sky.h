#pragma once

#include "engine/data/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {

/// The sky and the light that comes from it.
struct Sky {
    /// The unit vector towards the sun or moon.
    Vec3 SunDirection() const;

    Color zenith{0.3f, 0.5f, 0.9f};
    Color horizon{0.8f, 0.9f, 1}; ///< Also the colour of the haze.
    Color clouds = kWhite;        ///< Also the colour of snow.
    Color mountains{0.4f, 0.6f, 0.8f};
    float stars = 0;

    float sunHeight = 55;   ///< Degrees above the horizon.
    float sunBearing = 215; ///< Degrees from +z towards +x.
    Color sunDisc = kWhite;
    Color sunlight{0.4f, 0.4f, 0.4f};
    Color skyLight{0.7f, 0.7f, 0.7f};    ///< Falls on what faces up, also in shadow.
    Color groundLight{0.5f, 0.5f, 0.5f}; ///< Falls on what faces down.

    float hazeStart = 30;
    float hazeEnd = 200;
};

/// A sky as an asset: changing this one turns day into night.
class SkyMaterial final : public DataAsset, public Sky {
public:
    static void Describe(Fields<SkyMaterial>& fields);
};

/// Gives its scene the sky that it starts with. A sky set later also ends with that scene.
class Atmosphere final : public Component {
public:
    static void Describe(Fields<Atmosphere>& fields);

    Ref<SkyMaterial> sky;

private:
    void OnWake() override;
    void OnDestroyed() override;
};

/// The scene's sky. With none, a plain one is drawn.
Ref<SkyMaterial> CurrentSky();
void SetSky(Ref<SkyMaterial> sky);

} // namespace engine
