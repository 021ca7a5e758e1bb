#include "game/flow/scenes/ReloadScene.h"

#include "engine/device/Clock.h"
#include "engine/scene/World.h"
#include "game/flow/managers/GameManager.h"
#include "game/flow/scenes/SceneIndex.h"

namespace {

constexpr int kLaterPlayThrough = 2;
constexpr float kLingerSeconds = 3;

} // namespace

void ReloadScene::OnFirstFrame()
{
    // A screen may have paused play in the course's last moment, and it is gone now.
    engine::Time().SetScale(1);
    StartRoutine(Restart());
}

engine::Routine ReloadScene::Restart()
{
    Profile().Reset();
    Profile().playTime = kLaterPlayThrough;
    // The course is built a piece a frame while this screen lingers, so that entering it is quick.
    engine::Scenes().BuildAhead(kCourseScene);
    co_await engine::Seconds(kLingerSeconds);
    engine::Scenes().LoadScene(kCourseScene);
}
