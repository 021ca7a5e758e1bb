#pragma once

#include "game/Packages.h"

namespace engine {
class Button;
}

class BootsController;
class BtnBooster;
class CheckPointController;
class CoinUi;
class Doorknob;
class ItemShopController;
class LadderController;
class LadderSwitch;
class Player;
class PlayerBooster;
class PlayerHealth;
class PlayerWeapons;
class TimeMap;
class ToolsCheat;

/// The course's well-known objects, so that nobody has to search the scene. What the level data leaves
/// empty is looked up on waking, except `jackPack`, `btnBooster`, `btnJackPack` and `doorKnob`.
class RfHolder final : public Singleton<RfHolder> {
public:
    static void Describe(engine::Fields<RfHolder>& fields);

    engine::Ref<Player> player;
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<engine::SceneObject> jackPack;
    engine::Ref<CheckPointController> checkPointController;
    engine::Ref<BtnBooster> btnBooster;
    engine::Ref<CheckPointController> checkPoint;
    engine::Ref<engine::Button> btnJackPack;
    engine::Ref<ToolsCheat> toolsCheat;
    engine::Ref<PlayerWeapons> playerWeapons;
    engine::Ref<Doorknob> doorKnob;
    engine::Ref<PlayerBooster> playerBooster;
    engine::Ref<BootsController> bootsController;
    engine::Ref<CoinUi> coinUi;
    engine::Ref<ItemShopController> itemShopController;
    engine::Ref<LadderSwitch> ladderSwitch;
    engine::Ref<LadderController> ladderController;
    engine::Ref<TimeMap> timeMap;

private:
    void Init() override;
};
