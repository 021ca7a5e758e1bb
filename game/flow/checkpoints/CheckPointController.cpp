/*
 * Keeps the saved checkpoint index within the course's list and puts the character there. OnWake
 * corrects the index before OnFirstFrame passes it to the checkpoints and places the character by
 * it. The two step methods use the same clamp and placing, but leave the checkpoints' states as
 * they are.
 */
#include "game/flow/checkpoints/CheckPointController.h"

#include "engine/data/Fields.h"
#include "game/flow/checkpoints/CheckPoint.h"
#include "game/flow/managers/GameManager.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/player/camera/FollowPlayer.h"

#include <algorithm>
#include <stdexcept>

void CheckPointController::Describe(engine::Fields<CheckPointController>& fields)
{
    fields.Required("listCheckPoint", &CheckPointController::listCheckPoint);
    fields.Operation("NextCheckPoint", &CheckPointController::NextCheckPoint);
    fields.Operation("BackCheckPoint", &CheckPointController::BackCheckPoint);
}

void CheckPointController::OnWake()
{
    // The save may come from a longer course. Its first readers are first-frame hooks.
    SetSavedIndex(Profile().checkPoint);
}

void CheckPointController::OnFirstFrame()
{
    for (const auto& checkPoint : listCheckPoint)
        checkPoint->SetInfo(Profile().checkPoint);
    SetPositionPlayer();
}

void CheckPointController::SetPositionPlayer()
{
    const engine::SceneObject& target =
        listCheckPoint.at(static_cast<std::size_t>(Profile().checkPoint))->Object();
    engine::SceneObject& character = TheCharacter().Object();
    FollowPlayer::Instance()->ResetCam(target.Angles());
    character.SetRotation(target.Rotation());
    character.SetPosition(target.Position());
}

void CheckPointController::NextCheckPoint()
{
    SetSavedIndex(Profile().checkPoint + 1);
    SetPositionPlayer();
}

void CheckPointController::BackCheckPoint()
{
    SetSavedIndex(Profile().checkPoint - 1);
    SetPositionPlayer();
}

int CheckPointController::CheckPointPercent() const
{
    // Divides the index, not the number completed: in a list of 4, index 1 gives 25 and the last,
    // 3, gives 75. The casts keep the division from being done in integers.
    const float share = static_cast<float>(Profile().checkPoint) / static_cast<float>(listCheckPoint.size());
    return static_cast<int>(share * 100);
}

void CheckPointController::SetSavedIndex(int index)
{
    // With an empty list the upper bound below would be -1, under the lower one, which std::clamp
    // does not allow.
    if (listCheckPoint.empty())
        throw std::logic_error("The course has no checkpoints");
    // Of five checkpoints, 7 becomes 4 and -1 becomes 0, so a step past either end stays there.
    Profile().checkPoint = std::clamp(index, 0, static_cast<int>(listCheckPoint.size()) - 1);
}
