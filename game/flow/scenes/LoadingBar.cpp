#include "game/flow/scenes/LoadingBar.h"

#include "engine/canvas/Slider.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/Fields.h"
#include "engine/device/Clock.h"
#include "engine/graphics/Material.h"
#include "engine/scene/World.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/scenes/SceneIndex.h"
#include "services/ads/AdManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "services/tracking/TrackingManager.h"

namespace {

constexpr float kPatienceSeconds = 10; ///< For both services together.
constexpr float kLingerSeconds = 2;
constexpr const char* kCourseFolder = "course";

} // namespace

void LoadingBar::Describe(engine::Fields<LoadingBar>& fields)
{
    fields.Required("slider", &LoadingBar::slider);
    fields.Optional("timeToLoad", &LoadingBar::timeToLoad);
}

void LoadingBar::OnFirstFrame()
{
    StartRoutine(Load());
}

void LoadingBar::OnFrame()
{
    time_count += engine::Time().FrameTime();
}

engine::Routine LoadingBar::Load()
{
    engine::TweenValue(*slider, 1, timeToLoad);

    const auto remote = RemoteConfigManager::Instance();
    time_count = 0;
    while (!remote->isFetchSuccess && time_count <= kPatienceSeconds)
        co_await engine::NextFrame();
    TrackingManager::TrackUserProperty("is_developer", "true");
    GameManager::Instance()->GameConfig->GetRemoteConfig();

    // Read ahead, the course's files and the textures of its materials cost its first frame nothing: the
    // files are parsed on other threads from now on, and the textures painted while the bar lingers.
    engine::Assets().ReadAhead(kCourseFolder);

    const auto admanager = AdManager::Instance();
    while (!admanager->IsAppOpenAdsLoaded() && time_count <= kPatienceSeconds)
        co_await engine::NextFrame();
    admanager->ShowAppOpenAds("none");

    engine::Assets().LoadEvery<engine::Material>();

    // The course is built a piece a frame while the bar lingers, so that entering it is quick.
    engine::Scenes().BuildAhead(kCourseScene);
    co_await engine::Seconds(kLingerSeconds);
    engine::Scenes().LoadScene(kCourseScene);
}
