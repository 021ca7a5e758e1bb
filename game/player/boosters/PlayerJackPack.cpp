/*
 * Switches the character's isFlying flag from button presses and shows the flame to match.
 * PlayerMove reads the same flag each tick and lifts the body while it is set.
 */
#include "game/player/boosters/PlayerJackPack.h"

#include "engine/data/Fields.h"
#include "game/flow/managers/UIManager.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/player/hud/TouchField.h"

void PlayerJackPack::Describe(engine::Fields<PlayerJackPack>& fields)
{
    fields.Required("eff", &PlayerJackPack::eff);
    fields.Operation("OnButtonDown", &PlayerJackPack::OnButtonDown);
    fields.Operation("OnButtonUp", &PlayerJackPack::OnButtonUp);
}

void PlayerJackPack::OnFirstFrame()
{
    player = Object().Find<Player>();
    player->isFlying = false;
}

void PlayerJackPack::OnFrame()
{
    // The flag is polled because other classes clear it too, for example when a booster runs out.
    eff->SetActive(player->isFlying);
}

void PlayerJackPack::OnButtonDown()
{
    player->isFlying = true;
}

void PlayerJackPack::OnButtonUp()
{
    player->isFlying = false;
}

void btnJetPack::OnPointerDown(const engine::PointerEvent& event)
{
    TheCharacter().isFlying = true;
    UIManager::Instance()->TouchField->OnPointerDown(event);
}

void btnJetPack::OnPointerUp(const engine::PointerEvent& event)
{
    TheCharacter().isFlying = false;
    // The release is passed on as the press was, so that the touch field also sees the drag end.
    UIManager::Instance()->TouchField->OnPointerUp(event);
}
