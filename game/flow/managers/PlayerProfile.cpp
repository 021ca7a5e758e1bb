/*
 * Carries the player's progress between the settings store and memory. The constructor reads it
 * with defaults for a first launch, and Save writes the same keys back.
 */
#include "game/flow/managers/PlayerProfile.h"

#include "core/events/EventManager.h"
#include "engine/device/SettingsStore.h"
#include "game/flow/events/GameEvents.h"

namespace {

int KnownWeapon(int stored)
{
    // Robot has to stay the highest WeaponType for this test to hold: a stored -1 or Robot + 1
    // turns into None.
    const bool isKnown = stored >= 0 && stored <= static_cast<int>(WeaponType::Robot);
    return isKnown ? stored : static_cast<int>(WeaponType::None);
}

} // namespace

PlayerProfile::PlayerProfile()
{
    const auto& settings = engine::Settings();
    checkPoint = settings.GetInt(PlayerPrefParamater::check_point, 0);
    weapon = KnownWeapon(settings.GetInt(PlayerPrefParamater::weapon, 0));
    playTime = settings.GetInt(PlayerPrefParamater::playTime, 1);
}

void PlayerProfile::Save() const
{
    auto& settings = engine::Settings();
    settings.SetInt(PlayerPrefParamater::check_point, checkPoint);
    settings.SetInt(PlayerPrefParamater::weapon, weapon);
    settings.SetInt(PlayerPrefParamater::playTime, playTime);
}

void PlayerProfile::Reset()
{
    checkPoint = 0;
    weapon = 0;
    // Raised after the fields are cleared, so a listener that reads the profile finds the reset
    // values.
    EventManager::Instance().Raise(CheckPointCompleteEvent(0));
}
