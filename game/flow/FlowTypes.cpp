/*
 * Makes the flow classes known to the engine's type registry under fixed names. One call opens the
 * module "flow" and then adds the assets, each with a name and a path, and the components, each
 * with a name alone. The names are literals written by hand, so renaming a class does not change
 * the name it is registered under. A new type needs its header included above and a line of its
 * own below.
 */
#include "game/flow/FlowTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/flow/Placeholders.h"
#include "game/flow/audio/AudioManager.h"
#include "game/flow/audio/TriggerSoound.h"
#include "game/flow/audio/UiSettingMusic.h"
#include "game/flow/checkpoints/CheckPoint.h"
#include "game/flow/checkpoints/CheckPointController.h"
#include "game/flow/checkpoints/CourseTriggers.h"
#include "game/flow/checkpoints/MapController.h"
#include "game/flow/debug/DebugConsole.h"
#include "game/flow/debug/ToolsCheat.h"
#include "game/flow/hud/ClearOfBoss.h"
#include "game/flow/hud/EventTutorial.h"
#include "game/flow/hud/NotificationPanel.h"
#include "game/flow/hud/TimeMap.h"
#include "game/flow/hud/UIHPBoss.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/managers/RfHolder.h"
#include "game/flow/managers/UIManager.h"
#include "game/flow/scenes/HomePanel.h"
#include "game/flow/scenes/LoadingBar.h"
#include "game/flow/scenes/ReloadScene.h"
#include "game/flow/screens/CanNotSkipPanel.h"
#include "game/flow/screens/CheckPointSkipUi.h"
#include "game/flow/screens/CheckPointUi.h"
#include "game/flow/screens/LoseUi.h"
#include "game/flow/screens/RatingPanel.h"
#include "game/flow/screens/ReviveUi.h"
#include "game/flow/screens/SettingSoundUi.h"
#include "game/flow/screens/WifiUi.h"
#include "game/flow/screens/WinUi.h"
#include "game/flow/shop/CoinUi.h"
#include "game/flow/shop/ItemShop.h"
#include "game/flow/shop/ItemShopController.h"
#include "game/flow/shop/ShopAssets.h"
#include "game/flow/shop/ShopUi.h"

void RegisterFlowTypes(engine::TypeRegistry& types)
{
    types.BeginModule("flow");

    types.AddAsset<GameConfig>("GameConfig", "config/game");
    // This is a global class, not the namespace Pool inside Zorvik::Core::Runtime.
    types.AddAsset<Pool>("Pool", "config/pool");
    types.AddAsset<CoinData>("CoinData", "config/coins");
    types.AddAsset<ShopData>("ShopData", "config/shop");

    types.AddComponent<GameManager>("GameManager");
    // The same text stands in AudioManager::kSingleton. The two literals are separate, so a change
    // to one does not reach the other.
    types.AddComponent<AudioManager>("AudioManager");
    types.AddComponent<RfHolder>("RfHolder");
    types.AddComponent<UIManager>("UIManager");

    types.AddComponent<LoadingBar>("LoadingBar");
    types.AddComponent<ReloadScene>("ReloadScene");
    types.AddComponent<HomePanel>("HomePanel");

    types.AddComponent<CheckPoint>("CheckPoint");
    types.AddComponent<CheckPointController>("CheckPointController");
    // No header above carries the name of CheckPointWin, and the same goes for BoxMap, WifiChecker
    // and TestDebug. They come in through other includes, so an include that seems to match no
    // line may still be needed.
    types.AddComponent<CheckPointWin>("CheckPointWin");
    types.AddComponent<BoxMap>("BoxMap");
    types.AddComponent<MapController>("MapController");
    // The unusual spelling is the same in the class and in the text, but nothing ties them
    // together: correcting the class alone would leave the registered name as it is.
    types.AddComponent<TriggerSoound>("TriggerSoound");

    types.AddComponent<CheckPointUi>("CheckPointUi");
    types.AddComponent<ReviveUi>("ReviveUi");
    types.AddComponent<CheckPointSkipUi>("CheckPointSkipUi");
    types.AddComponent<CanNotSkipPanel>("CanNotSkipPanel");
    types.AddComponent<LoseUi>("LoseUi");
    types.AddComponent<WinUi>("WinUi");
    types.AddComponent<RatingPanel>("RatingPanel");
    types.AddComponent<SettingSoundUi>("SettingSoundUi");
    // The one component here that lives in a namespace; it is registered under its bare name.
    types.AddComponent<tarnvault::UiSettingMusic>("UiSettingMusic");
    types.AddComponent<WifiUi>("WifiUi");
    types.AddComponent<WifiChecker>("WifiChecker");

    types.AddComponent<ShopUi>("ShopUi");
    types.AddComponent<ItemShop>("ItemShop");
    types.AddComponent<ItemShopController>("ItemShopController");
    types.AddComponent<CoinUi>("CoinUi");

    types.AddComponent<TimeMap>("TimeMap");
    types.AddComponent<ClearOfBoss>("ClearOfBoss");
    types.AddComponent<NotificationPanel>("NotificationPanel");
    types.AddComponent<UIHPBoss>("UIHPBoss");
    types.AddComponent<EventTutorial>("EventTutorial");

    // These are registered in every run; nothing here looks at LaunchOptions::debug.
    types.AddComponent<DebugConsole>("DebugConsole");
    types.AddComponent<ToolsCheat>("ToolsCheat");
    types.AddComponent<TestDebug>("TestDebug");

    // The last five have empty bodies, yet need their lines here like the others, because level
    // data may mark an object with them.
    types.AddComponent<BotData>("BotData");
    types.AddComponent<PlayerData>("PlayerData");
    types.AddComponent<RemoteConfigParameter>("RemoteConfigParameter");
    types.AddComponent<SetUpMap>("SetUpMap");
    types.AddComponent<Vfx>("Vfx");
}
