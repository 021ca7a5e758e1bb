/*
 * Two game events, one for showing and one for hiding, that carry an element and whether to act
 * instantly.
 */
#pragma once

#include "core/events/GameEvent.h"
#include "ui/UIElement.h"

namespace Zorvik::UI {

struct UIBackgroundShowEvent : Core::Runtime::EventManager::GameEvent {
    engine::Ref<UIElement> uiElement;
    bool instantAction = false;
};

struct UIBackgroundHideEvent : Core::Runtime::EventManager::GameEvent {
    engine::Ref<UIElement> uiElement;
    bool instantAction = false;
};

} // namespace Zorvik::UI
