/*
 * Shows each message event in a single text object and hides it again after two seconds. A new
 * message cancels the pending hide and the running pulse before it starts its own, so messages
 * replace one another and do not queue.
 */
#include "game/flow/hud/NotificationPanel.h"

#include "core/events/EventManager.h"
#include "engine/canvas/Text.h"
#include "engine/data/Fields.h"
#include "game/flow/events/GameEvents.h"

namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kShownSeconds = 2;

} // namespace

void NotificationPanel::Describe(engine::Fields<NotificationPanel>& fields)
{
    fields.Required("txmsg", &NotificationPanel::txmsg);
}

void NotificationPanel::OnFirstFrame()
{
    EventManager::Instance().AddListener<MessageEvent>({*this, &NotificationPanel::OnMSG});
}

void NotificationPanel::OnDisabled()
{
    EventManager::Instance().RemoveListener<MessageEvent>({*this, &NotificationPanel::OnMSG});
}

void NotificationPanel::OnMSG(const MessageEvent& e)
{
    engine::SceneObject& toast = txmsg->Object();
    // Otherwise the last message's hide would cut this one short: sent 1.5 seconds after it, this
    // one would vanish after half a second.
    tweener.Kill();
    toast.SetActive(true);
    engine::KillTweens(toast);
    txmsg->SetText(e.message);
    txmsg->color = e.color;

    // A pulse that was cut short would otherwise leave the toast enlarged for good.
    toast.SetLocalScale(engine::Vec3(1));
    // The two loops are one way up to 1.1 and one way back to 1, so the pulse takes 0.2 seconds in
    // all.
    engine::TweenScale(toast, engine::Vec3(kPulseScale), kPulseSeconds)
        .WithEase(engine::Ease::Linear)
        .WithLoops(2, engine::Loop::Yoyo);
    tweener = After(kShownSeconds, [this] { txmsg->Object().SetActive(false); });
}
