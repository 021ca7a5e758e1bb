/*
 * Gathers references to the course's main objects in one singleton, which screens and other code
 * read instead of searching. References come from the level data first; Init then fills most of
 * the empty ones by searching the scene for an object of the matching type. A reference that is
 * already set is never replaced.
 */
#include "game/flow/managers/RfHolder.h"

#include "engine/canvas/Button.h"
#include "engine/data/Fields.h"
#include "engine/scene/World.h"
#include "game/flow/checkpoints/CheckPointController.h"
#include "game/flow/debug/ToolsCheat.h"
#include "game/flow/hud/TimeMap.h"
#include "game/flow/shop/CoinUi.h"
#include "game/flow/shop/ItemShopController.h"
#include "game/player/Player.h"
#include "game/player/PlayerHealth.h"
#include "game/player/boosters/BtnBooster.h"
#include "game/player/boosters/PlayerBooster.h"
#include "game/player/weapons/PlayerWeapons.h"
#include "game/world/doors/Doorknob.h"
#include "game/world/doors/Ladders.h"

namespace {

/// Zones start out inactive, so the search takes in inactive objects.
template <class... T>
void FillIfEmpty(engine::Ref<T>&... references)
{
    ((references = references ? references : engine::Scenes().Find<T>(engine::Among::All)), ...);
}

} // namespace

void RfHolder::Describe(engine::Fields<RfHolder>& fields)
{
    fields.Optional("player", &RfHolder::player);
    fields.Optional("playerHealth", &RfHolder::playerHealth);
    // May stay empty, since Init does not look it up. Its type is a plain scene object, so a
    // search by type could not tell it from the others.
    fields.Optional("jackPack", &RfHolder::jackPack);
    fields.Optional("checkPointController", &RfHolder::checkPointController);
    fields.Optional("btnBooster", &RfHolder::btnBooster);
    fields.Optional("checkPoint", &RfHolder::checkPoint);
    fields.Optional("btnJackPack", &RfHolder::btnJackPack);
    fields.Optional("toolsCheat", &RfHolder::toolsCheat);
    fields.Optional("playerWeapons", &RfHolder::playerWeapons);
    // The one required entry: Init has no fallback for it, and LoseUi dereferences it on each
    // replay.
    fields.Required("doorKnob", &RfHolder::doorKnob);
    fields.Optional("playerBooster", &RfHolder::playerBooster);
    fields.Optional("bootsController", &RfHolder::bootsController);
    fields.Optional("coinUi", &RfHolder::coinUi);
    fields.Optional("itemShopController", &RfHolder::itemShopController);
    fields.Optional("ladderSwitch", &RfHolder::ladderSwitch);
    fields.Optional("ladderController", &RfHolder::ladderController);
    fields.Optional("timeMap", &RfHolder::timeMap);
}

void RfHolder::Init()
{
    // The type of each member decides what is searched for. `checkPointController` and
    // `checkPoint` share a type, so when both are empty the same search runs for each.
    FillIfEmpty(player, checkPointController, playerHealth, checkPoint, toolsCheat, playerWeapons,
                playerBooster, bootsController, coinUi, itemShopController, ladderSwitch, ladderController,
                timeMap);
}
