/*
 * Turns the ladders of a course when the character presses the floor switch. LadderSwitch latches
 * isOn and, through RfHolder, has LadderController go through its list; each VerticalLadder then
 * tweens to the world pose that its own setting picks. CheckValueRotate reads the same latch, so a
 * ladder can also be turned after the press.
 */
#include "game/world/doors/Ladders.h"

#include "engine/data/Fields.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/managers/RfHolder.h"
#include "game/player/Character.h"

namespace {

constexpr float kTurnSeconds = 1;

/// World angles, by `VerticalLadder::RotateLadder`.
constexpr std::array<engine::Vec3, 4> kPoses{{{0, 0, 180}, {0, 0, 0}, {0, 0, 90}, {0, 90, 0}}};

} // namespace

void VerticalLadder::Describe(engine::Fields<VerticalLadder>& fields)
{
    fields.Optional("rotateLadder", &VerticalLadder::rotateLadder);
}

void VerticalLadder::RotateLadderState()
{
    // The enum value is the index into kPoses: left is 2 and gives {0, 0, 90}. The two orders must
    // match, and a direction without a pose makes at() throw.
    engine::TweenAngles(Object(), kPoses.at(static_cast<std::size_t>(rotateLadder)), kTurnSeconds);
}

void VerticalLadder::CheckValueRotate()
{
    if (RfHolder::Instance()->ladderSwitch->isOn)
        RotateLadderState();
}

void LadderController::Describe(engine::Fields<LadderController>& fields)
{
    fields.Optional("verLedder", &LadderController::verLedder);
}

void LadderController::TurnOnLadder()
{
    for (const auto& ladder : verLedder)
        ladder->RotateLadderState();
}

void LadderSwitch::Describe(engine::Fields<LadderSwitch>& fields)
{
    fields.Required("blueSwitch", &LadderSwitch::blueSwitch);
}

void LadderSwitch::OnTriggerEntered(engine::Collider& other)
{
    if (isOn || !IsCharacter(other))
        return;

    blueSwitch->SetActive(true);
    isOn = true;
    RfHolder::Instance()->ladderController->TurnOnLadder();
    AudioManager::Instance()->PlaySfx(SoundName::SfxRedButton);
}
