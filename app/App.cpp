#include "app/App.h"

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/TypeRegistry.h"
#include "engine/device/Application.h"
#include "engine/device/SettingsStore.h"
#include "engine/math/RandomGenerator.h"
#include "engine/scene/World.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/LaunchOptions.h"
#include "game/player/PlayerTypes.h"
#include "game/world/WorldTypes.h"
#include "sdk/local/LocalServices.h"
#include "services/ServiceTypes.h"
#include "ui/UiTypes.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

void RegisterTypes(engine::TypeRegistry& types)
{
    engine::RegisterEngineTypes(types);
    RegisterCoreTypes(types);
    RegisterUiTypes(types);
    RegisterServiceTypes(types);
    RegisterFlowTypes(types);
    RegisterPlayerTypes(types);
    RegisterWorldTypes(types);
}

} // namespace

App::App(const AppOptions& options)
{
#ifdef __GLIBC__
    // With a heap for each thread, what the loading threads free would be lost to the rest of the game.
    mallopt(M_ARENA_MAX, 1);
#endif
    RegisterTypes(engine::Types());
    engine::Random().Seed(options.seed);
    Get<LaunchOptions>().debug = options.debug;

    auto& assets = Make<engine::AssetLibrary>(options.assetFolders);
    // The first scene is built of templates, which can be parsed while the window and the driver start.
    if (options.startsGame)
        assets.ReadAhead("templates");
    const auto& device = Make<engine::Application>(options.deviceFile.empty()
                                                       ? assets.Read<engine::DeviceProfile>("device.yaml")
                                                       : engine::DeviceProfile::Load(options.deviceFile));
    Make<engine::SettingsStore>(*this, options.dataFolder + "/settings.json");
    Make<sdk::LocalServices>(*this, options.dataFolder, device.Profile());
    if (options.startsGame)
        engine::Scenes().LoadScene(0);
}
