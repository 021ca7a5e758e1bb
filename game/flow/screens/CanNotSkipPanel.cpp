/*
 * Sends the character back to the start of the course after a death. SetInfo opens the panel, and
 * its button runs Win, which moves and revives the character, announces the checkpoint and sets up
 * the controls again.
 */
#include "game/flow/screens/CanNotSkipPanel.h"

#include "core/events/EventManager.h"
#include "engine/canvas/Button.h"
#include "engine/data/Fields.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/checkpoints/CheckPoint.h"
#include "game/flow/checkpoints/CheckPointController.h"
#include "game/flow/events/GameEvents.h"
#include "game/flow/managers/RfHolder.h"
#include "game/flow/managers/UIManager.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/player/hud/ButtonController.h"

void CanNotSkipPanel::Describe(engine::Fields<CanNotSkipPanel>& fields)
{
    fields.Base<BaseUI>();
    fields.Optional("isTrigger", &CanNotSkipPanel::isTrigger);
    fields.Required("btnNoTks", &CanNotSkipPanel::btnNoTks);
}

void CanNotSkipPanel::OnFirstFrame()
{
    btnNoTks->onClick.Add(*this, [this] { Win(); });
}

void CanNotSkipPanel::SetInfo()
{
    if (!isTrigger)
        Show();
}

void CanNotSkipPanel::Win()
{
    // Taps as the panel fades find it hidden already.
    if (!IsVisible())
        return;
    PlayClick();
    Hide();

    // The list must hold at least one checkpoint, as `at` throws on an empty one.
    const CheckPoint& first = *RfHolder::Instance()->checkPointController->listCheckPoint.at(0);
    Player& player = TheCharacter();
    player.SetPosition(first.Position());
    player.Revive();
    // Listeners hear of the first checkpoint by its ID, while the profile's number is not touched
    // here.
    EventManager::Instance().Raise(CheckPointCompleteEvent(first.ID));
    UIManager::Instance()->ButtonController->SetInfo();
}

void CanNotSkipPanel::Close()
{
    // Unlike Win, this leaves the character where it is and does not revive it.
    Hide();
}
