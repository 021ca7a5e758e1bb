#include "tools/pilot/Control.h"

#include "engine/Engine.h"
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
    constexpr int kFramesToSettle = 30;
    framesInReach = IsReachable() ? framesInReach + 1 : 0;
    if (framesInReach < kFramesToSettle)
        return false;
    framesInReach = 0;
    return true;
}

void CloseAdvertisementWhenOver()
{
    if (The<sdk::LocalServices>().Ads().Card().IsCountdownOver())
        Hands::Tap(Control("AdClose").Object());
}
