/*
 * Registers the character's components with the type registry under text names, grouped as body,
 * weapons, boosters, HUD and cameras. Each string spells its class name letter for letter, odd
 * spellings and lower-case initials included. Renaming a class changes the template argument but
 * not the literal, so the two have to be kept in step by hand.
 */
#include "game/player/PlayerTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/player/Damageable.h"
#include "game/player/DropShadow.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerMove.h"
#include "game/player/boosters/BtnBooster.h"
#include "game/player/boosters/DirectBoosters.h"
#include "game/player/boosters/PlayerBooster.h"
#include "game/player/boosters/PlayerJackPack.h"
#include "game/player/boosters/TimeCD.h"
#include "game/player/camera/CameraCollider.h"
#include "game/player/camera/CameraController.h"
#include "game/player/camera/CameraStops.h"
#include "game/player/camera/Cinetouch.h"
#include "game/player/camera/ClearSight.h"
#include "game/player/camera/FollowPlayer.h"
#include "game/player/hud/ButtonController.h"
#include "game/player/hud/FireButtons.h"
#include "game/player/hud/TouchField.h"
#include "game/player/weapons/Bullet.h"
#include "game/player/weapons/Pickups.h"
#include "game/player/weapons/PlayerRobot.h"
#include "game/player/weapons/PlayerWeapons.h"

void RegisterPlayerTypes(engine::TypeRegistry& types)
{
    // The module is opened before the first component is added, so a new component goes somewhere
    // after this call.
    types.BeginModule("player");

    types.AddComponent<Player>("Player");
    types.AddComponent<PlayerMove>("PlayerMove");
    types.AddComponent<PlayerAnimator>("PlayerAnimator");
    types.AddComponent<AnimationEvent>("AnimationEvent");
    types.AddComponent<PlayerHealth>("PlayerHealth");
    types.AddComponent<Damageable>("Damageable");
    types.AddComponent<DamageDealer>("DamageDealer");
    types.AddComponent<DropShadow>("DropShadow");
    types.AddComponent<BootsController>("BootsController");

    types.AddComponent<PlayerWeapons>("PlayerWeapons");
    types.AddComponent<PlayerRobot>("PlayerRobot");
    types.AddComponent<Weapon>("Weapon");
    types.AddComponent<Ammobox>("Ammobox");
    types.AddComponent<Bullet>("Bullet");

    // Two separate routes to a booster are registered here. BtnBooster, TimeCD and PlayerBooster
    // work together through BoosterEvent, while JackPackBoost, JetPack and DoubleJumpBoost bypass
    // that event.
    types.AddComponent<PlayerBooster>("PlayerBooster");
    types.AddComponent<PlayerJackPack>("PlayerJackPack");
    types.AddComponent<BtnBooster>("BtnBooster");
    types.AddComponent<TimeCD>("TimeCD");
    // The lower-case name is a class of its own, the fly button, which shares a header with
    // PlayerJackPack.
    types.AddComponent<btnJetPack>("btnJetPack");
    types.AddComponent<JackPackBoost>("JackPackBoost");
    types.AddComponent<JetPack>("JetPack");
    types.AddComponent<DoubleJumpBoost>("DoubleJumpBoost");
    types.AddComponent<ShieldBoost>("ShieldBoost");

    types.AddComponent<ButtonController>("ButtonController");
    types.AddComponent<BtnShoot>("BtnShoot");
    types.AddComponent<BtnCountDown>("BtnCountDown");
    types.AddComponent<TouchField>("TouchField");

    types.AddComponent<FollowPlayer>("FollowPlayer");
    types.AddComponent<CameraCollider>("CameraCollider");
    types.AddComponent<Cinetouch>("Cinetouch");
    types.AddComponent<CameraController>("CameraController");
    types.AddComponent<CameraStops>("CameraStops");
    types.AddComponent<ClearSight>("ClearSight");
    // CameraTouch has an empty body and is declared in CameraController's header, so no include
    // bears its name.
    types.AddComponent<CameraTouch>("CameraTouch");
}
