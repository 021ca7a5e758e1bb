/*
 * Works out afresh in every frame which controls show, from the weapon in hand, the item picked up
 * and whether the jetpack booster is in use. Nothing is remembered between frames, so whatever
 * else switches one of these objects on or off is overruled at the next OnFrame. Presses are
 * handed on: a jump to the character's movement, the shop and the settings to their screens in the
 * UIManager.
 */
#include "game/player/hud/ButtonController.h"

#include "engine/data/Fields.h"
#include "game/flow/hud/UIHPBoss.h"
#include "game/flow/managers/UIManager.h"
#include "game/flow/screens/SettingSoundUi.h"
#include "game/flow/shop/ShopUi.h"
#include "game/player/Character.h"
#include "game/player/Player.h"
#include "game/player/PlayerMove.h"
#include "game/player/boosters/BtnBooster.h"
#include "game/player/hud/FireButtons.h"

void ButtonController::Describe(engine::Fields<ButtonController>& fields)
{
    fields.Base<BaseUI>();
    fields.Required("UihpBoss", &ButtonController::UihpBoss);
    fields.Required("btnShootFruit", &ButtonController::btnShootFruit);
    fields.Required("btnShootRoket", &ButtonController::btnShootRoket);
    fields.Required("btnJetPack", &ButtonController::btnJetPack);
    fields.Required("btnBossterJetPack", &ButtonController::btnBossterJetPack);
    fields.Required("btnBazoka", &ButtonController::btnBazoka);
    fields.Required("btnBossBazoka", &ButtonController::btnBossBazoka);
    fields.Required("btnBossSixGun", &ButtonController::btnBossSixGun);
    fields.Required("btJump", &ButtonController::btJump);
    fields.Required("iconKey", &ButtonController::iconKey);
    fields.Required("iconWeapon", &ButtonController::iconWeapon);
    fields.Required("center", &ButtonController::center);
    fields.Required("btnBoosters", &ButtonController::btnBoosters);
    // The size must be at least 2, as OnFrame indexes the list without a bounds check.
    fields.Check("btnBoosters needs the jetpack's button and the shield's",
                 [](const ButtonController& self) { return self.btnBoosters.size() > kShieldButton; });
    fields.Operation("Jump", &ButtonController::Jump);
    fields.Operation("Shop", &ButtonController::Shop);
    fields.Operation("Setting", &ButtonController::Setting);
}

void ButtonController::OnFirstFrame()
{
    // Looked up once and kept for OnFrame, whereas Jump asks for the character at each press.
    _player = TheCharacter();
}

void ButtonController::OnFrame()
{
    const WeaponType weapon = _player->WeaponType;
    const bool isRobot = weapon == WeaponType::Robot;
    // The fly button needs a running booster, and a robot hides it even then. For a robot the jump
    // and booster buttons go too, and its rocket button, gun button and crosshair appear.
    btnJetPack->SetActive(btnBoosters[kJetpackButton]->use && !isRobot);
    btJump->SetActive(!isRobot);
    btnBazoka->SetActive(weapon == WeaponType::BazookaFruit);
    iconKey->SetActive(_player->PickUpItemType == PickUpItemType::Key);
    iconWeapon->SetActive(weapon == WeaponType::Spoon);
    center->SetActive(IsBazooka(weapon) || isRobot);
    btnShootRoket->Object().SetActive(weapon == WeaponType::BazookaRoket);
    btnBossBazoka->SetActive(isRobot);
    btnBossSixGun->SetActive(isRobot);
    btnBossterJetPack->SetActive(!isRobot);
}

void ButtonController::Reset()
{
    for (const auto& button : btnBoosters)
        button->SetInfo();
    // Hidden here at once, without waiting for the next OnFrame, which decides again from the
    // booster's use flag.
    btnJetPack->SetActive(false);
}

void ButtonController::Jump()
{
    TheCharacter().playerMove->Jump();
}

void ButtonController::Shop()
{
    UIManager::Instance()->ShopUi->SetInfo();
}

void ButtonController::Setting()
{
    UIManager::Instance()->SettingSoundUi->SetInfo();
}
