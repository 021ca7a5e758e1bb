/*
 * Completes a checkpoint when the character comes within reach or enters its trigger, and restores
 * the look of those completed earlier. Both ways in test the state and lead to ProcessSave, which
 * marks the checkpoint completed first, so the second finds nothing left to do. SetInfo derives
 * the state from a saved index instead, and neither saves nor raises the event.
 */
#include "game/flow/checkpoints/CheckPoint.h"

#include "core/events/EventManager.h"
#include "engine/data/Fields.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/World.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/events/Analytics.h"
#include "game/flow/events/GameEvents.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/UIManager.h"
#include "game/flow/screens/CheckPointUi.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "services/ads/AdManager.h"

#include <fmt/core.h>

void CheckPoint::Describe(engine::Fields<CheckPoint>& fields)
{
    fields.Required("ID", &CheckPoint::ID);
    fields.Optional("checkPointState", &CheckPoint::checkPointState);
    fields.Optional("activationDistance", &CheckPoint::activationDistance);
    fields.Optional("meshRenderer", &CheckPoint::meshRenderer);
    fields.Optional("vfxCheckPoint", &CheckPoint::vfxCheckPoint);
    fields.Required("vfxComplete", &CheckPoint::vfxComplete);
    fields.Optional("wallBlockOn", &CheckPoint::wallBlockOn);
}

void CheckPoint::OnFirstFrame()
{
    // A mesh set in the data wins over the object's own. ProcessSave uses the result without a
    // test, so one of the two must exist.
    if (!meshRenderer)
        meshRenderer = Object().Find<engine::Mesh>();
}

void CheckPoint::OnFrame()
{
    if (checkPointState == CheckPointState::none &&
        glm::distance(Position(), TheCharacter().Position()) <= activationDistance)
        ProcessSave();
}

void CheckPoint::OnTriggerEntered(engine::Collider& other)
{
    if (checkPointState == CheckPointState::none && IsCharacter(other))
        ProcessSave();
}

void CheckPoint::SetInfo(int check_point_completed)
{
    // The saved index itself counts as completed: with 3 saved, IDs 0 to 3 are completed and 4 is
    // still open.
    checkPointState = ID <= check_point_completed ? CheckPointState::completed : CheckPointState::none;
    if (checkPointState == CheckPointState::completed)
        ShowCompletion();
}

void CheckPoint::ProcessSave()
{
    // The state changes and the profile is saved before any effect or advertisement, so those that
    // follow find the progress already recorded.
    SaveState();

    meshRenderer->OwnMaterial().color = engine::kRed;
    AudioManager::Instance()->PlaySfx(SoundName::SfxCheckPoint);
    ShowCompletion();
    UIManager::Instance()->CheckPointUi->SetInfo();
    if (wallBlockOn)
        wallBlockOn->SetActive(true);

    AdManager::Instance()->ShowInterstitialAds("check_point_completed");
    TrackAtCheckPoint(AnalyticsEvent::check_point_completed, ID);
    // The play time becomes part of the event's name: a playTime of 2 gives
    // check_point_completed_2, beside the plain event above.
    TrackAtCheckPoint(fmt::format("{0}_{1}", AnalyticsEvent::check_point_completed, Profile().playTime), ID);
}

void CheckPoint::SaveState()
{
    checkPointState = CheckPointState::completed;
    // CheckPointController uses this value as an index into its list, so the ID must match the
    // checkpoint's place there.
    Profile().checkPoint = ID;
    Profile().Save();
    EventManager::Instance().Raise(CheckPointCompleteEvent(ID));
}

void CheckPoint::ShowCompletion()
{
    if (vfxCheckPoint)
        engine::Scenes().Clone(*vfxCheckPoint, {.position = Position(), .rotation = engine::kNoRotation});
    vfxComplete->SetActive(true);
}
