/*
 * Finds controls of the scene by name and tells when a finger could press them. A Control looks
 * its object up on first need and searches again whenever its reference is empty. Both readiness
 * and the list of buttons rest on Hands::CanReach, so a control that something else covers does
 * not count.
 */
#include "tools/pilot/Control.h"

#include "engine/Engine.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasStack.h"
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
    // Starting over means that a caller who keeps asking gets the next true only after another 30
    // frames in reach.
    framesInReach = 0;
    return true;
}

std::vector<Ref<SceneObject>> ButtonsInReach()
{
    std::vector<Ref<SceneObject>> buttons;
    for (const CanvasItem& item : The<CanvasStack>().Items())
        if (item.takesPointers && item.object->Find<Button>())
            buttons.emplace_back(*item.object);
    std::erase_if(buttons, [](const Ref<SceneObject>& button) { return !Hands::CanReach(*button); });
    return buttons;
}

void CloseAdvertisementWhenOver()
{
    if (The<sdk::LocalServices>().Ads().Card().IsCountdownOver())
        Hands::Tap(Control("AdClose").Object());
}
