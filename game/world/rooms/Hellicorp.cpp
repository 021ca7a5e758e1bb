/*
 * Ends the game when the character enters the trigger. The button controller is closed, camfollow
 * is switched on, the character is hidden, and the helicopter flies to its final pose. The win
 * screen is set up only when that flight is over.
 */
#include "game/world/rooms/Hellicorp.h"

#include "engine/data/Fields.h"
#include "engine/device/Log.h"
#include "engine/physics/Collider.h"
#include "game/flow/managers/UIManager.h"
#include "game/flow/screens/WinUi.h"
#include "game/player/Character.h"
#include "game/player/hud/ButtonController.h"

namespace {

constexpr float kFlightSeconds = 5;

} // namespace

void Hellicorp::Describe(engine::Fields<Hellicorp>& fields)
{
    fields.Required("euler1", &Hellicorp::euler1);
    fields.Required("localPos1", &Hellicorp::localPos1);
    fields.Required("camfollow", &Hellicorp::camfollow);
}

void Hellicorp::OnTriggerEntered(engine::Collider& other)
{
    if (!IsCharacter(other))
        return;

    UIManager::Instance()->ButtonController->Close();
    camfollow->SetActive(true);
    other.Object().SetActive(false);
    MoveEndGame();
}

void Hellicorp::MoveEndGame()
{
    // The turn and the move run side by side for the same 5 seconds, so one completion callback,
    // on the move, is enough for both.
    engine::TweenLocalAngles(Object(), euler1, kFlightSeconds);
    engine::TweenLocalPosition(Object(), localPos1, kFlightSeconds).OnComplete(*this, [] {
        UIManager::Instance()->WinUi->SetInfo();
        engine::LogInfo("Win");
    });
}
