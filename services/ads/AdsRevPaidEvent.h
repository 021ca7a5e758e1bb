#pragma once

#include "core/events/GameEvent.h"
#include "sdk/Mediation.h"
#include "services/ads/AdsConfig.h"

namespace Zorvik::Ads {

/// An impression has been paid for. One object serves them all, so listeners must not hold on to it.
struct AdsRevPaidEvent final : Core::Runtime::EventManager::GameEvent {
    sdk::Impression info;
    AdsType adsType{};
    std::string adUnitId;
};

} // namespace Zorvik::Ads
