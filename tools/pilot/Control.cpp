#include "tools/pilot/Control.h"

#include "engine/Engine.h"
#include "engine/canvas/Screen.h"
#include "engine/scene/World.h"
#include "sdk/local/LocalServices.h"
#include "tools/pilot/Hands.h"

using namespace engine;

SceneObject& Control::Object()
{
    if (!object)
        object = Scenes().FindObject(name);
    if (!object)
        throw std::runtime_error("the scene has no control named " + name);
    return *object;
}

bool Control::IsReachable()
{
    return Hands::CanReach(Object());
}

bool Control::IsReady()
{
    const auto corner = IsReachable() ? std::optional(ScreenRectOf(Object()).min) : std::nullopt;
    const auto before = std::exchange(lastCorner, corner);
    return corner && before && glm::distance(*corner, *before) < 0.01f;
}

void CloseAdvertisementWhenOver()
{
    if (The<sdk::LocalServices>().Ads().Card().IsCountdownOver())
        Hands::Tap(Control("AdClose").Object());
}
