#pragma once

#include "core/singleton/Singleton.h"
#include "engine/device/Log.h"
#include "ui/UIBackground.h"

#include <optional>
#include <queue>

namespace Zorvik::UI {

/// The base of a screen registry `T`: it keeps the pool of dimming backgrounds for the panels below it.
template <class T>
class UIManagerSingleton : public Core::Runtime::Singleton::Singleton<T>, public IUiManager {
public:
    bool isUseBackground = true;
    engine::Ref<UIBackground> background; ///< The template, which serves as one of the backgrounds too.

    static void Describe(engine::Fields<UIManagerSingleton>& fields)
    {
        fields.Optional("isUseBackground", &UIManagerSingleton::isUseBackground);
        fields.Optional("background", &UIManagerSingleton::background);
    }

    void Init() override { InitBackgroundQueue(1); }

    void InitBackgroundQueue(int initCount) final
    {
        if (!isUseBackground)
            return;
        if (!background) {
            engine::LogError("No background attached");
            return;
        }
        backgroundQueue.emplace();
        for (int i = 0; i < initCount; ++i)
            AddClone();
        HideBackgroundPanel(*background, true);
    }

    engine::Ref<UIBackground> GetBackgroundPanel() final
    {
        if (!backgroundQueue)
            return {};
        if (backgroundQueue->empty())
            AddClone();
        const engine::Ref<UIBackground> oldest = backgroundQueue->front();
        backgroundQueue->pop();
        return oldest;
    }

    void HideBackgroundPanel(UIBackground& bg, bool instantAction) final
    {
        bg.uiElement->Hide(instantAction);
        if (backgroundQueue)
            backgroundQueue->emplace(bg);
    }

private:
    void AddClone() { backgroundQueue->emplace(background->CloneHidden(this->Object())); }

    /// The backgrounds not in use, oldest first. None when no pool was made.
    std::optional<std::queue<engine::Ref<UIBackground>>> backgroundQueue;
};

} // namespace Zorvik::UI
