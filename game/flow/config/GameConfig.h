#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/EnumNames.h"

#include <cstdint>

namespace engine {
class SkyMaterial;
}

enum class CamType : std::uint8_t { FollowRig, Manual };

constexpr engine::EnumNames<CamType, 2> NamesOf(CamType)
{
    return {{{"FollowRig", CamType::FollowRig}, {"Manual", CamType::Manual}}};
}

/// The game's keys in the remote configuration.
struct RemoteConfigParamater {
    static constexpr std::string_view inter_interval = "inter_interval";
};

/// The choices that hold for the whole game.
class GameConfig final : public engine::DataAsset {
public:
    static void Describe(engine::Fields<GameConfig>& fields);

    /// Copies the remote interval between interstitials here and into the advertising settings.
    void GetRemoteConfig();

    /// Lets night fall if the saved checkpoint is late enough. Only a new scene brings the day back.
    void ChangeSkyNight() const;

    CamType CameraType = CamType::FollowRig;
    engine::Ref<engine::SkyMaterial> skyNight;
    int inter_interval = 0; ///< Seconds.
};
