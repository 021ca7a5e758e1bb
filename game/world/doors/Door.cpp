#include "game/world/doors/Door.h"

#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "game/flow/audio/AudioManager.h"
#include "game/player/Character.h"

namespace {

constexpr float kSwingSeconds = 0.5f;
constexpr float kSettledDegrees = 0.2f;

/// World angles, by `Door::DoorState`.
constexpr std::array<engine::Vec3, 4> kOpenPoses{{{0, 90, 0}, {0, -90, 0}, {90, 0, 0}, {-90, 0, 0}}};

} // namespace

void Door::Describe(engine::Fields<Door>& fields)
{
    fields.Optional("doorState", &Door::doorState);
}

void Door::OnTriggerEntered(engine::Collider& other)
{
    if (isOpen || !IsCharacter(other))
        return;

    AudioManager::Instance()->PlaySfx(SoundName::SfxdoorOpen);
    isOpen = true;
}

void Door::OnFrame()
{
    // No tween ends during a pause, so new ones would pile up.
    if (!isOpen || engine::Time().IsPaused())
        return;

    // Setting out afresh on every frame is what flings the door open and lets it settle softly.
    const engine::Vec3 pose = kOpenPoses.at(static_cast<std::size_t>(doorState));
    if (engine::AngleBetween(Object().Rotation(), engine::FromEuler(pose)) > kSettledDegrees)
        engine::TweenAngles(Object(), pose, kSwingSeconds);
}
