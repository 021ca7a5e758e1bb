/*
 * Ties the C++ component classes of the game world to the text names under which level data refers
 * to them. One function does it all in a single pass, with one `AddComponent` call for each type,
 * grouped roughly by the folders of the headers above. It keeps no state of its own and hands
 * everything to the registry it is given.
 */
#include "game/world/WorldTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/world/boss/Boss.h"
#include "game/world/boss/BossAnimator.h"
#include "game/world/boss/BossSkills.h"
#include "game/world/boss/TriggerBoss.h"
#include "game/world/boss/WarningBase.h"
#include "game/world/boss/Zone6.h"
#include "game/world/bots/Bot.h"
#include "game/world/bots/BotAnimation.h"
#include "game/world/bots/BotHealth.h"
#include "game/world/bots/Bot_Cheif.h"
#include "game/world/bots/Bot_MPolice.h"
#include "game/world/doors/BreakProcess.h"
#include "game/world/doors/Door.h"
#include "game/world/doors/DoorAuto.h"
#include "game/world/doors/Doorknob.h"
#include "game/world/doors/GateMove.h"
#include "game/world/doors/HandleGate.h"
#include "game/world/doors/KeyDoor.h"
#include "game/world/doors/Ladders.h"
#include "game/world/hazards/AnimLava.h"
#include "game/world/hazards/FireBall.h"
#include "game/world/hazards/Glass.h"
#include "game/world/hazards/Laser.h"
#include "game/world/hazards/LoopTrap.h"
#include "game/world/hazards/Markers.h"
#include "game/world/hazards/Wind.h"
#include "game/world/hazards/WoodenTrap.h"
#include "game/world/projectiles/BulletProjectile.h"
#include "game/world/rooms/Buss.h"
#include "game/world/rooms/Hellicorp.h"
#include "game/world/rooms/Kitchen.h"
#include "game/world/rooms/RoomPolice.h"
#include "game/world/scenery/ClearOfCharacter.h"
#include "game/world/scenery/GenerateNavMesh.h"
#include "game/world/scenery/Hint.h"
#include "game/world/scenery/LightDistance.h"
#include "game/world/sensors/Boom.h"
#include "game/world/sensors/Box.h"
#include "game/world/sensors/ButtonDoor.h"
#include "game/world/sensors/ButtonDoorAuto.h"
#include "game/world/sensors/Cabinet.h"
#include "game/world/sensors/Chest.h"
#include "game/world/sensors/DoorKey.h"
#include "game/world/sensors/Door_scifi.h"
#include "game/world/sensors/EnemaStair.h"

// The name is a separate string that the compiler does not compare with the class. Renaming a
// class therefore leaves level data working as long as its string stays, while changing a string
// cuts off the data that uses it. A new component needs its header above and a line here.
void RegisterWorldTypes(engine::TypeRegistry& types)
{
    types.BeginModule("world");

    types.AddComponent<ButtonDoor>("ButtonDoor");
    types.AddComponent<ButtonDoorAuto>("ButtonDoorAuto");
    types.AddComponent<Cabinet>("Cabinet");
    // `DoorKey` and the `KeyDoor` further down are two different classes. Swapping their strings
    // would still compile, and level data would then get the wrong component.
    types.AddComponent<DoorKey>("DoorKey");
    types.AddComponent<Chest>("Chest");
    types.AddComponent<Door_scifi>("Door_scifi");
    types.AddComponent<EnemaStair>("EnemaStair");
    types.AddComponent<Boom>("Boom");
    types.AddComponent<Box>("Box");

    types.AddComponent<Door>("Door");
    // `PlayerWeapons::Attack` looks for this component on objects tagged "ObjBreak". One that has
    // the tag but no such component gets the swing and does not break.
    types.AddComponent<BreakProcess>("BreakProcess");
    // This type and `BreakBrick` have no header of their own name in the list above; they come in
    // through another one. `Gate`, `TriggerCloseDoor` and the three ladder types do the same.
    types.AddComponent<DoorBreak>("DoorBreak");
    types.AddComponent<BreakBrick>("BreakBrick");
    types.AddComponent<Doorknob>("Doorknob");
    types.AddComponent<Gate>("Gate");
    types.AddComponent<GateMove>("GateMove");
    types.AddComponent<HandleGate>("HandleGate");
    types.AddComponent<DoorAuto>("DoorAuto");
    types.AddComponent<TriggerCloseDoor>("TriggerCloseDoor");
    types.AddComponent<KeyDoor>("KeyDoor");
    types.AddComponent<LadderController>("LadderController");
    types.AddComponent<LadderSwitch>("LadderSwitch");
    types.AddComponent<VerticalLadder>("VerticalLadder");

    types.AddComponent<LoopTrap>("LoopTrap");
    types.AddComponent<SpawnFireBall>("SpawnFireBall");
    types.AddComponent<FireBall>("FireBall");
    types.AddComponent<Laser>("Laser");
    types.AddComponent<RotateLaser>("RotateLaser");
    types.AddComponent<TrapCanNotSkip>("TrapCanNotSkip");
    types.AddComponent<Wind>("Wind");
    types.AddComponent<WoodenTrap>("WoodenTrap");
    types.AddComponent<Glass>("Glass");
    // The class lives in a namespace, but its registered name leaves that out, so level data says
    // plain "AnimLava".
    types.AddComponent<tarnvault::AnimLava>("AnimLava");

    types.AddComponent<GenerateNavMesh>("GenerateNavMesh");
    types.AddComponent<ClearOfCharacter>("ClearOfCharacter");
    types.AddComponent<Hint>("Hint");
    types.AddComponent<LightDistance>("LightDistance");

    types.AddComponent<RoomPolice>("RoomPolice");
    types.AddComponent<Kitchen>("Kitchen");
    // Grouped with the rooms in spite of the door in its name.
    types.AddComponent<DoorActionBot>("DoorActionBot");
    types.AddComponent<Buss>("Buss");
    types.AddComponent<Hellicorp>("Hellicorp");

    types.AddComponent<Bot>("Bot");
    types.AddComponent<Bot_Cheif>("Bot_Cheif");
    types.AddComponent<Bot_MPolice>("Bot_MPolice");
    types.AddComponent<BotAnimation>("BotAnimation");
    types.AddComponent<BotHealth>("BotHealth");

    // `Boss::Describe` requires references to a `BossAnimator` and a `BossSkills`, so the three
    // registrations belong together: level data that can name a boss must be able to name those
    // two as well.
    types.AddComponent<Boss>("Boss");
    types.AddComponent<BossAnimator>("BossAnimator");
    types.AddComponent<BossSkills>("BossSkills");
    types.AddComponent<RobotBoss>("RobotBoss");
    types.AddComponent<TriggerBoss>("TriggerBoss");
    types.AddComponent<Zone6>("Zone6");
    types.AddComponent<WarningBase>("WarningBase");
    types.AddComponent<WarningLine>("WarningLine");

    types.AddComponent<BulletProjectile>("BulletProjectile");
    types.AddComponent<BazookaProjectile>("BazookaProjectile");
}
