/*
 * Reads gravity and the layer rules, and turns the rules into one mask of partners for each layer.
 * Every layer starts out meeting all others, and each `apart` entry takes bits away on both sides,
 * so the table stays symmetric.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/data/AssetLibrary.h"

namespace engine {
namespace {

struct LayersApart {
    LayerMask layers;
    LayerMask from;

    static void Describe(Fields<LayersApart>& fields)
    {
        fields.Required("layers", &LayersApart::layers);
        fields.Required("from", &LayersApart::from);
    }
};

struct PhysicsFile {
    Vec3 gravity{0};
    std::vector<LayersApart> apart;

    static void Describe(Fields<PhysicsFile>& fields)
    {
        fields.Required("gravity", &PhysicsFile::gravity);
        fields.Optional("apart", &PhysicsFile::apart);
    }
};

} // namespace

PhysicsSettings::PhysicsSettings()
{
    const auto file = Assets().Read<PhysicsFile>("physics.yaml");
    gravity = file.gravity;
    partners.fill(kAllLayers);
    for (const auto& [layers, from] : file.apart) {
        for (int layer = 0; layer < kLayerCount; ++layer) {
            // With `layers` holding 1 and `from` holding 2 and 3, layer 1 loses 2 and 3, and both
            // of those lose 1.
            if (layers.Has(layer))
                partners[layer].bits &= ~from.bits;
            if (from.Has(layer))
                partners[layer].bits &= ~layers.bits;
        }
    }
    for (const auto& [name, layer] : Assets().ProjectInfo().layers)
        named.bits |= 1U << layer;
}

} // namespace engine
