/*
 * Ties the character's parts together over a life. OnWake fills in missing parts and OnFirstFrame
 * starts the first life through SetInfo. Death comes either from Damageable running out of hit
 * points or from a direct call to Die, which plays the death, opens the screen for the given popup
 * and hides the buttons. Revive and SetInfo both end that state by way of Retry, which clears the
 * flags.
 */
#include "game/player/Player.h"

#include "engine/canvas/Joystick.h"
#include "engine/data/Fields.h"
#include "engine/physics/RigidBody.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/PlayerProfile.h"
#include "game/flow/managers/UIManager.h"
#include "game/flow/screens/CanNotSkipPanel.h"
#include "game/flow/screens/CheckPointSkipUi.h"
#include "game/flow/screens/ReviveUi.h"
#include "game/player/Damageable.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMove.h"
#include "game/player/boosters/PlayerBooster.h"
#include "game/player/boosters/PlayerJackPack.h"
#include "game/player/camera/FollowPlayer.h"
#include "game/player/hud/ButtonController.h"
#include "game/player/weapons/PlayerRobot.h"
#include "game/player/weapons/PlayerWeapons.h"

namespace {

// Keeps a part that is already assigned and searches the object only for an empty one.
template <class T>
void FindIfEmpty(engine::Ref<T>& part, const engine::SceneObject& object)
{
    if (!part)
        part = object.Find<T>();
}

// None and Lose open no screen here. The cases are listed without a default, so a compiler can
// warn when a new PopupType is not handled.
void OpenDeathScreen(UIManager& screens, PopupType popupType)
{
    switch (popupType) {
    case PopupType::NoSkip: screens.CanNotSkipPanel->SetInfo(); break;
    case PopupType::Skip: screens.CheckPointSkipUi->SetInfo(); break;
    case PopupType::Revive: screens.ReviveUi->SetInfo(); break;
    case PopupType::None:
    case PopupType::Lose: break;
    }
}

} // namespace

void Player::Describe(engine::Fields<Player>& fields)
{
    fields.Required("Joystick", &Player::Joystick);
    fields.Optional("PlayerSkinType", &Player::PlayerSkinType);
    fields.Required("speed", &Player::speed);
    fields.Required("jumpForce", &Player::jumpForce);
    fields.Required("climbSpeed", &Player::climbSpeed);
    fields.Required("flySpeed", &Player::flySpeed);
    fields.Required("stepHeight", &Player::stepHeight);
    fields.Required("stepSmooth", &Player::stepSmooth);
    fields.Optional("upwardForce", &Player::upwardForce);
    fields.Optional("rb", &Player::rb);
    fields.Required("pointLookAt", &Player::pointLookAt);
    fields.Required("playerTrans", &Player::playerTrans);
    fields.Required("playerAnimator", &Player::playerAnimator);
    fields.Optional("playerHealth", &Player::playerHealth);
    fields.Optional("playerBooster", &Player::playerBooster);
    fields.Optional("playerMove", &Player::playerMove);
    fields.Optional("playerJackPack", &Player::playerJackPack);
    fields.Required("playerWeapons", &Player::playerWeapons);
    fields.Required("PlayerRobot", &Player::PlayerRobot);
    fields.Required("Damageable", &Player::Damageable);
    fields.Required("DamageDealer", &Player::DamageDealer);
    fields.Operation("Retry", &Player::Retry);
}

void Player::OnWake()
{
    // These five parts may be left out of the scene data; they are looked up before SetInfo uses
    // them on the first frame.
    FindIfEmpty(playerMove, Object());
    FindIfEmpty(rb, Object());
    FindIfEmpty(playerHealth, Object());
    FindIfEmpty(playerBooster, Object());
    FindIfEmpty(playerJackPack, Object());
}

void Player::OnFirstFrame()
{
    // The robot belongs to one boss fight, whose area hands out the spoon when the fight ends. A save made
    // as the robot starts on foot with the spoon: elsewhere the robot's controls, with no jump, would
    // strand the character.
    PlayerProfile& profile = Profile();
    if (profile.weapon == static_cast<int>(WeaponType::Robot))
        profile.weapon = static_cast<int>(WeaponType::Spoon);
    SetInfo();
}

void Player::OnFrame()
{
    // Sent every frame, so code that picks up or drops a box only has to set CarryItemType.
    playerAnimator->Carry(CarryItemType);
}

// Goes further than Revive: it also empties the bullets, drops the Damageable shield, and sets up
// the boosters, weapon, camera and buttons again.
void Player::SetInfo()
{
    bulletCount = 0;
    Retry();
    playerAnimator->SetIDle();
    playerBooster->SetInfo();
    playerWeapons->SetWeapon();
    Damageable->SetInfo();
    // SetInfo may run again for a later life. The flag keeps the handler from being added twice to
    // the same signal.
    if (!std::exchange(hearsOwnDeath, true))
        Damageable->acDie.Add(*this, [this] { Die(PopupType::Revive); });
    FollowPlayer::Instance()->SetTarget(pointLookAt);
    UIManager::Instance()->ButtonController->Reset();
}

void Player::Die(PopupType popupType)
{
    // Several causes can strike in the same moment; the first decides the popup, and the rest play
    // no sound and open no screen.
    if (isDie)
        return;
    isCannotMove = false;
    isDie = true;
    AudioManager::Instance()->PlaySfx(SoundName::SfxDeath);
    playerAnimator->Die();

    UIManager& screens = *UIManager::Instance();
    OpenDeathScreen(screens, popupType);
    // Comes after the screen is opened, since ReviveUi's SetInfo also acts on these buttons by
    // calling Close on them.
    screens.ButtonController->Hide();
}

void Player::Revive()
{
    // A direct call to Die leaves the hit points as they were, while damage leaves them at 0 or
    // less; this fills them in both cases and updates the health bar.
    Damageable->Revive();
    playerAnimator->SetIDle();
    Retry();
}

// Clears the two flags only. Hit points stay as they are, so a caller that needs them full goes
// through Revive or SetInfo.
void Player::Retry()
{
    isCannotMove = false;
    isDie = false;
}
